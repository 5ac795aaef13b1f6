#pragma once
// The areas of a window's picture that nothing painted: pure black (what an X server shows of a
// window part nobody drew, and what a widget left black draws) or fully transparent (what a grab
// holds where no widget painted). Black text, lines and borders are a few pixels thick; a block
// of `side` x `side` pixels of such colour is an area, never a glyph.
#include <QList>
#include <QRect>

#include <vector>

class QImage;

namespace Testing {

// The bounding rectangles of the connected blocks made of squares of `side` x `side` unpainted
// pixels, in the order their first pixels come line by line.
QList<QRect> BlackAreas(const QImage& picture, int side = 12);

// The bounding rectangles, in cells, of the groups of marked cells of a grid (`marks` non-zero,
// `columns` cells a line, line by line), cells joined where they touch side by side, in the
// order their first cells come.
QList<QRect> MarkedGroups(const std::vector<char>& marks, int columns);

} // namespace Testing
