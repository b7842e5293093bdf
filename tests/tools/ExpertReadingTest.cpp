// The expert's reading of the play: which cards each seat has shown it cannot hold, trick by
// trick, and which card it plays when two cards are worth exactly the same.
#include "ComputerPlay.h"
#include "Simulator.h"
#include "TrickPlay.h"
#include "expert/Expert.h"
#include "flow/HandFlow.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quorvane {
namespace {

// Play codes low..high.
CodeSet Codes(int low, int high) {
    CodeSet codes = 0;
    for (int code = low; code <= high; ++code)
        codes |= CodeBit(code);
    return codes;
}

// The plain suits' blocks and the trumps in play numbering.
const CodeSet BlockA = Codes(1, 8);
const CodeSet BlockB = Codes(9, 16);
const CodeSet BlockC = Codes(17, 24);
const CodeSet Trumps = Codes(25, 32);

struct Played {
    int Seat;
    int Code;
};

// The hand with `plays` down in that order, four to a trick.
GameState StateAfter(const std::vector<Played>& plays, int beloteSeat) {
    GameState state;
    state.TrumpSuit = Coeur;
    state.BeloteSeat = beloteSeat;
    const int count = static_cast<int>(plays.size());
    state.TrickNumber = count / 4 + 1;
    state.TrickPosition = count % 4 + 1;
    for (int card = 1; card <= count; ++card) {
        state.PlayOrder[card] = plays[card - 1].Code;
        state.PlayedBy[plays[card - 1].Code] = plays[card - 1].Seat;
    }
    return state;
}

TEST(ExpertReading, EachSeatShowsWhatItLacksByTheCardsItPlays) {
    // Trump codes 25..32: 7, 8, Q, K, 10, A, 9, J. The reader is seat 1.
    struct Case {
        const char* Name;
        std::vector<Played> Plays;
        int BeloteSeat;
        std::array<CodeSet, 5> Lacks; // [seat 2..4]
    };
    const Case cases[] = {
        {"following the suit led shows nothing", {{2, 20}, {3, 18}, {4, 23}, {1, 17}}, 0, {0, 0, 0, 0, 0}},
        {"a discard shows neither the suit led nor a trump",
         {{2, 20}, {3, 5}},
         0,
         {0, 0, 0, BlockC | Trumps, 0}},
        {"a trump on a plain suit shows only that suit lacking", {{2, 20}, {3, 26}}, 0, {0, 0, 0, BlockC, 0}},
        {"a trump under the trump on the trick shows none above it",
         {{2, 20}, {3, 28}, {4, 26}},
         0,
         {0, 0, 0, BlockC, BlockC | Codes(29, 32)}},
        {"over-trumping shows only the suit lacking",
         {{2, 20}, {3, 26}, {4, 28}},
         0,
         {0, 0, 0, BlockC, BlockC}},
        {"under a trump led, and no trump at all",
         {{2, 30}, {3, 27}, {4, 3}},
         0,
         {0, 0, 0, Codes(31, 32), Trumps}},
        {"the second trick is read from its own lead",
         {{2, 20}, {3, 18}, {4, 23}, {1, 17}, {4, 10}, {1, 12}, {2, 22}, {3, 31}},
         0,
         {0, 0, BlockB | Trumps, BlockB, 0}},
        {"the belote's queen and king stay his under a lower trump",
         {{2, 26}, {3, 25}},
         3,
         {0, 0, 0, Codes(29, 32), 0}},
    };
    for (const Case& c : cases) {
        const SeatKnowledge knowledge = PlayKnowledge(StateAfter(c.Plays, c.BeloteSeat), 1, ClassicSeats);
        for (int seat = 2; seat <= SeatCount; ++seat)
            EXPECT_EQ(knowledge.Impossible[seat], c.Lacks[seat]) << c.Name << ", seat " << seat;
    }
}

TEST(ExpertReading, InTeamsAPartnersTrickShowsOnlyTheSuitLacking) {
    // Partners: seats 2 and 4 against seats 1 and 3. The reader is seat 1.
    struct Case {
        const char* Name;
        std::vector<Played> Plays;
        std::array<CodeSet, 5> Lacks; // [seat 2..4]
    };
    const Case cases[] = {
        {"a discard on the partner's trick", {{4, 20}, {1, 18}, {2, 5}}, {0, 0, BlockC, 0, 0}},
        {"a trump under the partner's trump",
         {{3, 20}, {4, 28}, {1, 17}, {2, 26}},
         {0, 0, BlockC, 0, BlockC}},
        {"a trump under an opponent's trump shows none above it",
         {{2, 20}, {3, 28}, {4, 26}},
         {0, 0, 0, BlockC, BlockC | Codes(29, 32)}},
        {"a discard on an opponent's trick shows no trump", {{2, 20}, {3, 5}}, {0, 0, 0, BlockC | Trumps, 0}},
    };
    for (const Case& c : cases) {
        GameState state = StateAfter(c.Plays, 0);
        state.Variant = GameVariant::Teams;
        const SeatKnowledge knowledge = PlayKnowledge(state, 1, ClassicSeats);
        for (int seat = 2; seat <= SeatCount; ++seat)
            EXPECT_EQ(knowledge.Impossible[seat], c.Lacks[seat]) << c.Name << ", seat " << seat;
    }
}

// The positions of the deals seeded 1.. where the seat to play may play two cards only, the
// seven and the eight of one suit: whichever it plays, the hand goes the same way.
std::vector<GameState> SevenOrEightPositions(std::size_t wanted) {
    std::vector<GameState> found;
    for (std::uint32_t seed = 1; found.size() < wanted && seed < 200; ++seed) {
        ShuffledDeals deals(1, seed);
        GameState state = DealBeforeBidding(deals);
        CompleteHand(state, 1 + static_cast<int>(seed % 4));
        for (int card = 0; card < 32 && found.size() < wanted; ++card) {
            const int seat = state.ComputerTurn + 1;
            const CodeSet playable = PlayableCodes(state, seat);
            const int low = LowestCode(playable);
            if (seat != Human && std::popcount(playable) == 2 && (low - 1) % 8 == 0 &&
                playable == (CodeBit(low) | CodeBit(low + 1)))
                found.push_back(state);
            PlayCard(state, seat == Human ? AcceptedRows(state).front() : ComputerCardRow(state, seat));
        }
    }
    return found;
}

TEST(ExpertChoice, OfCardsWorthTheSameTheFirstInTheHandIsPlayed) {
    const std::vector<GameState> positions = SevenOrEightPositions(3);
    ASSERT_EQ(positions.size(), 3u);
    for (const GameState& state : positions) {
        const int seat = state.ComputerTurn + 1;
        const ExpertChoice choice = ExpertCardRow(PlayKnowledge(state, seat, ClassicSeats), {16, 5});
        ASSERT_EQ(choice.Alternatives, 2);
        ASSERT_EQ(choice.Gain, choice.NextBestGain) << "the seven and the eight are worth the same";
        // The hand is sorted high to low: the eight comes first.
        const int eight = HighestCode(PlayableCodes(state, seat));
        EXPECT_EQ(state.HandTable[choice.Choice][seat], eight) << "seat " << seat;
    }
}

} // namespace
} // namespace quorvane
