// A table without a window: it shows nothing, waits for nothing, and answers every box at once,
// seat 1's bidding by a policy.
#pragma once

#include "HumanPolicy.h"
#include "Table.h"

#include <string>
#include <string_view>

namespace quorvane {

// The text of the name box at start-up, the human's name.
extern const char* const DefaultPlayerName;

class SimTable : public Table {
public:
    SimTable(BidPolicy bid, const ExpertSettings& expert) : bid_(bid), expert_(expert) {}
    // The engine's state, read when seat 1 must bid; set before the game starts.
    void Watch(const GameState& state) { state_ = &state; }

    void SetText(TextId, const TableText&) override {}
    bool ShowsTexts() const override { return false; }
    std::string_view NameBoxText() override { return DefaultPlayerName; }

    void ShowCard(ImageId, int) override {}
    void ClearPicture(ImageId) override {}
    void ShowSpriteCell(int, int) override {}
    void MovePicture(ImageId, int, int) override {}
    void SetAnimationTimer(bool) override {}

    WaitEnds Pause() override { return WaitEnds::Now; }
    WaitEnds Wait(int) override { return WaitEnds::Now; }
    WaitEnds Inform(const TableText&, BoxSpot) override { return WaitEnds::Now; }
    // The first round's question by the bid policy; every other question (another match) "Oui".
    std::optional<int> Ask(Question question, const TableText& text) override;
    // The second round's suit by the bid policy.
    std::optional<int> ChooseSuit(int turnedSuit) override;
    // The call in an auction by the bid policy.
    std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) override;

    void PlaySound(const std::string&) override {}
    void EndProgram() override {}

private:
    const GameState* state_ = nullptr;
    BidPolicy bid_;
    ExpertSettings expert_;
};

} // namespace quorvane
