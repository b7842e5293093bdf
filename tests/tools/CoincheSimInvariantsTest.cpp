// Whole coinche games over random deals: what must hold in every auction, trick, hand and match,
// whatever the cards and whoever plays seat 1.
#include "Cards.h"
#include "Declarations.h"
#include "Simulator.h"
#include "auction/ContractAuction.h"
#include "tools/TeamSimChecks.h"
#include "variants/GameVariant.h"
#include "variants/coinche/CoincheScoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using PerTeam = ContractHand::PerTeam;

// The gains of a coinche hand by the rules, from what the table showed: the contract, each team's
// card points with the last trick's 10, the belote, the team that won every trick.
PerTeam ExpectedGains(const ContractAuction& contract, const PerTeam& cards, const PerTeam& belote,
                      int capotTeam, bool& made) {
    // Plain contract, team 1 taking at 90 with 100 card points against 62 and no belote: made, so
    // team 1 gains 100 + 90 = 190 and team 2 gains 62; failed, team 2 alone gains 160 + 90 = 250.
    const int takers = TeamOf(contract.Taker);
    const int defenders = OtherTeam(takers);
    PerTeam counted = cards;
    // A team that took every trick counts 250 and the other 0, in place of the card points
    // tallied.
    if (capotTeam != 0) counted = {0, capotTeam == 1 ? 250 : 0, capotTeam == 2 ? 250 : 0};
    const bool capotBid = contract.Value == CapotBid;
    // A capot bid is made only by the takers taking every trick; any other bid needs card points
    // plus the takers' belote to reach its value.
    made = capotBid ? capotTeam == takers : counted[takers] + belote[takers] >= contract.Value;
    const int worth = capotBid ? 500 : 160 + contract.Value;
    PerTeam gains{};
    // Coinched or surcoinched, the side that wins the contract takes the worth doubled or
    // quadrupled: an 80 coinched gives (160 + 80) × 2 = 480 to the takers if made, else to the
    // defenders.
    if (contract.Stake != ContractStake::Plain)
        gains[made ? takers : defenders] = worth * (contract.Stake == ContractStake::Doubled ? 2 : 4);
    else if (!made)
        gains[defenders] = worth;
    else if (capotBid)
        gains[takers] = 500;
    else
        gains = {0, counted[1] + (takers == 1 ? contract.Value : 0),
                 counted[2] + (takers == 2 ? contract.Value : 0)};
    // The belote goes to its team whether the contract was made or not, after any of the branches
    // above.
    for (int team = 1; team <= TeamCount; ++team)
        gains[team] += belote[team];
    return gains;
}

// The rules of sans atout and tout atout, read from the cards on the trick: follow the suit led; in
// tout atout go above the best card of that suit when possible. `hand` still holds `card`.
bool KeepsWholeDeckObligations(CodeSet hand, const std::vector<Played>& trick, int card, bool toutAtout) {
    // The trick's first card is free, and so is any card when the hand holds none of the suit led.
    if (trick.empty()) return true;
    const CodeSet ledSuit = BlockCodesOf(trick.front().Card);
    if ((hand & ledSuit) == 0) return true;
    // The best card of the suit led is the highest code of that block on the trick.
    int best = 0;
    for (const Played& played : trick)
        if (SameBlock(played.Card, trick.front().Card)) best = std::max(best, played.Card);
    // CodesUpTo(best) masks every code up to best, so what remains of the led suit are the cards
    // that would beat it.
    const bool canGoAbove = (hand & ledSuit & ~CodesUpTo(best)) != 0;
    // The card must follow the led suit; in tout atout it must also be above the best when the
    // hand can go above.
    return SameBlock(card, best) && (!toutAtout || !canGoAbove || card > best);
}

// The seat whose card wins the trick: the best card of the suit led in sans atout and tout atout,
// else by the trump.
int TrickWinner(const std::vector<Played>& trick, bool wholeDeck) {
    // In sans atout and tout atout a card takes the lead only if it is of the same block as the
    // current best and has a higher code; otherwise Beats, which knows the trump, decides.
    Played best = trick.front();
    for (const Played& played : trick)
        if (wholeDeck ? SameBlock(played.Card, best.Card) && played.Card > best.Card
                      : Beats(played.Card, best.Card))
            best = played;
    return best.Seat;
}

bool IsWholeDeck(const ContractAuction& contract) {
    return contract.Suit == SansAtout || contract.Suit == ToutAtout;
}

// Checks the coinche as it is told, event after event, and keeps the faults found.
class CoincheInvariantWatcher : public SimWatcher {
public:
    // The target is needed to tell, after each hand, which team should have won the match.
    explicit CoincheInvariantWatcher(int targetPoints) : target_(targetPoints) {}

    std::vector<std::string> Faults;
    int Deals = 0;
    int Redeals = 0;
    int Hands = 0;
    int Matches = 0;
    int Failed = 0;
    int Coinched = 0;
    int Capots = 0;
    // Indexed by the contract's suit code, so slot 0 is never counted.
    std::array<int, 7> ContractsBySuit{}; // [the contract's suit 1..4, SansAtout, ToutAtout] hands played

    void Dealt(const GameState& state, int opener) override {
        ++Deals;
        Expect(state.Variant == GameVariant::Coinche, "a deal not played as a coinche");
        // A pending winner left from the last hand means a deal began where a MatchWon was due.
        Expect(pendingWinner_ == 0, "a team at or past the target and strictly ahead did not win the match");
        Expect(state.MatchScore == score_, "the match scores changed outside the scoring of a hand");
        Expect(state.TurnedCard == 0, "a card was turned");
        // nextOpener_ is 0 before the run's first deal, which skips the check once.
        Expect(nextOpener_ == 0 || opener == nextOpener_,
               "the deal is not opened by the seat after the last opener");
        CodeSet dealt = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            for (const int row : RowsOf(seat))
                dealt |= state.DealCards[row][seat] != 0 ? CodeBit(state.DealCards[row][seat]) : 0;
        // The union of every seat's dealt codes must be every code from 1 to 32.
        Expect(dealt == CodesUpTo(32), "the 32 cards are not all dealt, eight to each seat");
        // A shadow auction is started for each deal, so every call can be replayed and compared
        // with the engine's.
        auction_ = StartAuction(opener);
        opener_ = opener;
        nextOpener_ = NextSeat(opener);
    }

    void CallMade(const GameState& state, int seat, const AuctionCall& call) override {
        // The call is judged against the shadow auction before being recorded on it.
        Expect(CallIsLegal(auction_, seat, call), "a call the auction refuses was made");
        RecordCall(auction_, seat, call);
        Expect(state.Auction.CallCount == auction_.CallCount && state.Auction.Over == auction_.Over,
               "the engine's auction is not the calls made");
    }

    void Redealt() override {
        ++Redeals;
        Expect(AllPassed(auction_), "dealt again without four passes");
    }

    void Contract(int taker, int trump) override {
        Expect(AuctionIsOver(auction_) && !AllPassed(auction_), "a contract before the auction closed");
        Expect(taker == auction_.Taker && trump == auction_.Suit, "the contract is not the last bid");
    }

    // The hands are rebuilt in play codes, and the trick, trick counts and card points are reset
    // here, once the hand is about to be played.
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override {
        belote_ = {};
        for (int seat = 1; seat <= SeatCount; ++seat) {
            hands_[seat] = 0;
            for (const int row : RowsOf(seat))
                hands_[seat] |= CodeBit(state.HandTable[row][seat]);
            Expect(DeclarationSum(state, seat) == 0, "a declaration other than the belote counts");
            belote_[TeamOf(seat)] += state.BelotePoints[seat];
        }
        Expect(shown.Best == 0, "a best declarer in the coinche");
        trick_.clear();
        tricks_ = {};
        cardPoints_ = {};
        firstCard_ = true;
    }

    void CardPlayed(const PlayedCard& card) override {
        Expect(!firstCard_ || card.Seat == opener_, "the first trick is not led by the auction's opener");
        firstCard_ = false;
        // The obligations are checked against the hand still holding the card, so the card must be
        // removed only afterwards.
        if (IsWholeDeck(auction_))
            Expect(KeepsWholeDeckObligations(hands_[card.Seat], trick_, card.PlayCode,
                                             auction_.Suit == ToutAtout),
                   "a card breaks the obligations of sans atout or tout atout");
        else
            Expect(KeepsTeamObligations(hands_[card.Seat], trick_, card.Seat, card.PlayCode),
                   "a card breaks the team game's obligations");
        hands_[card.Seat] &= ~CodeBit(card.PlayCode);
        trick_.push_back({card.Seat, card.PlayCode});
    }

    void TrickEnded(int number, int winner, int points) override {
        Expect(winner == TrickWinner(trick_, IsWholeDeck(auction_)), "the trick is not won by the best card");
        ++tricks_[TeamOf(winner)];
        // The last trick counts 10 more, which is why both teams' points must add up to 162.
        cardPoints_[TeamOf(winner)] += points + (number == 8 ? 10 : 0);
        trick_.clear();
    }

    void HandScored(const GameState& state, const HandResult& result) override {
        ++Hands;
        ++ContractsBySuit[auction_.Suit];
        // A team with no trick means the other took all eight, a capot.
        const int capotTeam = tricks_[1] == 0 ? 2 : tricks_[2] == 0 ? 1 : 0;
        bool made = false;
        const PerTeam gains = ExpectedGains(auction_, cardPoints_, belote_, capotTeam, made);
        Capots += capotTeam != 0 ? 1 : 0;
        Failed += made ? 0 : 1;
        Coinched += auction_.Stake != ContractStake::Plain ? 1 : 0;
        Expect(result.Contract.Made == made, "the contract is not judged by its card points and belote");
        // Dedans is 0 when the contract is made and the taker's seat when it fails.
        Expect(result.Dedans == (made ? 0 : auction_.Taker),
               "the failed contract is not marked on its taker");
        Expect(cardPoints_[1] + cardPoints_[2] == 162, "the hand's card points are not 162");
        for (int seat = 1; seat <= SeatCount; ++seat) {
            Expect(result.Gain[seat] == gains[TeamOf(seat)], "a seat's gain is not its team's by the rules");
            Expect(state.MatchScore[seat] == score_[seat] + result.Gain[seat],
                   "the gain is not the score's change");
            Expect(state.MatchScore[seat] == state.MatchScore[PartnerOf(seat)], "partners' scores differ");
        }
        score_ = state.MatchScore;
        // Set to the winning team's first seat, or 0; the next Dealt or Finish fails unless
        // MatchWon clears it.
        pendingWinner_ = TeamLeaderAtTarget(score_, target_);
    }

    void MatchWon(int winner, const PerSeat& scores) override {
        ++Matches;
        Expect(winner == pendingWinner_ && scores == score_,
               "the match winner is not the first seat of the team at the target and strictly ahead");
        pendingWinner_ = 0;
        // A new match starts from zero, so the following Dealt expects an all-zero score.
        score_ = {};
        nextOpener_ = Human; // the human opens a match's first deal
    }

    // The run ended, when a new deal was needed.
    void Finish() {
        Expect(pendingWinner_ == 0, "the run ended before a match's end");
        // Every deal is either scored as a hand or thrown in after four passes.
        Expect(Deals == Hands + Redeals, "deals neither played nor thrown in");
    }

private:
    void Expect(bool holds, const char* fault) {
        // The first 20 faults are kept, each tagged with the count of deals so far.
        if (holds || Faults.size() >= 20) return;
        std::ostringstream text;
        text << "deal " << Deals << ": " << fault;
        Faults.push_back(text.str());
    }

    int target_;
    ContractAuction auction_;
    int opener_ = 0;
    int nextOpener_ = 0;
    bool firstCard_ = false;
    std::array<CodeSet, 5> hands_{};
    std::vector<Played> trick_;
    PerTeam belote_{};
    PerTeam tricks_{};
    PerTeam cardPoints_{};
    PerSeat score_{};
    int pendingWinner_ = 0;
};

// Parameterized by the bidding and playing policies of seat 1.
class CoincheSimInvariants : public testing::TestWithParam<PolicyPair> {};

TEST_P(CoincheSimInvariants, HoldInEveryAuctionHandAndMatch) {
    constexpr int Deals = 1500;
    SimOptions options;
    options.Variant = GameVariant::Coinche;
    options.Bid = GetParam().Bid;
    options.Play = GetParam().Play;
    options.TargetPoints = 2000;
    // The seed depends on the play policy, so each policy pair sees a different set of deals.
    ShuffledDeals deals(Deals, 2400 + static_cast<std::uint32_t>(options.Play));
    CoincheInvariantWatcher watcher(options.TargetPoints);

    const SimSummary summary = RunSimulation(options, deals, nullptr, &watcher);
    // Finish runs after the simulation so that a match left unfinished is reported.
    watcher.Finish();

    for (const std::string& fault : watcher.Faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(summary.Deals, Deals);
    EXPECT_EQ(summary.Hands, watcher.Hands);
    EXPECT_EQ(summary.Matches, watcher.Matches);
    EXPECT_GT(watcher.Matches, 0);
    // Without a failed contract, the defenders' gains of ExpectedGains would go unchecked.
    EXPECT_GT(watcher.Failed, 0) << "no contract failed: the defenders' side was not put to the test";
    EXPECT_GT(watcher.Coinched, 0) << "no coinche: the stakes were not put to the test";
    // A seat 1 that always outbids in Coeur leaves the others no contract of their own.
    if (options.Bid != BidPolicy::Take) {
        EXPECT_GT(watcher.ContractsBySuit[SansAtout], 0) << "no contract in sans atout";
        EXPECT_GT(watcher.ContractsBySuit[ToutAtout], 0) << "no contract in tout atout";
    }
    // The simulator's own tally of sans atout and tout atout contracts, by kind 1 and 2, must
    // match the watcher's count by suit.
    EXPECT_EQ(summary.Auction.ContractsByKind[1], watcher.ContractsBySuit[SansAtout]);
    EXPECT_EQ(summary.Auction.ContractsByKind[2], watcher.ContractsBySuit[ToutAtout]);
}

// One instantiation per team policy pair, named by PolicyPairName.
INSTANTIATE_TEST_SUITE_P(PolicyPairs, CoincheSimInvariants, TeamPolicyPairs(), PolicyPairName);

} // namespace
} // namespace quorvane
