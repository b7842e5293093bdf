#include "news/HandSummary.h"

#include "news/AuctionNews.h"
#include "variants/VariantPresenters.h"
#include "variants/VariantRegistry.h"

#include "Cards.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int LineHeight = 21;
const QColor Gold(0xff, 0xd7, 0x40);

} // namespace

THandSummary::THandSummary(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("HandSummary"));
    setToolTip(QObject::tr("Cliquez ou appuyez sur Échap pour fermer"));
    hide();
}

void THandSummary::ShowHand(const HandAccount& hand) {
    hand_ = hand;
    matchWon_ = false;
    ShowOnTop();
}

QRect THandSummary::PlaceOnTable() const {
    QRect place = DesignPlace;
    if (quorvane::VariantOf(hand_.Variant).BidsByAuction())
        place.moveTop(TAuctionNews::ContractPlace.bottom() + 5);
    if (matchWon_) {
        // Room for the grid, the notes and the two lines of the match won under them.
        QStringList notes = NoteLines();
        notes.removeAll(QString());
        const int lines = 2 + LineCount() + static_cast<int>(notes.size()) + 2;
        place.setHeight(std::max(place.height() + 2 * LineHeight, 5 + LineHeight * lines + 5));
    }
    return place;
}

void THandSummary::MarkMatchWon() {
    matchWon_ = true;
    update();
}

QString THandSummary::MatchWonLine() const {
    if (!matchWon_) return {};
    return QObject::tr(
        "La partie est gagnée ! Entrée, clic ou Échap : le vainqueur, puis une autre partie ?");
}

void THandSummary::Close() {
    if (isHidden()) return;
    matchWon_ = false;
    hide();
    emit Closed();
}

void THandSummary::mousePressEvent(QMouseEvent* event) {
    Close();
    event->accept();
}

const TVariantPresenter& THandSummary::Presenter() const {
    return PresenterOf(hand_.Variant);
}

QString THandSummary::Title() const {
    return Presenter().HandTitle(hand_);
}

QString THandSummary::Heading(Column column) {
    const QString headings[ColumnCount] = {
        QObject::tr("Joueur"),   QObject::tr("Plis", "column of the hand's account"),
        QObject::tr("Points"),   QObject::tr("Der"),
        QObject::tr("Annonces"), QObject::tr("Belote"),
        QObject::tr("Capot"),    QObject::tr("Contrat"),
        QObject::tr("Gain"),     QObject::tr("Total")};
    return headings[column];
}

QString THandSummary::ShownHeading(Column column) const {
    return column == Player ? Presenter().LineHeading() : Heading(column);
}

int THandSummary::LineCount() const {
    return Presenter().LineCount();
}

QString THandSummary::Cell(int line, Column column) const {
    return Presenter().HandCell(hand_, line, column);
}

QString THandSummary::ContractLine() const {
    return Presenter().ContractLine(hand_);
}

QString THandSummary::CollectedLine() const {
    return Presenter().CollectedLine(hand_);
}

QString THandSummary::LastTrickLine() const {
    return Presenter().LastTrickLine(hand_);
}

QString THandSummary::SumLine() const {
    return Presenter().SumLine(hand_);
}

QStringList THandSummary::NoteLines() const {
    return {ContractLine(), SumLine(), CollectedLine(), LastTrickLine(), DeclarationsLine()};
}

QString THandSummary::DeclarationsLine() const {
    QStringList lines;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (!hand_.DeclarationWords[seat].isEmpty())
            lines << QObject::tr("Annonces de %1 : %2").arg(hand_.Name[seat], hand_.DeclarationWords[seat]);
    return lines.join(QStringLiteral(" ; "));
}

QFont THandSummary::CellFont(const QString& words, Column column, bool bold) const {
    // Long names (two of them in teams, "M° BRUN and MARIUS") are written smaller rather than cut.
    const qreal room = Scaled(Presenter().ColumnWidths()[static_cast<std::size_t>(column)]) - Scaled(2);
    for (int pixels = 13;; --pixels) {
        const QFont font = GameFont(pixels, bold);
        if (pixels <= 8 || QFontMetricsF(font).horizontalAdvance(words) <= room) return font;
    }
}

void THandSummary::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 20, 30, 225), 10);

    const qreal margin = Scaled(5);
    const auto line = [&](int index) { return margin + Scaled(LineHeight) * index; };
    painter.setPen(Gold);
    painter.setFont(GameFont(15));
    painter.drawText(QRectF(margin, line(0), width() - 2 * margin, Scaled(LineHeight)), Qt::AlignVCenter,
                     Title());

    const auto& widths = Presenter().ColumnWidths();
    const auto drawRow = [&](int index, const auto& text, const QColor& colour, bool bold) {
        painter.setPen(colour);
        qreal left = margin;
        for (int column = 0; column < ColumnCount; ++column) {
            const QRectF cell(left, line(index), Scaled(widths[static_cast<std::size_t>(column)]),
                              Scaled(LineHeight));
            const QString words = text(static_cast<Column>(column));
            painter.setFont(CellFont(words, static_cast<Column>(column), bold));
            painter.drawText(cell, (column == Player ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                             words);
            left += cell.width();
        }
    };
    drawRow(
        1, [this](Column column) { return ShownHeading(column); }, QColor(0x80, 0xff, 0xff), true);
    // The taker's line (in teams his team's) is in gold.
    const int takerLine = Presenter().TakerLine(hand_);
    for (int index = 1; index <= LineCount(); ++index)
        drawRow(
            1 + index, [&](Column column) { return Cell(index, column); },
            index == takerLine ? Gold : QColor(Qt::white), false);

    painter.setPen(QColor(0x80, 0xff, 0xff));
    painter.setFont(GameFont(13, false));
    QStringList notes = NoteLines();
    notes.removeAll(QString());
    for (int note = 0; note < notes.size(); ++note)
        painter.drawText(
            QRectF(margin, line(2 + LineCount() + note), width() - 2 * margin, Scaled(LineHeight)),
            Qt::AlignVCenter, notes[note]);
    int lastLine = 8;
    if (matchWon_) {
        // The hand that won the match: its line comes under the notes, in gold, on up to two lines,
        // as large as the title; the summary stands two lines taller then.
        const int wonLine = 2 + LineCount() + static_cast<int>(notes.size());
        painter.setPen(Gold);
        painter.setFont(GameFont(14));
        painter.drawText(QRectF(margin, line(wonLine), width() - 2 * margin, Scaled(LineHeight) * 2),
                         Qt::AlignVCenter | Qt::TextWordWrap, MatchWonLine());
        lastLine = wonLine + 2 <= 10 ? 10 : -1;
    }
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setFont(GameFont(11, false));
    // Under the notes (empty ones left out) when they leave room, else beside the title.
    const int hintLine = lastLine >= 0 && 2 + LineCount() + notes.size() <= lastLine ? lastLine : 0;
    painter.drawText(QRectF(margin, line(hintLine), width() - 2 * margin, Scaled(LineHeight) * 0.9),
                     Qt::AlignVCenter | Qt::AlignRight, QObject::tr("Clic ou Échap pour fermer"));
}
