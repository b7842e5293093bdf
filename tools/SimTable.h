// A table without a window: it shows nothing, waits for nothing, and answers every box at once,
// seat 1's bidding by a policy.
#pragma once

#include "HumanPolicy.h"
#include "Table.h"

#include <string>

namespace quorvane {

// The text of the name box at start-up, the human's name.
extern const char* const DefaultPlayerName;

class SimTable : public Table {
public:
    explicit SimTable(BidPolicy bid) : bid_(bid) {}
    // The engine's state, read when seat 1 must bid; set before the game starts.
    void Watch(const GameState& state) { state_ = &state; }

    void SetText(const std::string&, const TableText&) override {}
    std::string NameBoxText() const override { return DefaultPlayerName; }

    void ShowCard(const std::string&, int) override {}
    void ClearPicture(const std::string&) override {}
    void ShowSpriteCell(int, int) override {}
    void MovePicture(const std::string&, int, int) override {}
    void SetAnimationTimer(bool) override {}

    void Pause() override {}
    void Wait(int) override {}
    void Inform(const std::string&, BoxSpot) override {}
    // The first round's question by the bid policy; every other question (the replay) "Oui".
    int Ask(const std::string& text, BoxSpot spot) override;
    // The second round's suit by the bid policy.
    int ChooseSuit(int turnedSuit) override;

    void PlaySound(const std::string&) override {}
    void EndProgram() override {}

private:
    const GameState* state_ = nullptr;
    BidPolicy bid_;
};

} // namespace quorvane
