/*
 * Finds the blocks of a picture that look unpainted, without testing each square pixel by pixel.
 * BlackAreas sums the unpainted pixels, marks each position where a full square of them begins,
 * and spreads those marks back over the pixels the squares cover. MarkedGroups then gathers the
 * covered pixels into rectangles; it knows nothing of pictures and works on any grid of marks.
 */
#include "platform/testing/blackareas.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace Testing {
namespace {

// Summed counts over a grid of 0 and 1: the count in any rectangle in four look-ups.
class TSummedGrid {
public:
    // One more column and row than the grid has: they stay 0, so a rectangle starting at column or
    // row 0 needs no special case.
    TSummedGrid(int width, int height) : FWidth(width), FSums(size_t(width + 1) * (height + 1), 0) {}
    // Rows must be set from the top down, since each adds its running count to the sums of the row
    // above.
    void SetRow(int y, const std::vector<char>& cells)
    {
        int row = 0;
        for (int x = 0; x < FWidth; ++x) {
            row += cells[size_t(x)];
            At(x + 1, y + 1) = At(x + 1, y) + row;
        }
    }
    // The count in the columns [left, right) of the rows [top, bottom).
    int Count(int left, int top, int right, int bottom) const
    {
        // The strips left of and above the rectangle are taken away; the corner they share went
        // twice, so it is added back once.
        return At(right, bottom) - At(left, bottom) - At(right, top) + At(left, top);
    }

private:
    int& At(int x, int y) { return FSums[size_t(y) * (FWidth + 1) + x]; }
    int At(int x, int y) const { return FSums[size_t(y) * (FWidth + 1) + x]; }
    int FWidth;
    std::vector<int> FSums;
};

bool Unpainted(QRgb p)
{
    // Near-black counts too: (8,8,8) is unpainted, (9,0,0) is not.
    return qAlpha(p) == 0 || (qRed(p) <= 8 && qGreen(p) <= 8 && qBlue(p) <= 8);
}

} // namespace

QList<QRect> BlackAreas(const QImage& picture, int side)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    if (w < side || h < side)
        return {};
    TSummedGrid unpainted(w, h);
    std::vector<char> cells(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            cells[size_t(x)] = Unpainted(line[x]) ? 1 : 0;
        unpainted.SetRow(y, cells);
    }
    // The squares wholly unpainted, each marked at its top left pixel.
    TSummedGrid squares(w, h);
    for (int y = 0; y < h; ++y) {
        // The bounds are tested first, because Count would read past the sums for a square
        // reaching over the edge.
        for (int x = 0; x < w; ++x)
            cells[size_t(x)] = x + side <= w && y + side <= h &&
                                       unpainted.Count(x, y, x + side, y + side) == side * side
                                   ? 1
                                   : 0;
        squares.SetRow(y, cells);
    }
    // A pixel belongs to an area when a marked square covers it: one marked at most `side` - 1
    // pixels up and left of it.
    std::vector<char> covered(size_t(w) * h, 0);
    // With `side` 12, pixel (20,5) is covered if a square is marked in columns 9 to 20 and rows 0
    // to 5.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            covered[size_t(y) * w + x] =
                squares.Count(std::max(0, x - side + 1), std::max(0, y - side + 1), x + 1, y + 1) > 0 ? 1 : 0;
    return MarkedGroups(covered, w);
}

QList<QRect> MarkedGroups(const std::vector<char>& marks, int columns)
{
    const int count = int(marks.size());
    std::vector<char> seen(marks.size(), 0);
    std::vector<int> stack;
    QList<QRect> groups;
    for (int start = 0; start < count; ++start) {
        if (!marks[size_t(start)] || seen[size_t(start)])
            continue;
        // The start values lie outside the grid, so the group's first cell replaces all four.
        int left = columns, top = count, right = -1, bottom = -1;
        seen[size_t(start)] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int x = cell % columns;
            const int y = cell / columns;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                // Without the test on nx, the right neighbour of a line's last cell would be the
                // first cell of the next line.
                const int n = ny * columns + nx;
                if (nx >= 0 && nx < columns && ny >= 0 && n < count && marks[size_t(n)] && !seen[size_t(n)]) {
                    // Marked when pushed, not when popped, so no cell enters the stack twice.
                    seen[size_t(n)] = 1;
                    stack.push_back(n);
                }
            }
        }
        groups << QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return groups;
}

} // namespace Testing
