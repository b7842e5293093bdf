/*
 * Records each table call as the latest state of its control, then replays that state onto a real
 * table in one pass.
 */
#include "TablePicture.h"

namespace quorvane {

namespace {

// Marks a cleared picture, apart from pictures 0..36 and from the empty optional of a control
// never touched.
constexpr int Cleared = -1;

constexpr std::size_t Index(TextId control) {
    return static_cast<std::size_t>(control);
}
constexpr std::size_t Index(ImageId image) {
    return static_cast<std::size_t>(image);
}

} // namespace

void TablePicture::SetText(TextId control, const TableText& text) {
    texts_[Index(control)] = text.str();
}

void TablePicture::ShowCard(ImageId image, int picture) {
    pictures_[Index(image)] = picture;
}

void TablePicture::ClearPicture(ImageId image) {
    pictures_[Index(image)] = Cleared;
}

// ShowOn replays only seats 2..4.
void TablePicture::ShowSpriteCell(int seat, int cell) {
    spriteCells_[seat] = cell;
}

void TablePicture::MovePicture(ImageId image, int left, int top) {
    places_[Index(image)] = Place{left, top};
}

// Only controls that were told something are sent: texts first, then each image's picture before
// its place, then sprite cells, and the timer last.
void TablePicture::ShowOn(Table& table) const {
    for (int id = 1; id < TextIdCount; ++id)
        if (texts_[id]) table.SetText(static_cast<TextId>(id), *texts_[id]);
    for (int id = 1; id < ImageIdCount; ++id) {
        const auto image = static_cast<ImageId>(id);
        if (pictures_[id] == Cleared)
            table.ClearPicture(image);
        else if (pictures_[id])
            table.ShowCard(image, *pictures_[id]);
        if (places_[id]) table.MovePicture(image, places_[id]->Left, places_[id]->Top);
    }
    for (int seat = 2; seat <= 4; ++seat)
        if (spriteCells_[seat]) table.ShowSpriteCell(seat, *spriteCells_[seat]);
    if (animationTimer_) table.SetAnimationTimer(*animationTimer_);
}

} // namespace quorvane
