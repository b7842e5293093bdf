// The sprite bank: a hidden picture control holding a whole sprite sheet of Rows x Cols cells and
// handing out one cell at a time.
#pragma once

#include "Controls.h"

#include <functional>

class TBankImg : public TImage {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE SetRows)
    Q_PROPERTY(int Cols READ Cols WRITE SetCols)
public:
    explicit TBankImg(QWidget* parent);

    int Rows() const { return FLigns; }
    void SetRows(int rows) { FLigns = rows; }
    int Cols() const { return FCols; }
    void SetCols(int cols) { FCols = cols; }

    // The sheet is drawn by `drawSheet` when a cell is first asked for.
    void SetSheetSource(std::function<QImage()> drawSheet) { drawSheet_ = std::move(drawSheet); }

    // Cell Index (0-based, row by row) of the sheet. The picture stays the bank's own and is
    // overwritten by the next call: copy it at once.
    const QImage& GetCell(int Index);

private:
    int FLigns = 1;
    int FCols = 1;
    QImage cell_;
    std::function<QImage()> drawSheet_;
};
