// The journal of coinche matches in which the player's own calls make the contract: his bid
// taking it, his coinche doubling the other team's, his surcoinche answering the coinche of his
// own. Cut at every record and restored, each ends as the uncut match.
#include "JournalMatches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Seat 1 bids the lowest bid allowed while it is not above `highest`, in a suit, sans atout or tout
// atout that changes from auction to auction.
AuctionCall BidUpTo(const ContractAuction& auction, int highest) {
    const int lowest = LowestBidAllowed(auction);
    const AuctionCall bid = BidCall(lowest, Coeur + (auction.Opener + auction.CallCount) % ToutAtout);
    return lowest != 0 && lowest <= highest && CallIsLegal(auction, Human, bid) ? bid : PassCall;
}

// The contracts of a match's trace as "taker value suit stake coincher".
std::vector<std::string> ContractsOf(const std::string& trace) {
    std::vector<std::string> contracts;
    std::istringstream lines(trace);
    const std::string mark = "coinche contract ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(mark, 0) == 0) contracts.push_back(line.substr(mark.size()));
    return contracts;
}

// A contract of the player's team (seat 1 or his partner, seat 3) or of the other team, at a stake.
bool SomeContract(const std::vector<std::string>& contracts, bool playersTeam, ContractStake stake,
                  int coincher) {
    for (const std::string& contract : contracts) {
        std::istringstream fields(contract);
        int taker = 0, value = 0, suit = 0, staked = 0, by = 0;
        fields >> taker >> value >> suit >> staked >> by;
        const bool ours = taker == Human || taker == PartnerOf(Human);
        if (ours == playersTeam && staked == static_cast<int>(stake) && by == coincher) return true;
    }
    return false;
}

struct CallsCase {
    const char* Name;
    PlayerCallPolicy Calls;
    CallKind Written;        // the player's call the journal must hold
    bool PlayersContract;    // a contract of his team, else of the other team
    ContractStake Stake;     // at this stake
    bool CoinchedByOpponent; // coinched by the other team (else by the player, or not at all)
};

TEST(JournalCoincheCalls, MatchDecidedByThePlayersCallsRestoredFromEveryCutEndsAsTheUncutOne) {
    const CallsCase cases[] = {
        {"his bid takes the contract", [](const ContractAuction& a) { return BidUpTo(a, 90); }, CallKind::Bid,
         true, ContractStake::Plain, false},
        {"his coinche doubles the other team's contract",
         [](const ContractAuction& a) { return CallIsLegal(a, Human, DoubleCall) ? DoubleCall : PassCall; },
         CallKind::Double, false, ContractStake::Doubled, false},
        {"his surcoinche answers the coinche of his own contract",
         [](const ContractAuction& a) {
             return CallIsLegal(a, Human, RedoubleCall) ? RedoubleCall : BidUpTo(a, HighestPointsBid);
         },
         CallKind::Redouble, true, ContractStake::Redoubled, true},
    };
    for (const CallsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MatchPlan plan;
        plan.Deals = 5;
        plan.Seed = 3;
        plan.Variant = GameVariant::Coinche;
        plan.PlayerCalls = c.Calls;
        const LiveMatch uncut = PlayLiveMatch(plan);
        // The uncut match holds the situation: the player's call written, and a contract it made.
        ASSERT_TRUE(std::any_of(uncut.Records.begin(), uncut.Records.end(), [&](const JournalRecord& record) {
            return record.Kind == RecordKind::Call && record.Call.Kind == c.Written;
        }));
        if (c.Written == CallKind::Bid) {
            ASSERT_TRUE(
                std::any_of(uncut.Records.begin(), uncut.Records.end(),
                            [](const JournalRecord& record) {
                                return record.Kind == RecordKind::Call && record.Call.Kind == CallKind::Bid &&
                                       (record.Call.Suit == SansAtout || record.Call.Suit == ToutAtout);
                            }))
                << "no bid in sans atout or tout atout written";
        }
        const int coincher = c.Stake == ContractStake::Plain ? 0 : c.CoinchedByOpponent ? -1 : Human;
        const std::vector<std::string> contracts = ContractsOf(uncut.Trace);
        const bool met = coincher >= 0 ? SomeContract(contracts, c.PlayersContract, c.Stake, coincher)
                                       : SomeContract(contracts, c.PlayersContract, c.Stake, 2) ||
                                             SomeContract(contracts, c.PlayersContract, c.Stake, 4);
        ASSERT_TRUE(met) << uncut.Trace;
        for (std::size_t cut = 2; cut <= uncut.Records.size(); ++cut) {
            ExpectRestoredEndsAsUncut(uncut, cut, ClassicSeats);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

} // namespace
} // namespace quorvane
