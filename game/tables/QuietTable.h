// A table that shows nothing and makes no sound: a match played on it for its scores alone (a
// journal replayed for its words, a worked hand of the rules page). What it answers when asked is
// its owner's.
#pragma once

#include "Table.h"

namespace quorvane {

class QuietTable : public Table {
public:
    void SetText(TextId, const TableText&) override {}
    bool ShowsTexts() const override { return false; }
    bool ShowsPictures() const override { return false; }
    std::string_view NameBoxText() override { return {}; }
    void ShowCard(ImageId, int) override {}
    void ClearPicture(ImageId) override {}
    void ShowSpriteCell(int, int) override {}
    void MovePicture(ImageId, int, int) override {}
    void SetAnimationTimer(bool) override {}
    WaitEnds Pause() override { return WaitEnds::Now; }
    WaitEnds Wait(int) override { return WaitEnds::Now; }
    WaitEnds Inform(const TableText&, BoxSpot) override { return WaitEnds::Now; }
    void PlaySound(const std::string&) override {}
    void EndProgram() override {}
};

} // namespace quorvane
