// What the table shows at a moment: the last text of every text control, the last picture and
// place of every picture control, the cells of the opponents' hands and the animation timer.
// A restored match is played on a table that shows nothing; this picture of it is then shown on
// the real table at once, so that the window recomputes nothing.
#pragma once

#include "Table.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class TablePicture {
public:
    void SetText(std::string_view control, const TableText& text);
    void ShowCard(std::string_view image, int picture);
    void ClearPicture(std::string_view image);
    void ShowSpriteCell(int seat, int cell);
    void MovePicture(std::string_view image, int left, int top);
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
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, int, std::less<>> pictures_; // picture 0..36; -1 cleared
    std::map<std::string, Place, std::less<>> places_;
    std::array<std::optional<int>, 5> spriteCells_{}; // [seat 2..4]
    std::optional<bool> animationTimer_;
};

} // namespace quorvane
