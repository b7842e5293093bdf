// The team game hands each rule to its own files beside this one: the team's trick rules and card
// player (TeamTricks, TeamPlay) and the team's account of a hand (TeamScoring).
#include "variants/teams/TeamGame.h"

#include "GameEvents.h"
#include "variants/teams/TeamDeclarations.h"
#include "variants/teams/TeamPlay.h"
#include "variants/teams/TeamScoring.h"
#include "variants/teams/TeamTricks.h"

namespace quorvane {

namespace {

constexpr int RedealGain = 120; // points a team with an expert gains on an average hand

} // namespace

CodeSet TeamGame::PlayableCodes(const GameState& state, int seat) const {
    return TeamPlayableCodes(state, seat);
}

CodeSet TeamGame::HumanPlayableCodes(const GameState& state) const {
    return TeamPlayableCodes(state, Human);
}

// Out of line and cold: the click that plays a card must not carry the search for a refusal's rule.
[[gnu::cold, gnu::noinline]] Refusal TeamGame::HumanRefusal(const GameState& state, int row) const {
    return TeamHumanRefusal(state, row);
}

int TeamGame::ClassicCardRow(const GameState& state, int seat) const {
    return TeamCardRow(state, seat);
}

// The best declarer's declarations count, and his partner's too.
bool TeamGame::DeclarationsCount(int seat, int best) const {
    return best != 0 && TeamOf(seat) == TeamOf(best);
}

bool TeamGame::TakerIsDedans(const GameState& state) const {
    return TeamTakersAreDedans(state);
}

void TeamGame::SettleHand(GameState& state, HandResult& result) const {
    TeamSettleHand(state, result.Teams);
}

int TeamGame::ExpertRedealGain() const {
    return RedealGain;
}

void TeamGame::FindSeatDeclarations(GameState& state, int seat) const {
    FindTeamSeatDeclarations(state, seat);
}

std::array<DeclaredSequence, 2> TeamGame::DeclaredSequencesOf(const GameState& state, int seat) const {
    return TeamDeclaredSequencesOf(state, seat);
}

void TeamGame::ValueSeatDeclarations(GameState& state, int seat) const {
    ValueTeamSeatDeclarations(state, seat);
}

int TeamGame::BestDeclarer(const GameState& state) const {
    return TeamBestDeclarer(state);
}

} // namespace quorvane
