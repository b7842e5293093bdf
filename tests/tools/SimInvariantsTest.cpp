// Whole games over many random deals, for every pair of seat 1's policies: what must hold in
// every deal, trick, hand and match, whatever the cards.
#include "Cards.h"
#include "Declarations.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace quorvane {
namespace {

using CardSet = std::uint32_t; // bit c - 1 for play code c

// Maps play code c to bit c - 1, so code 1 is bit 0 and code 32 is bit 31; callers pass only codes
// 1 to 32, which keeps the shift inside the 32-bit set.
CardSet Bit(int playCode) {
    return CardSet{1} << (playCode - 1);
}

// Tries every play code from 1 to 32 and returns true for the first one that `hand` holds and that
// passes `kind(code, reference)`. `kind` is one of the three predicates below.
bool HoldsAny(CardSet hand, bool (*kind)(int playCode, int reference), int reference) {
    for (int code = 1; code <= 32; ++code)
        if ((hand & Bit(code)) && kind(code, reference)) return true;
    return false;
}

// Wraps SameBlock in the signature HoldsAny takes; KeepsObligations uses it as its test for
// holding the led suit.
bool InBlockOf(int code, int reference) {
    return SameBlock(code, reference);
}
// Orders trumps by play code alone: a trump counts as above `reference` when its code is larger,
// the same comparison KeepsObligations makes with `card > best`.
bool TrumpAbove(int code, int reference) {
    return IsTrump(code) && code > reference;
}
// The reference is ignored, and callers pass 0.
bool AnyTrump(int code, int) {
    return IsTrump(code);
}

// The card holding `trick` (play codes in the order played): the led card unless beaten.
int BestCardOf(const std::vector<int>& trick) {
    // Starts from the led card, and each card that Beats the current best takes its place, so the
    // trick must not be empty. KeepsObligations rules out an empty trick first, and TrickEnded
    // calls this with four cards.
    int best = trick.front();
    for (int card : trick)
        if (Beats(card, best)) best = card;
    return best;
}

// The obligations of the game for any seat: follow the led suit if it can (over-trumping a trump
// lead when it can); void in the led suit, trump if it can, over-trumping a trump that holds the
// trick when it can; else any card. `hand` still holds `card`.
bool KeepsObligations(CardSet hand, const std::vector<int>& trick, int card) {
    // The lead carries no obligation.
    if (trick.empty()) return true;
    const int led = trick.front();
    const int best = BestCardOf(trick);
    // Worked out once for both branches: over-trumping is owed only when the card now holding the
    // trick is a trump and the hand has a trump with a higher code.
    const bool mustOverTrump = IsTrump(best) && HoldsAny(hand, TrumpAbove, best);
    // Following suit: the card must be of the led suit, and on a trump lead it must also beat the
    // best card when the hand can. Example: trump led, best code 29, hand holding 31, so only a
    // card above 29 passes.
    if (HoldsAny(hand, InBlockOf, led)) {
        if (!SameBlock(card, led)) return false;
        return !(IsTrump(led) && mustOverTrump) || card > best;
    }
    // Void in the led suit and holding no trump: any card may be discarded.
    if (!HoldsAny(hand, AnyTrump, 0)) return true;
    // Void with trumps: a trump is required, and it must beat the best card whenever a trump holds
    // the trick and the hand can go over it.
    return IsTrump(card) && (!mustOverTrump || card > best);
}

// Checks the game as it is told, event after event, and keeps the faults found.
class InvariantWatcher : public SimWatcher {
public:
    // `bid` lets Bid recompute seat 1's expected choice, and `targetPoints` is the score a strict
    // leader must reach to win the match.
    InvariantWatcher(BidPolicy bid, int targetPoints) : bid_(bid), target_(targetPoints) {}

    // Holds at most 20 messages, because Expect stops recording after that.
    std::vector<std::string> Faults;
    // The test compares these counters with the simulator's own summary.
    int Deals = 0;
    int Redeals = 0;
    int Hands = 0;
    int Matches = 0;

    // Called for every deal, thrown-in ones included. It checks that the last hand closed cleanly
    // and that any due match win was reported, then resets the bidding state. The opener is seat 1
    // on a match's first deal, and otherwise the seat after the previous opener.
    void Dealt(const GameState& state, int opener) override {
        // Kept so Bid can ask seat 1's policy about this same state. The state must stay alive
        // until the bidding ends.
        state_ = &state;
        ++Deals;
        Expect(!inHand_, "a deal started inside a hand");
        Expect(pendingWinner_ == 0, "a seat at or past the target and strictly ahead did not win the match");
        // score_ changes only in HandScored and MatchWon, so any other change in the scores shows
        // up here.
        Expect(state.MatchScore == score_, "the match scores changed outside the scoring of a hand");
        Expect(opener == (matchStarting_ ? Human : NextSeat(opener_)),
               "the opener is not seat 1 at a new match, or the seat after the last opener");
        Expect(state.TurnedCard >= 1 && state.TurnedCard <= 32, "no turned card");
        matchStarting_ = false;
        opener_ = opener;
        turnedCard_ = state.TurnedCard;
        round_ = 1;
        bidder_ = opener;
        passes_ = 0;
        bidTaker_ = 0;
        contractTaker_ = 0;
    }

    // Follows turn and round. Suit 0 is a pass. Round 1 may take only the turned card's suit, and
    // round 2 any suit but that one. Four passes move round 1 on to 2, and four more move it to 3,
    // the throw-in that Redealt expects.
    void Bid(int round, int seat, int suit) override {
        Expect(round == round_ && seat == bidder_, "a bid out of turn");
        const int turnedSuit = SuitOfDealCode(turnedCard_);
        Expect(round == 1 ? (suit == 0 || suit == turnedSuit) : suit != turnedSuit,
               "round 1 takes another suit than the turned one, or round 2 names the turned suit");
        // Seat 1's bid is checked against what its policy answers on the same state.
        if (seat == Human) {
            const int policySuit = round == 1 ? (HumanTakesTurnedCard(*state_, bid_) ? turnedSuit : 0)
                                              : HumanSecondRoundSuit(*state_, bid_);
            Expect(suit == policySuit, "seat 1's bid is not its policy's");
        }
        // A taken suit closes the bidding: round_ becomes 0, so any later Bid before the next deal
        // fails the turn check.
        if (suit != 0) {
            bidTaker_ = seat;
            takenSuit_ = suit;
            round_ = 0;
            return;
        }
        bidder_ = NextSeat(seat);
        // Counts passes only; passes_ is reset when a round ends, so round 2 again needs four
        // passes.
        if (++passes_ < 4) return;
        passes_ = 0;
        round_ = round == 1 ? 2 : 3; // round 3: the deal is thrown in
    }

    // A redeal is allowed only after round 3. Setting round_ to 0 makes any Bid before the next
    // Dealt fail.
    void Redealt() override {
        ++Redeals;
        Expect(round_ == 3, "a redeal without four passes in both rounds");
        round_ = 0;
    }

    // The contract must repeat the bid taken. Setting contractTaker_ is what lets
    // DeclarationsCompared pass its first check.
    void Contract(int taker, int trump) override {
        Expect(taker == bidTaker_ && bidTaker_ != 0 && trump == takenSuit_,
               "the contract is not the bid taken");
        contractTaker_ = taker;
    }

    // Rebuilds each seat's hand as a bit set from its rows and checks the deal. Only the best
    // declarer keeps declarations, and the belote must be play codes 27 and 28 in one hand, worth
    // 20. It then resets the trick state so the opener leads the first trick.
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override {
        const int bestDeclarer = shown.Best;
        Expect(contractTaker_ != 0 && state.TrumpSuit == takenSuit_ && state.Taker == contractTaker_,
               "declarations without the contract's taker and trump");
        trump_ = state.TrumpSuit;
        CardSet dealt = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            hands_[seat] = 0;
            for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
                const int code = state.HandTable[row][seat];
                if (code >= 1 && code <= 32) hands_[seat] |= Bit(code);
            }
            Expect(std::popcount(hands_[seat]) == 8, "a seat does not hold eight cards");
            dealt |= hands_[seat];
            if (seat != bestDeclarer)
                Expect(DeclarationSum(state, seat) == 0,
                       "a seat other than the best declarer keeps declarations");
            declarations_[seat] = DeclarationSum(state, seat);
            belote_[seat] = state.BelotePoints[seat];
            const bool holdsBelote = (hands_[seat] & Bit(27)) && (hands_[seat] & Bit(28));
            Expect(holdsBelote == (state.BeloteSeat == seat) && belote_[seat] == (holdsBelote ? 20 : 0),
                   "the belote is not the trump queen and king in one hand");
        }
        // Every seat holds eight cards, and with all 32 bits set no card can be in two hands: the
        // 32 bits need eight cards from four seats, with none of them shared.
        Expect(dealt == 0xFFFFFFFFu, "the 32 cards are not dealt once each");
        for (int code = 1; code <= 32; ++code)
            Expect(PlayCodeOf(state.CardPicture[code], trump_) == code, "a card's picture is not its face");
        // The turned card is a deal code, so it is first translated with the trump into the play
        // code the hand sets use.
        Expect((hands_[contractTaker_] & Bit(PlayCodeOf(turnedCard_, trump_))) != 0,
               "the taker did not receive the turned card");
        inHand_ = true;
        nextSeat_ = opener_;
        tricks_ = 0;
        trick_.clear();
        faces_.clear();
        tricksWon_ = {};
        trickPoints_ = {};
    }

    // Checks seat 1's rows against the hand tracked so far and every accepted row against the
    // obligations. It stores the chosen card so CardPlayed can confirm the card played is the one
    // clicked.
    void HumanPlays(const GameState& state, const RowList& accepted, int row) override {
        Expect(inHand_ && nextSeat_ == Human, "seat 1 is asked out of turn");
        CardSet held = 0;
        for (int handRow = 1; handRow <= 8; ++handRow)
            if (state.HandTable[handRow][Human] != 0) held |= Bit(state.HandTable[handRow][Human]);
        Expect(held == hands_[Human], "seat 1's rows do not hold the cards it has left");
        Expect(!accepted.empty(), "seat 1 may play no card");
        for (int acceptedRow : accepted) {
            const int card = state.HandTable[acceptedRow][Human];
            Expect(card != 0 && KeepsObligations(hands_[Human], trick_, card),
                   "an accepted card of seat 1 breaks the obligations", PlayDetail(Human, card));
        }
        Expect(std::find(accepted.begin(), accepted.end(), row) != accepted.end(),
               "seat 1 plays a refused row");
        humanCard_ = state.HandTable[row][Human];
    }

    // After its checks, takes the card out of the hand and appends it to the trick: the play code
    // to trick_ and the deal code to faces_, in the same order. The turn then passes to the next
    // seat.
    void CardPlayed(const PlayedCard& card) override {
        const auto [seat, playCode, dealCode, points] = card;
        Expect(inHand_ && seat == nextSeat_, "a card out of turn");
        Expect(playCode >= 1 && playCode <= 32 && (hands_[seat] & Bit(playCode)), "a card not in the hand");
        Expect(PlayCodeOf(dealCode, trump_) == playCode, "a card's face is not its play code");
        Expect(KeepsObligations(hands_[seat], trick_, playCode),
               seat == Human ? "seat 1's card breaks the obligations"
                             : "a computer card breaks the obligations",
               PlayDetail(seat, playCode));
        if (seat == Human) Expect(playCode == humanCard_, "seat 1's card is not the one clicked");
        hands_[seat] &= ~Bit(playCode);
        trick_.push_back(playCode);
        faces_.push_back(dealCode);
        nextSeat_ = NextSeat(seat);
    }

    // The best card's index in trick_ is how many seats past the leader the winner sits. Example:
    // best card played third (index 2) means two NextSeat steps from the leader. The winner then
    // leads the next trick.
    void TrickEnded(int number, int winner, int points) override {
        Expect(trick_.size() == 4 && number == tricks_ + 1, "a trick without four cards, or out of order");
        const auto best = std::find(trick_.begin(), trick_.end(), BestCardOf(trick_)) - trick_.begin();
        int seat = nextSeat_; // the leader, four cards after him
        for (int i = 0; i < best; ++i)
            seat = NextSeat(seat);
        Expect(winner == seat,
               "the trick did not go to the highest trump, or the highest card of the led suit");
        int cardPoints = 0;
        // Points are counted from the deal codes kept in faces_, with the trump, and must equal
        // the points the game reports.
        for (int face : faces_)
            cardPoints += PointsOf(face, trump_);
        Expect(points == cardPoints, "the trick's points are not its cards' points");
        ++tricks_;
        ++tricksWon_[winner];
        trickPoints_[winner] += points;
        lastWinner_ = winner;
        nextSeat_ = winner;
        trick_.clear();
        faces_.clear();
    }

    // Requires eight tricks and empty hands. Capot means some seat took no trick. Each gain must
    // be non-negative and equal the change in that seat's score. The new scores, leftover points
    // and suspense become the baseline for the next hand, and a strict leader at the target is
    // expected to win next.
    void HandScored(const GameState& state, const HandResult& result) override {
        ++Hands;
        Expect(inHand_ && tricks_ == 8, "a hand scored before its eighth trick");
        int handPoints = 0;
        bool capot = false;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            Expect(hands_[seat] == 0, "a card was not played");
            handPoints += trickPoints_[seat];
            capot = capot || tricksWon_[seat] == 0;
            Expect(result.Capot[seat] == (tricksWon_[seat] == 0),
                   "the CAPOT marks are not the seats without a trick");
            Expect(result.Gain[seat] >= 0, "a negative gain");
            Expect(state.MatchScore[seat] == score_[seat] + result.Gain[seat],
                   "the gain is not the score's change");
            if (tricksWon_[seat] == 0)
                Expect(result.Gain[seat] == 0 || result.Gain[seat] == belote_[seat],
                       "a seat without a trick scores more than its belote");
        }
        // 152 and not 162, because the last trick's 10 lives outside the trick points;
        // CheckContract adds it.
        Expect(handPoints == 152, "the tricks do not hold 152 points");
        CheckContract(state, result, capot);
        score_ = state.MatchScore;
        left_ = state.HandPointsOf;
        disputed_ = state.DisputedPoints;
        pendingWinner_ = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (IsStrictLeaderAtTarget(seat)) pendingWinner_ = seat;
        inHand_ = false;
    }

    // The winner must be the pending one, with the scores from the last hand. Clearing the
    // baseline here is what Dealt's score check on the next match relies on.
    void MatchWon(int winner, const PerSeat& scores) override {
        ++Matches;
        Expect(winner != 0 && winner == pendingWinner_ && scores == score_,
               "the match winner is not the strict leader at or past the target, with the last scores");
        pendingWinner_ = 0;
        matchStarting_ = true;
        // The next match starts from nothing: no score, no points in suspense nor kept of the last hand.
        score_ = {};
        disputed_ = 0;
        left_ = {};
    }

    // The run ended, when a new deal was needed.
    void Finish() {
        // Called once the run has stopped. Each deal must have been either scored or thrown in.
        Expect(!inHand_ && pendingWinner_ == 0, "the run ended inside a hand or before a match's end");
        Expect(Deals == Hands + Redeals, "deals neither played nor thrown in");
    }

private:
    // Records only the first 20 faults, each prefixed with the deal count and the trick number
    // tricks_ + 1.
    void Expect(bool holds, const char* fault, const std::string& detail = "") {
        if (holds || Faults.size() >= 20) return;
        std::ostringstream text;
        text << "deal " << Deals << ", trick " << tricks_ + 1 << ": " << fault << detail;
        Faults.push_back(text.str());
    }

    // The card of `seat` (play code), its hand and the trick so far, for a fault's message.
    std::string PlayDetail(int seat, int card) const {
        // Lists the hand from code 32 down to 1, then the trick in the order played.
        std::ostringstream text;
        text << " (seat " << seat << " card " << card << ", hand";
        for (int code = 32; code >= 1; --code)
            if (hands_[seat] & Bit(code)) text << ' ' << code;
        text << ", trick";
        for (int played : trick_)
            text << ' ' << played;
        text << ')';
        return text.str();
    }

    // Any tie or better by another seat rules a seat out. Example with target 500: scores 510 and
    // 510 give no winner, while 510 against 480 gives one.
    bool IsStrictLeaderAtTarget(int seat) const {
        for (int other = 1; other <= SeatCount; ++other)
            if (other != seat && score_[other] >= score_[seat]) return false;
        return score_[seat] >= target_;
    }

    // The taker's " DEDANS" mark, and, when every seat won a trick, the points kept: the 152 of
    // the cards, the last trick's 10, the declarations and belotes go into the scores, the points
    // left for the next hand or held in suspense, and nowhere else.
    void CheckContract(const GameState& state, const HandResult& result, bool capot) {
        // Each seat's points are its leftover plus trick points, plus 10 for the last trick unless
        // the hand was a capot. Declarations and belote count only for a seat that won a trick.
        // DEDANS is set when the taker trails the best other seat. Outside a capot, the points
        // kept must equal what the cards, declarations and belotes bring.
        const int taker = contractTaker_;
        PerSeat points{}; // before the contract is settled
        for (int seat = 1; seat <= SeatCount; ++seat) {
            points[seat] = left_[seat] + trickPoints_[seat];
            if (!capot && seat == lastWinner_) points[seat] += 10;
            if (tricksWon_[seat] > 0) points[seat] += declarations_[seat] + belote_[seat];
        }
        int topOther = 0;
        int topOtherCount = 0;
        int takerEquals = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (seat == taker) continue;
            takerEquals += points[seat] == points[taker] ? 1 : 0;
            // The first other seat always seeds topOther, even with 0 points, so topOther is the
            // true maximum over the other seats.
            if (points[seat] > topOther || topOtherCount == 0) {
                topOther = points[seat];
                topOtherCount = 1;
            } else if (points[seat] == topOther) {
                ++topOtherCount;
            }
        }
        Expect(result.Dedans == (points[taker] < topOther ? taker : 0), "the DEDANS mark is wrong");
        if (capot) return;
        const bool takerBest = points[taker] > topOther;
        // Suspense is exactly one other seat tied with the taker at the top.
        const bool suspense = takerEquals == 1 && topOther == points[taker];
        // 162 is the 152 of the tricks plus the last trick's 10. Declarations are read after the
        // comparison, so only the best declarer's count.
        int expected = 162 + belote_[1] + belote_[2] + belote_[3] + belote_[4];
        for (int seat = 1; seat <= SeatCount; ++seat)
            expected += DeclarationSum(state, seat);
        // The taker's card points when he scores them: with the points in suspense when he is
        // best; with his belote once more when nobody receives his points. A taker left with
        // exactly 30 scores none of them.
        const int takerCards = left_[taker] + trickPoints_[taker] + (taker == lastWinner_ ? 10 : 0);
        int takerKeeps = 0;
        if (takerBest) {
            takerKeeps = takerCards + disputed_;
        } else if (!suspense && topOtherCount > 1) {
            takerKeeps = takerCards + belote_[taker];
            expected += belote_[taker];
        }
        // Example: a taker scoring exactly 30 brings those 30 into no score, so they come off what
        // is kept.
        if (takerKeeps == 30) expected -= 30;
        // What was kept is the growth of the points in suspense, plus each gain, plus each seat's
        // change in points left for the next hand.
        int kept = state.DisputedPoints - disputed_;
        for (int seat = 1; seat <= SeatCount; ++seat)
            kept += result.Gain[seat] + state.HandPointsOf[seat] - left_[seat];
        Expect(kept == expected, "points were made or lost in a hand where every seat won a trick");
    }

    BidPolicy bid_;
    int target_;
    // Set in Dealt and read only by Bid.
    const GameState* state_ = nullptr;

    // True at construction and after MatchWon, so Dealt expects seat 1 to open.
    bool matchStarting_ = true;
    int opener_ = 0;
    int turnedCard_ = 0;
    int round_ = 0; // bidding round 1 or 2, 3 after four passes in both, 0 once closed
    int bidder_ = 0;
    int passes_ = 0;
    int bidTaker_ = 0;
    int takenSuit_ = 0;
    int contractTaker_ = 0;

    bool inHand_ = false;
    int trump_ = 0;
    // Indexed by seat from 1; entry 0 stays unused.
    std::array<CardSet, 5> hands_{};
    PerSeat declarations_{};
    PerSeat belote_{};
    int nextSeat_ = 0;
    int tricks_ = 0;
    std::vector<int> trick_;
    std::vector<int> faces_;
    int humanCard_ = 0;
    PerSeat tricksWon_{};
    PerSeat trickPoints_{};
    int lastWinner_ = 0;

    // Scores, leftovers, suspense and pending winner as of the last HandScored. They are the
    // baseline the next hand is checked against.
    PerSeat score_{};
    PerSeat left_{};
    int disputed_ = 0;
    int pendingWinner_ = 0;
};

// 9 pairs of policies x 11,112 deals: more than 100,000 deals in all.
constexpr int DealsPerPair = 11'112;

// Name is what gtest prints for the parameter and the suffix of the test's name.
struct PolicyPair {
    BidPolicy Bid;
    PlayPolicy Play;
    const char* Name;
};

void PrintTo(const PolicyPair& pair, std::ostream* out) {
    *out << pair.Name;
}

class SimInvariants : public testing::TestWithParam<PolicyPair> {};

TEST_P(SimInvariants, HoldInEveryDealHandAndMatch) {
    SimOptions options;
    options.Bid = GetParam().Bid;
    options.Play = GetParam().Play;
    // Short, standard and long matches, so that many matches end.
    constexpr int Targets[3] = {500, 1000, 2500};
    // An index built from the two enums' values picks the target (index mod 3) and the deals' seed
    // (1000 + index). Example: an index of 5 gives target 2500 and seed 1005.
    const int pair = static_cast<int>(options.Bid) * 3 + static_cast<int>(options.Play);
    options.TargetPoints = Targets[pair % 3];
    ShuffledDeals deals(DealsPerPair, 1000 + static_cast<std::uint32_t>(pair));
    InvariantWatcher watcher(options.Bid, options.TargetPoints);

    const SimSummary summary = RunSimulation(options, deals, nullptr, &watcher);
    // Must come after RunSimulation, once no deal is left.
    watcher.Finish();

    for (const std::string& fault : watcher.Faults)
        ADD_FAILURE() << fault;
    // Every shuffled deal is used, and the watcher saw each one.
    EXPECT_EQ(summary.Deals, DealsPerPair);
    EXPECT_EQ(watcher.Deals, DealsPerPair);
    EXPECT_EQ(summary.Hands, watcher.Hands);
    EXPECT_EQ(summary.Redeals, watcher.Redeals);
    EXPECT_EQ(summary.Matches, watcher.Matches);
    // At least one match must end, so MatchWon's checks actually ran.
    EXPECT_GT(watcher.Matches, 0);
}

INSTANTIATE_TEST_SUITE_P(PolicyPairs, SimInvariants,
                         testing::Values(PolicyPair{BidPolicy::Robot, PlayPolicy::Robot, "RobotRobot"},
                                         PolicyPair{BidPolicy::Robot, PlayPolicy::First, "RobotFirst"},
                                         PolicyPair{BidPolicy::Robot, PlayPolicy::Last, "RobotLast"},
                                         PolicyPair{BidPolicy::Pass, PlayPolicy::Robot, "PassRobot"},
                                         PolicyPair{BidPolicy::Pass, PlayPolicy::First, "PassFirst"},
                                         PolicyPair{BidPolicy::Pass, PlayPolicy::Last, "PassLast"},
                                         PolicyPair{BidPolicy::Take, PlayPolicy::Robot, "TakeRobot"},
                                         PolicyPair{BidPolicy::Take, PlayPolicy::First, "TakeFirst"},
                                         PolicyPair{BidPolicy::Take, PlayPolicy::Last, "TakeLast"}),
                         [](const testing::TestParamInfo<PolicyPair>& info) {
                             // Uses the pair's Name as the test's suffix, so each name must
                             // consist only of characters valid in a gtest name.
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace quorvane
