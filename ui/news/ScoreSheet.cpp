#include "news/ScoreSheet.h"

#include "variants/VariantPresenters.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int FirstSeatColumn = 3; // after "Donne", "Preneur", "Atout"

// The names of the seats 1..4 on the sheet: those of the last hand, or the computer players'.
std::array<QString, 5> SheetNames(const std::vector<HandAccount>& hands) {
    if (!hands.empty()) return hands.back().Name;
    return {QString(), QObject::tr("Vous"), QStringLiteral("CESAR"), QStringLiteral("MARIUS"),
            QStringLiteral("PANISSE")};
}

QStringList Headings(const std::vector<HandAccount>& hands, quorvane::GameVariant variant) {
    if (!hands.empty()) variant = hands.back().Variant;
    return QStringList{QObject::tr("Donne"), QObject::tr("Preneur")} +
           PresenterOf(variant).SheetHeadings(SheetNames(hands));
}

QStringList HandRow(const HandAccount& hand) {
    return QStringList{QString::number(hand.Number), hand.Name[hand.Taker]} +
           PresenterOf(hand.Variant).SheetCells(hand);
}

} // namespace

QString ScoreSheetText(const std::vector<HandAccount>& hands, quorvane::GameVariant variant) {
    QStringList lines = {Headings(hands, variant).join(QLatin1Char('\t'))};
    for (const HandAccount& hand : hands)
        lines << HandRow(hand).join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TScoreSheet::TScoreSheet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ScoreSheet"));
    setWindowTitle(QObject::tr("Feuille de marque"));
    resize(720, 420);
}

QTableWidget* TScoreSheet::Grid() {
    if (!grid_) BuildControls();
    return grid_;
}

void TScoreSheet::setVisible(bool visible) {
    if (visible) Grid();
    QDialog::setVisible(visible);
}

void TScoreSheet::BuildControls() {
    grid_ = new QTableWidget(this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* copy = new QPushButton(QObject::tr("Copier"), this);
    copy->setObjectName(QStringLiteral("CopySheet"));
    copy->setToolTip(QObject::tr("Copier la feuille comme texte"));
    auto* close = new QPushButton(QObject::tr("Fermer"), this);
    connect(copy, &QPushButton::clicked, this, &TScoreSheet::Copy);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    Refill();
}

void TScoreSheet::AddHand(const HandAccount& hand) {
    hands_.push_back(hand);
    Refill();
}

void TScoreSheet::NewMatch() {
    hands_.clear();
    Refill();
}

void TScoreSheet::SetVariant(quorvane::GameVariant variant) {
    variant_ = variant;
    Refill();
}

void TScoreSheet::Copy() {
    QApplication::clipboard()->setText(ScoreSheetText(hands_, variant_));
}

void TScoreSheet::Refill() {
    if (!grid_) return; // filled when it is built
    const QStringList headings = Headings(hands_, variant_);
    grid_->clear();
    grid_->setColumnCount(headings.size());
    grid_->setHorizontalHeaderLabels(headings);
    grid_->setRowCount(static_cast<int>(hands_.size()));
    for (int row = 0; row < static_cast<int>(hands_.size()); ++row) {
        const QStringList cells = HandRow(hands_[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column >= FirstSeatColumn ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter);
            grid_->setItem(row, column, item);
        }
    }
    grid_->scrollToBottom();
}
