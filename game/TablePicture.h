// What the table shows at a moment: the last text of every text control, the last picture and
// place of every picture control, the cells of the opponents' hands and the animation timer.
// A restored match is played on a table that shows nothing; this picture of it is then shown on
// the real table at once, so that the window recomputes nothing.
#pragma once

#include "Table.h"

#include <array>
#include <optional>
#include <string>

namespace quorvane {

class TablePicture {
public:
    void SetText(TextId control, const TableText& text);
    void ShowCard(ImageId image, int picture);
    void ClearPicture(ImageId image);
    void ShowSpriteCell(int seat, int cell);
    void MovePicture(ImageId image, int left, int top);
    void SetAnimationTimer(bool on) { animationTimer_ = on; }

    // Shows everything kept on `table`.
    void ShowOn(Table& table) const;

    bool operator==(const TablePicture&) const = default;

private:
    struct Place {
        int Left = 0;
        int Top = 0;
        bool operator==(const Place&) const = default;
    };
    // Indexed by the ids; nothing for a control the table was not told about.
    std::array<std::optional<std::string>, TextIdCount> texts_{};
    std::array<std::optional<int>, ImageIdCount> pictures_{}; // picture 0..36; -1 cleared
    std::array<std::optional<Place>, ImageIdCount> places_{};
    std::array<std::optional<int>, 5> spriteCells_{}; // [seat 2..4]
    std::optional<bool> animationTimer_;
};

} // namespace quorvane
