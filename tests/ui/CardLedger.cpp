/*
 * Checks, during a deal, that the engine's card tables hold each of the 32 cards exactly once and
 * that the table's pictures match them, and builds a snapshot string of the table. CountCards
 * scans one card table and adds into a count array that the caller shares across several tables.
 * MisplacedCards chooses which tables to scan from the CardLedger phase, then requires every code
 * to have a count of exactly 1. MisshownCards compares the human's hand images and the centre
 * images with CardPicture and PlayedFlag. Fingerprint joins the labels, images, hand table and
 * trick counters into one string.
 */
#include "CardLedger.h"

#include "Cards.h"
#include "Unit1.h"

#include <QStringList>

#include <array>

using namespace quorvane;

namespace {

using CodeCounts = std::array<int, 33>; // [code 1..32] places found

// Counts the codes of `table` in the rows of each seat's block at offsets first..last (0..7); a
// card anywhere else in the table is an error.
QString CountCards(const CardTable& table, const char* name, int first, int last, CodeCounts& counts) {
    for (int row = 1; row <= 32; ++row)
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const int code = table[row][seat];
            if (code == 0) continue;
            // The offset is the row's place in the seat's block. A range of first 0, last -1
            // matches no offset, so any nonzero cell is then an error.
            const int offset = row - FirstRowOf(seat);
            // Codes outside 1..32 are rejected here, before they can index the 33-slot count
            // array.
            if (offset < first || offset > last || code < 1 || code > 32)
                return QStringLiteral("%1[%2][%3] holds %4")
                    .arg(QLatin1String(name))
                    .arg(row)
                    .arg(seat)
                    .arg(code);
            // Counts add up across calls that share the array, so a card held in two tables
            // reaches 2.
            ++counts[code];
        }
    return {};
}

} // namespace

// The NoDeal phase has no cards to check.
QString MisplacedCards(const GameState& state, CardLedger::Phase phase, int cardOnItsWay) {
    CodeCounts counts{};
    QString error;
    switch (phase) {
    case CardLedger::Phase::NoDeal:
        return {};
    case CardLedger::Phase::Bidding:
        // The coinche deals all eight cards before its auction; the bidding rounds five, the
        // other three waiting in CardPoints.
        if (state.Variant == GameVariant::Coinche) {
            error = CountCards(state.DealCards, "DealCards", 0, 7, counts);
        } else {
            error = CountCards(state.DealCards, "DealCards", 0, 4, counts);
            if (error.isEmpty()) error = CountCards(state.CardPoints, "CardPoints", 5, 7, counts);
        }
        // Neither bidding nor a completed deal fills HandTable, so the empty range 0..-1 is used
        // to demand it stays blank.
        if (error.isEmpty()) error = CountCards(state.HandTable, "HandTable", 0, -1, counts);
        break;
    case CardLedger::Phase::DealCompleted:
        error = CountCards(state.DealCards, "DealCards", 0, 7, counts);
        if (error.isEmpty()) error = CountCards(state.HandTable, "HandTable", 0, -1, counts);
        break;
    case CardLedger::Phase::Playing:
        error = CountCards(state.HandTable, "HandTable", 0, 7, counts);
        // Each code's PlayedFlag value is added to its count from HandTable.
        for (int code = 1; code <= 32; ++code)
            counts[code] += state.PlayedFlag[PlayedFlagIndex(code)];
        // The card being played is still in its hand and already flagged, so it counts 2. For
        // example, card 12 counted 2 becomes 1 and passes; any other doubled card still fails.
        if (cardOnItsWay != 0 && counts[cardOnItsWay] == 2) counts[cardOnItsWay] = 1;
        break;
    }
    // A cell error comes first, because the counts stop where the scan stopped.
    if (!error.isEmpty()) return error;
    // A count of 0 means the card is lost; 2 or more means it is held twice.
    for (int code = 1; code <= 32; ++code)
        if (counts[code] != 1) return QStringLiteral("card %1 is in %2 places").arg(code).arg(counts[code]);
    return {};
}

QString MisshownCards(const GameState& state, const TForm1& table, int rowOnItsWay) {
    for (int row = 1; row <= 8; ++row) {
        if (row == rowOnItsWay) continue;
        const int code = state.HandTable[row][Human];
        const int shown = table.Image[row]->Card();
        // An empty row must show -1. A held row must show its card's CardPicture.
        if (shown != (code != 0 ? state.CardPicture[code] : -1))
            return QStringLiteral("Image%1 shows picture %2 for card %3").arg(row).arg(shown).arg(code);
    }
    // Images 9 and up are the centre, one per seat. An image showing -1 is skipped.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int shown = table.Image[8 + seat]->Card();
        if (shown == -1) continue;
        bool played = false;
        for (int code = 1; code <= 32; ++code)
            if (state.CardPicture[code] == shown) played = state.PlayedFlag[PlayedFlagIndex(code)] == 1;
        if (!played) return QStringLiteral("Image%1 shows picture %2, not played").arg(8 + seat).arg(shown);
    }
    return {};
}

// Null labels and images are skipped. Two equal strings mean no text, picture, position, hand cell
// or trick counter has changed.
QString Fingerprint(const GameState& state, const TForm1& table) {
    QStringList parts;
    for (const QLabel* text : table.ET)
        if (text) parts << text->text();
    for (const TImage* image : table.Image)
        if (image) parts << QString::number(image->Card()) + QLatin1Char('@') + QString::number(image->x());
    for (int row = 1; row <= 32; ++row)
        for (int seat = 1; seat <= SeatCount; ++seat)
            parts << QString::number(state.HandTable[row][seat]);
    parts << QString::number(state.CardIndex) << QString::number(state.TrickNumber)
          << QString::number(state.TrickPosition) << QString::number(state.SpriteFrame);
    return parts.join(QLatin1Char('|'));
}
