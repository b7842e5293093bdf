#include "Scoring.h"

#include "Cards.h"
#include "Declarations.h"

namespace quorvane {

namespace {

constexpr int WonNoTrick = 0; // TrickWonFlag values
constexpr int WonATrick = 1;
constexpr int HeldInSuspense = 2;

// The taker ties with exactly one seat at the top: his points wait for a later hand.
void HoldTakerInSuspense(GameState& state, Settlement& settled) {
    const int taker = state.Taker;
    settled.Suspended = state.HandPointsOf[taker] - state.BelotePoints[taker];
    state.DisputedPoints += settled.Suspended;
    state.HandPointsOf[taker] = 0;
    state.TrickWonFlag[taker] = HeldInSuspense;
}

// The seat 1..4 other than the taker with more points than each of the two other non-takers, or 0.
int BestDefenderOf(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat == state.Taker) continue;
        bool aboveTheOthers = true;
        for (int other = 1; other <= SeatCount; ++other)
            if (other != seat && other != state.Taker &&
                state.HandPointsOf[other] >= state.HandPointsOf[seat])
                aboveTheOthers = false;
        if (aboveTheOthers) return seat;
    }
    return 0;
}

// The taker is below some seat, or ties with two or three: the single best other seat, if there
// is one, takes the taker's points and those in suspense, and the taker's declarations are lost.
// The taker keeps his belote either way.
void GiveTakerPointsAway(GameState& state, Settlement& settled) {
    const int taker = state.Taker;
    const int receiver = BestDefenderOf(state);
    if (receiver != 0) {
        int given = state.HandPointsOf[taker] + state.DisputedPoints;
        // The taker's declarations and belote were counted into his points only if he won a
        // trick; otherwise there is nothing of them to hold back from the receiver.
        if (state.TrickWonFlag[taker] == WonATrick)
            given -= DeclarationSum(state, taker) + state.BelotePoints[taker];
        state.HandPointsOf[receiver] += given;
        settled.Receiver = receiver;
        settled.Given = given;
        state.HandPointsOf[taker] = 0;
        for (PerSeat& slot : state.DeclarationPoints)
            slot[taker] = 0;
        state.DisputedPoints = 0;
    }
    state.HandPointsOf[taker] += state.BelotePoints[taker];
}

void SettleContract(GameState& state, Settlement& settled) {
    const int takerPoints = state.HandPointsOf[state.Taker];
    int level = 0;
    int below = 0;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat == state.Taker) continue;
        if (state.HandPointsOf[seat] == takerPoints)
            ++level;
        else if (state.HandPointsOf[seat] < takerPoints)
            ++below;
    }
    if (level == 1 && below == 2) {
        HoldTakerInSuspense(state, settled);
    } else if (below == 3) {
        settled.Collected = state.DisputedPoints;
        state.HandPointsOf[state.Taker] += state.DisputedPoints;
        state.DisputedPoints = 0;
    } else {
        GiveTakerPointsAway(state, settled);
    }
}

void TakeOffDeclarations(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (state.TrickWonFlag[seat] == WonATrick)
            state.HandPointsOf[seat] -= DeclarationSum(state, seat) + state.BelotePoints[seat];
}

// What each seat that won a trick gets when 1, 2 or 3 seats won none.
int TricklessBonus(int tricklessSeats) {
    switch (tricklessSeats) {
    case 3:
        return 88;
    case 2:
        return 50;
    case 1:
        return 30;
    default:
        return 0;
    }
}

void AddTricklessBonus(GameState& state, Settlement& settled) {
    int trickless = 0;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (state.TrickWonFlag[seat] == WonNoTrick) ++trickless;
    const int bonus = settled.TricklessBonus = TricklessBonus(trickless);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (state.TrickWonFlag[seat] != WonNoTrick) state.HandPointsOf[seat] += bonus;
}

void AddToMatchScore(GameState& state, Settlement& settled) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        int& points = state.HandPointsOf[seat];
        const int flag = state.TrickWonFlag[seat];
        // A taker left with nothing but the bonus for one trickless seat scores none of it.
        if (seat == state.Taker && points == 30) points = 0;
        if (points == 0 && (flag == HeldInSuspense || flag == WonNoTrick)) {
            state.MatchScore[seat] += state.BelotePoints[seat];
            settled.Belote[seat] = state.BelotePoints[seat];
        } else if (points >= 0 && flag == WonATrick) {
            state.MatchScore[seat] += points + DeclarationSum(state, seat) + state.BelotePoints[seat];
            settled.Declarations[seat] = DeclarationSum(state, seat);
            settled.Belote[seat] = state.BelotePoints[seat];
            points = 0;
        }
    }
}

} // namespace

void MarkTricklessHand(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (state.TrickWonFlag[seat] == WonNoTrick) state.TricklessMark = TricklessMarkOn;
}

void ScoreHandPoints(GameState& state) {
    MarkTricklessHand(state);
    CountHandPoints(state);
    Settlement settlement; // what the table would be told: not needed without one
    SettleHand(state, settlement);
}

void CountHandPoints(GameState& state) {
    state.BeloteSeat = 0;
    state.BeloteState = 0;
    if (state.TricklessMark != TricklessMarkOn) state.HandPointsOf[state.TrickHolder] += LastTrickBonus;
    state.TricklessMark = 0;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (state.TrickWonFlag[seat] == WonATrick)
            state.HandPointsOf[seat] += DeclarationSum(state, seat) + state.BelotePoints[seat];
}

bool TakerIsDedans(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (seat != state.Taker && state.HandPointsOf[state.Taker] < state.HandPointsOf[seat]) return true;
    return false;
}

void SettleHand(GameState& state, Settlement& settled) {
    SettleContract(state, settled);
    TakeOffDeclarations(state);
    AddTricklessBonus(state, settled);
    AddToMatchScore(state, settled);
}

int MatchWinnerOf(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (state.MatchScore[seat] < state.TargetPoints) continue;
        bool aheadOfAll = true;
        for (int other = 1; other <= SeatCount; ++other)
            if (other != seat && state.MatchScore[other] >= state.MatchScore[seat]) aheadOfAll = false;
        if (aheadOfAll) return seat;
    }
    return 0;
}

} // namespace quorvane
