#pragma once
// The grid lines of a classic list view in report style (GridLines), one drawing for both list
// views of the layer: lines in the button face's colour on the last pixel column of every
// column and on the last pixel line of every row, over the list's whole client area, so that
// below the last row they go on at the rows' pitch. A row is a pixel higher for its line; the
// lines are drawn over the rows, after their cells, so an owner-drawn cell does not hide them.

class QAbstractItemView;
class QHeaderView;
class QPainter;

namespace Vcl {

// The height a row grows by for its grid line.
inline constexpr int kListGridLine = 1;

// Draws the grid over the view's viewport. firstRow: the first row in view (-1 when none is);
// emptyPitch: the height of a row the list would show, spacing the lines when no row is in view.
void DrawListGridLines(QPainter& painter, const QAbstractItemView& view, const QHeaderView& columns, int firstRow,
                       int emptyPitch);

} // namespace Vcl
