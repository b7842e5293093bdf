#include "expert/DealDrawing.h"

#include "Declarations.h"
#include "TrickPlay.h"
#include "contracts/SansToutAtout.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace quorvane {

namespace {

// The effort of drawing one deal that fits what the seat saw: at most DrawAttempts draws, of which
// at most ReplayAttempts fit the bids and declarations and have the classic seats' cards replayed;
// and for the whole decision, on average, DrawsPerDeal draws and ReplaysPerDeal replays per deal.
constexpr int DrawAttempts = 1000;
constexpr int ReplayAttempts = 100;
constexpr int DrawsPerDeal = 500;
constexpr int ReplaysPerDeal = 50;

// The hands of the seats, the deciding seat's and the known cards included: the unseen cards dealt
// at random to the seats with room for them, each to a seat that may hold it, the most constrained
// cards first. Empty hands when this draw ran into a dead end.
std::array<CodeSet, 5> DrawHands(const SeatKnowledge& knowledge, CodeSet unseen, bool keepConstraints,
                                 Mt19937& generator) {
    std::array<CodeSet, 5> hands = knowledge.Known;
    std::array<int, 5> room{};
    for (int seat = 1; seat <= SeatCount; ++seat)
        room[seat] = knowledge.CardsLeft[seat] - std::popcount(hands[seat]);
    const auto mayHold = [&](int seat, CodeSet card) {
        return room[seat] > 0 && (!keepConstraints || (knowledge.Impossible[seat] & card) == 0);
    };

    std::array<int, 32> shuffled{};
    int count = 0;
    for (CodeSet left = unseen; left != 0; left &= left - 1)
        shuffled[count++] = LowestCode(left);
    for (int i = count - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[Draw(generator, i + 1)]);
    const auto holders = [&](int code) {
        int seats = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            seats += mayHold(seat, CodeBit(code)) ? 1 : 0;
        return seats;
    };
    // The cards fewest seats may hold are dealt first, in the shuffled order among equals.
    std::array<int, 32> cards{};
    int sorted = 0;
    for (int seats = 0; seats <= SeatCount; ++seats)
        for (int i = 0; i < count; ++i)
            if (holders(shuffled[i]) == seats) cards[sorted++] = shuffled[i];

    for (int i = 0; i < count; ++i) {
        const int code = cards[i];
        int totalRoom = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            totalRoom += mayHold(seat, CodeBit(code)) ? room[seat] : 0;
        if (totalRoom == 0) return {};
        int pick = Draw(generator, totalRoom);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (!mayHold(seat, CodeBit(code))) continue;
            if (pick < room[seat]) {
                hands[seat] |= CodeBit(code);
                --room[seat];
                break;
            }
            pick -= room[seat];
        }
    }
    return hands;
}

// A full deal the seat cannot tell from the true one. Draws that run into a dead end are made
// again; should the constraints never be met, they are dropped rather than the decision.
std::array<CodeSet, 5> DrawConsistentHands(const SeatKnowledge& knowledge, CodeSet unseen,
                                           Mt19937& generator) {
    constexpr int Attempts = 20;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::array<CodeSet, 5> hands = DrawHands(knowledge, unseen, true, generator);
        if (hands[knowledge.Seat] != 0 || knowledge.CardsLeft[knowledge.Seat] == 0) return hands;
    }
    return DrawHands(knowledge, unseen, false, generator);
}

// The hands as they were dealt (play codes): the cards each seat holds in `hands` and those it
// played.
std::array<CodeSet, 5> DealtHands(const GameState& seen, std::array<CodeSet, 5> hands) {
    const int played = CardsPlayed(seen);
    for (int card = 1; card <= played; ++card)
        hands[seen.PlayedBy[seen.PlayOrder[card]]] |= CodeBit(seen.PlayOrder[card]);
    return hands;
}

// True when the seat 1..4 spoke in bidding round 1 or 2 before the bidding ended: in the taker's
// round, the seats from the opener to the taker.
bool SpokeInRound(const GameState& seen, int seat, int round) {
    const int takerRound = seen.TrumpSuit == seen.TurnedSuit ? 1 : 2;
    if (round < takerRound) return true;
    const auto place = [&](int other) { return (other - seen.DealOpener + SeatCount) % SeatCount; };
    return round == takerRound && place(seat) <= place(seen.Taker);
}

// Which five of its eight cards each classic seat held while bidding nobody saw: they are drawn,
// never the turned card of the taker, which came with his reserve in either round.
void DrawFirstCards(const SeatKnowledge& knowledge, DealtCards& deal, Mt19937& generator) {
    const GameState& seen = knowledge.Seen;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!knowledge.PlaysByTheRules[seat]) continue;
        const int turned = seat == seen.Taker ? seen.TurnedUpCard : 0;
        std::array<int, 8> cards{};
        int count = 0;
        for (CodeSet left = deal.Hands[seat]; left != 0; left &= left - 1)
            if (const int dealCode = seen.CardPicture[LowestCode(left)]; dealCode != turned)
                cards[count++] = dealCode;
        for (int card = 0; card < FirstCardCount; ++card) {
            std::swap(cards[card], cards[card + Draw(generator, count - card)]);
            deal.FirstCards[seat][card] = cards[card];
        }
    }
}

} // namespace

Mt19937 DecisionGenerator(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    std::uint32_t hash = 2166136261u ^ settings.Seed;
    const auto mix = [&hash](int value) { hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u; };
    const GameState& seen = knowledge.Seen;
    mix(knowledge.Seat);
    for (const int row : RowsOf(knowledge.Seat)) {
        mix(seen.DealCards[row][knowledge.Seat]);
        mix(seen.HandTable[row][knowledge.Seat]);
    }
    for (const int code : seen.PlayOrder)
        mix(code);
    for (const int value : {seen.TrickNumber, seen.TrickPosition, seen.TrumpSuit, seen.TurnedSuit, seen.Taker,
                            seen.Speaker, seen.DealOpener, seen.CardPoints[TurnedCardRow][SeatCount]})
        mix(value);
    return Mt19937(hash);
}

int Draw(Mt19937& generator, int n) {
    return static_cast<int>((static_cast<std::uint64_t>(generator()) * static_cast<std::uint64_t>(n)) >> 32);
}

void WriteHand(GameState& state, int seat, CodeSet hand) {
    int row = FirstRowOf(seat);
    for (CodeSet left = hand; row <= LastRowOf(seat); ++row) {
        const int code = HighestCode(left);
        left &= ~CodeBit(code);
        state.HandTable[row][seat] = code;
        state.CardPoints[row][seat] = code == 0 ? 0 : CardPointsOf(state, state.CardPicture[code]);
    }
    int trumpsPlayed = 0;
    for (int code = 25; code <= 32; ++code)
        trumpsPlayed += state.PlayedBy[code] == seat ? 1 : 0;
    state.TrumpCount[seat] = std::popcount(hand & TrumpCodes) + trumpsPlayed;
}

DealSampler::DealSampler(const SeatKnowledge& knowledge, CodeSet unseen, int worlds, Mt19937& generator)
    : knowledge_(knowledge), unseen_(unseen), judge_(knowledge), generator_(generator),
      drawsLeft_(worlds * DrawsPerDeal), replaysLeft_(worlds * ReplaysPerDeal) {}

std::array<CodeSet, 5> DealSampler::Next() {
    int draws = 0;
    int replays = 0;
    while (draws < DrawAttempts && replays < ReplayAttempts && drawsLeft_ > 0 && replaysLeft_ > 0) {
        ++draws;
        --drawsLeft_;
        last_ = DrawConsistentHands(knowledge_, unseen_, generator_);
        DealtCards deal;
        deal.Hands = DealtHands(knowledge_.Seen, last_);
        DrawFirstCards(knowledge_, deal, generator_);
        if (!judge_.BidsAgree(deal) || !judge_.DeclarationsAgree(deal)) continue;
        ++replays;
        --replaysLeft_;
        if (judge_.PlaysAgree(deal)) {
            found_.push_back(last_);
            return last_;
        }
        fallback_ = last_;
    }
    if (!found_.empty()) return found_[Draw(generator_, static_cast<int>(found_.size()))];
    return fallback_.has_value() ? *fallback_ : last_;
}

DealJudge::DealJudge(const SeatKnowledge& knowledge) : knowledge_(knowledge), scratch_(knowledge.Seen) {}

bool DealJudge::BidsAgree(const DealtCards& deal) {
    const GameState& seen = knowledge_.Seen;
    if (RulesOf(seen).BidsByAuction()) return CallsAgree(deal);
    const bool secondRound = seen.TrumpSuit != seen.TurnedSuit;
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int card = 0; card < FirstCardCount; ++card)
            scratch_.DealCards[FirstRowOf(seat) + card][seat] = deal.FirstCards[seat][card];
    scratch_.GoodCardCount = {};
    scratch_.TrumpSuit = seen.TurnedSuit;
    CountGoodCards(scratch_, seen.TurnedSuit);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (knowledge_.PlaysByTheRules[seat] && SpokeInRound(seen, seat, 1) &&
            ComputerTakesTurnedCard(scratch_, seat) != (!secondRound && seat == seen.Taker))
            return false;
    if (!secondRound) return true;
    // The second round counts every suit once more, as the game counts them.
    for (int suit = Coeur; suit <= Trefle; ++suit)
        CountGoodCards(scratch_, suit);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (knowledge_.PlaysByTheRules[seat] && SpokeInRound(seen, seat, 2) &&
            ComputerSecondRoundSuit(scratch_, seat) != (seat == seen.Taker ? seen.TrumpSuit : 0))
            return false;
    return true;
}

bool DealJudge::CallsAgree(const DealtCards& deal) {
    const GameState& seen = knowledge_.Seen;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (!knowledge_.PlaysByTheRules[seat]) continue;
        int row = FirstRowOf(seat);
        for (CodeSet left = deal.Hands[seat]; left != 0; left &= left - 1)
            scratch_.DealCards[row++][seat] = seen.CardPicture[LowestCode(left)];
    }
    const Variant& rules = RulesOf(scratch_);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (knowledge_.PlaysByTheRules[seat] && !rules.ClassicCallsAgree(scratch_, seen.Auction, seat))
            return false;
    return true;
}

bool DealJudge::DeclarationsAgree(const DealtCards& deal) {
    const GameState& seen = knowledge_.Seen;
    scratch_.TrumpSuit = seen.TrumpSuit;
    scratch_.Variant = seen.Variant;
    const Variant& rules = RulesOf(scratch_);
    scratch_.DeclarationPoints = {};
    scratch_.BelotePoints = {};
    scratch_.FourKindFlag = {};
    scratch_.CentTopKey = {};
    scratch_.CinquanteTopKey = {};
    scratch_.TierceTopKey = {};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The declarations are looked for in the eight deal codes sorted ascending, as dealt.
        std::array<int, 8> cards{};
        int count = 0;
        for (CodeSet left = deal.Hands[seat]; left != 0; left &= left - 1)
            cards[count++] = seen.CardPicture[LowestCode(left)];
        std::sort(cards.begin(), cards.end());
        for (const int row : RowsOf(seat)) {
            const int dealCode = cards[row - FirstRowOf(seat)];
            scratch_.DealCards[row][seat] = dealCode;
            scratch_.SequenceKey[row][seat] = SequenceKeyOf(dealCode, seen.TrumpSuit);
        }
        rules.FindSeatDeclarations(scratch_, seat);
        rules.ValueSeatDeclarations(scratch_, seat);
    }
    const int best = rules.BestDeclarer(scratch_);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat == knowledge_.Seat) continue;
        if ((scratch_.BelotePoints[seat] > 0) != (seen.BeloteSeat == seat)) return false;
        if (ShownDeclarationLine(scratch_, seat, best) != knowledge_.DeclarationLines[seat]) return false;
    }
    return true;
}

bool DealJudge::PlaysAgree(const DealtCards& deal) const {
    const GameState& seen = knowledge_.Seen;
    const int played = CardsPlayed(seen);
    GameState replay = seen;
    StartFirstTrick(replay);
    for (int card = 1; card <= played; ++card)
        if ((deal.Hands[seen.PlayedBy[seen.PlayOrder[card]]] & CodeBit(seen.PlayOrder[card])) == 0)
            return false;
    for (int seat = 1; seat <= SeatCount; ++seat)
        WriteHand(replay, seat, deal.Hands[seat]);
    const Variant& rules = RulesOf(seen);
    for (int card = 1; card <= played; ++card) {
        const int seat = replay.ComputerTurn + 1;
        const int code = seen.PlayOrder[card];
        if (knowledge_.PlaysByTheRules[seat] &&
            replay.HandTable[rules.ClassicCardRow(replay, seat)][seat] != code)
            return false;
        int row = FirstRowOf(seat);
        while (replay.HandTable[row][seat] != code)
            ++row;
        PlayCard(replay, row);
    }
    return true;
}

} // namespace quorvane
