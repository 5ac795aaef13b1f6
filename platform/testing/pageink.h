#pragma once
// Where the text of a printed table stands in its cells, read from a drawn page: the cells of one
// column between its horizontal grid lines, and the rows of ink inside each.
#include <QImage>
#include <QRect>

#include <vector>

namespace Testing {

// One cell of a column, from the row below one grid line to the row above the next; its ink
// rows, -1 when it holds no ink.
struct TPageCell {
    int Top = 0, Bottom = 0;
    int InkTop = -1, InkBottom = -1;

    bool HasInk() const { return InkTop >= 0; }
    double Middle() const { return (Top + Bottom) / 2.0; }
    double InkMiddle() const { return (InkTop + InkBottom) / 2.0; }
};

// The cells of the column from x `left` to x `right` (inside its vertical lines) of a page drawn
// in grey, top to bottom. A grid line is a row of pixels dark across the whole column, which a
// text never is; the room above the first line and below the last is no cell.
inline std::vector<TPageCell> PageColumnCells(const QImage& page, int left, int right)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const int width = right - left + 1;
    auto darkIn = [&](int y, int threshold) {
        int count = 0;
        const uchar* line = grey.constScanLine(y);
        for (int x = left; x <= right; ++x)
            count += line[x] < threshold ? 1 : 0;
        return count;
    };
    std::vector<TPageCell> cells;
    int lastLine = -1; // the last row of the line above the cell being read
    for (int y = 0; y < grey.height(); ++y) {
        if (darkIn(y, 200) < width * 9 / 10)
            continue;
        if (lastLine >= 0 && y > lastLine + 1) {
            TPageCell cell;
            cell.Top = lastLine + 1;
            cell.Bottom = y - 1;
            for (int row = cell.Top; row <= cell.Bottom; ++row)
                if (darkIn(row, 128) > 0) {
                    if (cell.InkTop < 0)
                        cell.InkTop = row;
                    cell.InkBottom = row;
                }
            cells.push_back(cell);
        }
        lastLine = y;
    }
    return cells;
}

} // namespace Testing
