// The whole state of a match: plain integers, integer tables and a few texts.
//
// Card tables are 33 rows x 5 columns: row = card slot 1..32, column = seat 1..4; row 0 and
// column 0 are never used. Seat s owns rows 8(s-1)+1 .. 8s of column s; inside that block rows
// +1..+5 are the five first cards and +6..+8 the three given after the bidding.
#pragma once

#include "auction/ContractAuction.h"
#include "variants/GameVariant.h"

#include <array>
#include <string>

namespace quorvane {

// The points that end a match: chosen in steps of 100 within these bounds.
constexpr int MinTargetPoints = 200;
constexpr int MaxTargetPoints = 10000;

using CardTable = std::array<std::array<int, 5>, 33>;
using PerSeat = std::array<int, 5>;            // index = seat 1..4
using PerSuitPerSeat = std::array<PerSeat, 5>; // [suit 1..4][seat 1..4]

// Card memory: one flag per play code, laid out by face. Index 0 is the trump jack (32), 1 the
// trump nine (31); then rows A, K, Q, J, 10, 9, 8, 7 of four flags each, in the columns
// block 17..24, block 9..16, block 1..8, trump block. The trump column of the J and 9 rows is
// never set (those two trumps have their own flags).
using PlayedFlags = std::array<int, 34>;

// Index into PlayedFlags of play code 1..32, by the layout above.
constexpr int PlayedFlagIndexByFace(int playCode) {
    if (playCode == 32) return 0;
    if (playCode == 31) return 1;
    // Face row 0..7 (A, K, Q, J, 10, 9, 8, 7) by position 0..7 inside the block (ascending strength).
    constexpr int PlainFaceRow[8] = {7, 6, 5, 3, 2, 1, 4, 0};
    constexpr int TrumpFaceRow[8] = {7, 6, 2, 1, 4, 0, 5, 3};
    const int position = (playCode - 1) % 8;
    const int column = playCode > 24 ? 3 : 2 - (playCode - 1) / 8;
    const int faceRow = playCode > 24 ? TrumpFaceRow[position] : PlainFaceRow[position];
    return 2 + 4 * faceRow + column;
}

// The index of every play code 1..32 worked out once: the card memory is read on every card.
inline constexpr std::array<int, 33> PlayedFlagIndices = [] {
    std::array<int, 33> indices{};
    for (int playCode = 1; playCode <= 32; ++playCode)
        indices[playCode] = PlayedFlagIndexByFace(playCode);
    return indices;
}();

// Index into PlayedFlags of play code 1..32.
constexpr int PlayedFlagIndex(int playCode) {
    return PlayedFlagIndices[playCode];
}

// What a new deal empties, side by side so that it is emptied at once: the card tables, the cards'
// pictures, and the counts and declarations of the last deal.
struct DealTables {
    // Card tables [row 1..32][seat 1..4].
    CardTable DealCards{};   // deal codes as dealt (five, then eight per seat, sorted ascending)
    CardTable HandTable{};   // play codes, sorted descending per seat; 0 once played
    CardTable CardPoints{};  // points of the HandTable card; before the deal is completed the reserve
    CardTable SequenceKey{}; // sequence key of the DealCards card of the same cell

    std::array<int, 33> CardPicture{};         // [play code 1..32] -> deal code (picture index)
    std::array<unsigned char, 33> DealtFlag{}; // [deal code 1..32] 1 = drawn in this deal

    PerSuitPerSeat GoodCardCount{}; // [suit][seat] A, K, Q, J, 10, 9 among the five first cards
    PerSeat TrickWonFlag{};         // 0 no trick, 1 won a trick, 2 taker held in suspense
    PerSeat BelotePoints{};         // 20 when the seat holds trump queen and king
    // [slot 0..5][seat]: 0 carré, 1 cent, 2-3 cinquante, 4-5 tierce
    std::array<PerSeat, 6> DeclarationPoints{};
    PerSeat CentTopKey{};                  // sequence key of the top card of the seat's cent, 0 = none
    PerSeat CinquanteTopKey{};             // ... of its cinquante
    PerSeat TierceTopKey{};                // ... of its tierce
    std::array<PerSeat, 7> FourKindFlag{}; // [rank row 1..6: J, 9, A, 10, K, Q][seat] carré weight or 0
    std::array<int, 7> RankCount{};        // [rank 1..6: A, K, Q, J, 10, 9] scratch of the search
};

// What the first trick of a hand empties, side by side so that it is emptied at once: who played
// which card, in what order.
struct HandMemory {
    PlayedFlags PlayedFlag{};        // card memory of the hand
    std::array<int, 33> PlayedBy{};  // [play code 1..32] seat 1..4 that played it this hand, 0 = not yet
    std::array<int, 33> PlayOrder{}; // [card 1..32 of the hand, in the order played] play code
};

struct GameState : DealTables, HandMemory {
    PerSeat TrumpCount{};   // trumps dealt to the seat, counted when the deal is completed
    PerSeat HandPointsOf{}; // points of the seat in the current hand
    PerSeat MatchScore{};   // running match score

    std::string PlayerName;      // the human's name, from the name box at the start
    unsigned char SoundOn = 0;   // 1 = sounds are played
    int AnimationOn = 0;         // 1 = played cards fly to the centre
    int TargetPoints = 0;        // 200..10000: points that end the match
    std::string StartFolder;     // the program's folder (sounds and help page)
    int TrumpSuit = 0;           // 0 = not fixed, else suit 1..4
    int TurnedCard = 0;          // deal code of the turned card; round 2: ace code of the suit named
    int TurnedSuit = 0;          // suit of the turned card: cannot be named in the second round
    int TurnedUpCard = 0;        // deal code of the turned card all the deal long, whoever took it
    int TrumpSymbolPicture = 0;  // 33..36
    int Taker = 0;               // seat that took, 0 = nobody
    int DealOpener = 0;          // seat that opens the bidding and leads the first trick
    int Speaker = 0;             // seat to speak; between deals the next deal's opener
    int TourNumber = 0;          // 0..4, shown after "TOUR: "
    int BiddingPhase = 0;        // 1 first round, 2 second round
    int DialogAnswer = 0;        // 6 = Oui, 7 = Non
    int CardIndex = 0;           // row 1..32 of the card being handled; the shuffle's draw counter
    int ComputerTurn = 0;        // seat - 1 of the player whose turn it is
    int SpriteFrame = 0;         // 1..8: cell of the opponents' hands shown during the play
    int TrickBestCard = 0;       // play code winning the trick, 0 before the lead
    int BestBeforeTrump = 0;     // best card of the led plain suit when first trumped, 0 = not trumped
    int TrickHolder = 0;         // seat winning the trick
    int TrickPoints = 0;         // points on the trick so far
    int TrickPosition = 0;       // 1..4, 1 = leads
    int TrickNumber = 0;         // 1..8, 9 = all played
    int TrickHighCode = 0;       // highest play code a computer player put on the trick
    int LedCard = 0;             // first card of the trick when a computer player led
    int TrumpsFallen = 0;        // trumps played this hand
    int BeloteSeat = 0;          // seat holding trump queen and king, 0 = nobody
    int BeloteState = 0;         // 0 nothing announced, 1 announced on the queen, 2 on the king
    int DisputedPoints = 0;      // points in suspense between hands
    int MatchWinner = 0;         // seat that won the match, 0 = none yet
    int TricklessMark = 0;       // 10 while some player won no trick at hand end
    int FourKindCount = 0;       // scratch: carrés found for the seat examined
    int SequenceStart = 0;       // scratch: deal code of the top card of the first sequence
    int SecondSequenceStart = 0; // scratch: ... of the second sequence

    std::string DeclarationText;                       // scratch: first declaration of the seat examined
    std::string SecondDeclarationText;                 // scratch: second declaration
    std::array<std::string, 5> DeclarationDescription; // [seat] the declarations in words
    std::array<std::string, 5> DeclarationPointsText;  // [seat] the declaration points as text

    GameVariant Variant = DefaultGameVariant; // the rules the match is played by
    ContractAuction Auction;                  // the auction of this deal and its contract, if bid so
    // A contract SansAtout or ToutAtout bid in an auction, 0 when TrumpSuit is trump (every new
    // deal clears it): only the variants bidding them read it (contracts/SansToutAtout.h), and the
    // trick's check; TrumpSuit then only lays out the numbering. Kept last, behind the fields the
    // play reads on every card.
    int SansOrToutAtout = 0;
};

// The points that end a match unless the player asks for others.
constexpr int StartTargetPoints = 2500;

// The values a game starts from, before the player's options are taken: the opponents' hands at
// their first trick's picture, no trump seen, no sound, no animation, the usual target.
inline void SetStartValues(GameState& state) {
    state.SpriteFrame = 1;
    state.TrumpsFallen = 0;
    state.TurnedSuit = 0;
    state.SoundOn = 0;
    state.AnimationOn = 0;
    state.TargetPoints = StartTargetPoints;
}

} // namespace quorvane
