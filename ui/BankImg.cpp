/*
 * Cuts cells out of a sprite sheet that is drawn once, when the first cell is asked for.
 */
#include "BankImg.h"

#include <utility>

TBankImg::TBankImg(QWidget* parent) : TImage(parent, nullptr) {
    hide();
    resize(32, 32);
}

const QImage& TBankImg::GetCell(int Index) {
    if (drawSheet_) SetPicture(std::exchange(drawSheet_, nullptr)());
    const QImage& sheet = Picture();
    const int w = sheet.width() / FCols;
    const int h = sheet.height() / FLigns;
    // With 4 columns and 2 rows on a 128x64 sheet, cell 5 is the 32x32 square at (32, 32).
    cell_ = sheet.copy((Index % FCols) * w, (Index / FCols) * h, w, h);
    cell_.setDevicePixelRatio(sheet.devicePixelRatio());
    return cell_;
}
