// The individual game hands each rule to the game's own files; the names are qualified because the
// members bear the same names as the functions they call.
#include "variants/individual/IndividualGame.h"

#include "ComputerPlay.h"
#include "GameEvents.h"
#include "Scoring.h"

namespace quorvane {

namespace {

constexpr int RedealGain = 70; // points an expert seat gains on an average hand

} // namespace

CodeSet IndividualGame::PlayableCodes(const GameState& state, int seat) const {
    return quorvane::PlayableCodes(state, seat);
}

CodeSet IndividualGame::HumanPlayableCodes(const GameState& state) const {
    return quorvane::HumanPlayableCodes(state);
}

// Out of line and cold: the click that plays a card must not carry the search for a refusal's rule.
[[gnu::cold, gnu::noinline]] Refusal IndividualGame::HumanRefusal(const GameState& state, int row) const {
    return quorvane::HumanRefusal(state, row);
}

int IndividualGame::ClassicCardRow(const GameState& state, int seat) const {
    return ComputerCardRow(state, seat);
}

// Only the best declarer's declarations count.
bool IndividualGame::DeclarationsCount(int seat, int best) const {
    return best != 0 && seat == best;
}

// A seat that won no trick.
bool IndividualGame::SeatIsCapot(const GameState& state, int seat) const {
    return state.TrickWonFlag[seat] == 0;
}

// A hand where some seat won no trick: its last trick then earns no 10.
void IndividualGame::MarkTricklessHand(GameState& state) const {
    quorvane::MarkTricklessHand(state);
}

void IndividualGame::CountHandPoints(GameState& state) const {
    quorvane::CountHandPoints(state);
}

bool IndividualGame::TakerIsDedans(const GameState& state) const {
    return quorvane::TakerIsDedans(state);
}

void IndividualGame::SettleHand(GameState& state, HandResult& result) const {
    quorvane::SettleHand(state, result.Settled);
}

int IndividualGame::MatchWinner(const GameState& state) const {
    return MatchWinnerOf(state);
}

int IndividualGame::ExpertRedealGain() const {
    return RedealGain;
}

} // namespace quorvane
