#include "news/HandSummary.h"

#include "Cards.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace {

// Column widths in design pixels, Player .. Total.
constexpr int ColumnWidth[THandSummary::ColumnCount] = {84, 34, 46, 36, 62, 46, 52, 62, 44, 46};
constexpr int LineHeight = 21;
const QColor Gold(0xff, 0xd7, 0x40);

} // namespace

THandSummary::THandSummary(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("HandSummary"));
    setToolTip(QStringLiteral("Cliquez ou appuyez sur Échap pour fermer"));
    hide();
}

void THandSummary::ShowHand(const HandAccount& hand) {
    hand_ = hand;
    ShowOnTop();
}

void THandSummary::Close() {
    hide();
}

void THandSummary::mousePressEvent(QMouseEvent* event) {
    Close();
    event->accept();
}

QString THandSummary::Title() const {
    return QStringLiteral("Donne n° %1 : %2 a pris à %3")
        .arg(hand_.Number)
        .arg(hand_.Name[hand_.Taker], QString::fromStdString(quorvane::SuitName(hand_.Trump)));
}

QString THandSummary::Heading(Column column) {
    static const QString headings[ColumnCount] = {QStringLiteral("Joueur"),   QStringLiteral("Plis"),
                                                  QStringLiteral("Points"),   QStringLiteral("Der"),
                                                  QStringLiteral("Annonces"), QStringLiteral("Belote"),
                                                  QStringLiteral("Capot"),    QStringLiteral("Contrat"),
                                                  QStringLiteral("Gain"),     QStringLiteral("Total")};
    return headings[column];
}

QString THandSummary::Cell(int seat, Column column) const {
    const quorvane::HandResult& result = hand_.Result;
    const quorvane::Settlement& settled = result.Settled;
    switch (column) {
    case Player:
        return hand_.Name[seat];
    case Tricks:
        return QString::number(result.Tricks[seat]);
    case Points:
        return QString::number(result.TrickPoints[seat]);
    case LastTrick:
        return result.LastTrickSeat == seat ? QStringLiteral("+10") : QString();
    case Declarations:
        return Signed(settled.Declarations[seat]);
    case Belote:
        return Signed(settled.Belote[seat]);
    case Capot:
        if (result.Capot[seat]) return QStringLiteral("CAPOT");
        return Signed(settled.TricklessBonus);
    case Contract:
        if (result.Dedans == seat) return QStringLiteral("DEDANS");
        if (settled.Receiver == seat) return Signed(settled.Given);
        if (seat == hand_.Taker && settled.Collected != 0) return Signed(settled.Collected);
        if (seat == hand_.Taker && settled.Suspended != 0) return QStringLiteral("litige");
        return {};
    case Gain:
        return result.Gain[seat] == 0 ? QStringLiteral("0") : Signed(result.Gain[seat]);
    case Total:
        return QString::number(hand_.Total[seat]);
    case ColumnCount:
        break;
    }
    return {};
}

QString THandSummary::ContractLine() const {
    const quorvane::Settlement& settled = hand_.Result.Settled;
    const QString& taker = hand_.Name[hand_.Taker];
    if (hand_.Result.Dedans != 0 && settled.Receiver != 0)
        return QStringLiteral("%1 est DEDANS : %2 points passent à %3.")
            .arg(taker)
            .arg(settled.Given)
            .arg(hand_.Name[settled.Receiver]);
    if (hand_.Result.Dedans != 0)
        return QStringLiteral("%1 est DEDANS, mais personne n'est seul en tête : rien ne passe.").arg(taker);
    if (settled.Suspended != 0)
        return QStringLiteral("Égalité en tête : %1 points de %2 restent en litige.")
            .arg(settled.Suspended)
            .arg(taker);
    if (settled.Collected != 0)
        return QStringLiteral("%1 remporte les %2 points en litige.").arg(taker).arg(settled.Collected);
    return QStringLiteral("%1 a fait son contrat.").arg(taker);
}

QString THandSummary::DeclarationsLine() const {
    QStringList lines;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (!hand_.DeclarationWords[seat].isEmpty())
            lines
                << QStringLiteral("Annonces de %1 : %2").arg(hand_.Name[seat], hand_.DeclarationWords[seat]);
    return lines.join(QStringLiteral(" ; "));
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

    const auto drawRow = [&](int index, const auto& text, const QColor& colour, bool bold) {
        painter.setPen(colour);
        painter.setFont(GameFont(13, bold));
        qreal left = margin;
        for (int column = 0; column < ColumnCount; ++column) {
            const QRectF cell(left, line(index), Scaled(ColumnWidth[column]), Scaled(LineHeight));
            painter.drawText(cell, (column == Player ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                             text(static_cast<Column>(column)));
            left += cell.width();
        }
    };
    drawRow(
        1, [](Column column) { return Heading(column); }, QColor(0x80, 0xff, 0xff), true);
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        drawRow(
            1 + seat, [&](Column column) { return Cell(seat, column); },
            seat == hand_.Taker ? Gold : QColor(Qt::white), false);

    painter.setPen(QColor(0x80, 0xff, 0xff));
    painter.setFont(GameFont(13, false));
    painter.drawText(QRectF(margin, line(6), width() - 2 * margin, Scaled(LineHeight)), Qt::AlignVCenter,
                     ContractLine());
    painter.drawText(QRectF(margin, line(7), width() - 2 * margin, Scaled(LineHeight)), Qt::AlignVCenter,
                     DeclarationsLine());
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setFont(GameFont(11, false));
    painter.drawText(QRectF(margin, line(8), width() - 2 * margin, Scaled(LineHeight) * 0.9),
                     Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Clic ou Échap pour fermer"));
}
