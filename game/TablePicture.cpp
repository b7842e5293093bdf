#include "TablePicture.h"

namespace quorvane {

namespace {

constexpr int Cleared = -1;

template <typename Value>
void Keep(std::map<std::string, Value, std::less<>>& kept, std::string_view control, Value value) {
    const auto found = kept.find(control);
    if (found != kept.end())
        found->second = std::move(value);
    else
        kept.emplace(std::string(control), std::move(value));
}

} // namespace

void TablePicture::SetText(std::string_view control, const TableText& text) {
    Keep(texts_, control, text.str());
}

void TablePicture::ShowCard(std::string_view image, int picture) {
    Keep(pictures_, image, picture);
}

void TablePicture::ClearPicture(std::string_view image) {
    Keep(pictures_, image, Cleared);
}

void TablePicture::ShowSpriteCell(int seat, int cell) {
    spriteCells_[seat] = cell;
}

void TablePicture::MovePicture(std::string_view image, int left, int top) {
    Keep(places_, image, Place{left, top});
}

void TablePicture::ShowOn(Table& table) const {
    for (const auto& [control, text] : texts_)
        table.SetText(control, text);
    for (const auto& [image, picture] : pictures_) {
        if (picture == Cleared)
            table.ClearPicture(image);
        else
            table.ShowCard(image, picture);
    }
    for (const auto& [image, place] : places_)
        table.MovePicture(image, place.Left, place.Top);
    for (int seat = 2; seat <= 4; ++seat)
        if (spriteCells_[seat]) table.ShowSpriteCell(seat, *spriteCells_[seat]);
    if (animationTimer_) table.SetAnimationTimer(*animationTimer_);
}

} // namespace quorvane
