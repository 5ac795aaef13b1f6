#pragma once
// The tri-state check-box glyphs that progress lists and result grids paint in front of a row:
// ticked (1), half-ticked (0) and empty (-1). The three pictures are program resources,
// loaded at the first drawing and kept for the rest of the run.
#include "platform/os/exception.h"

#include <QSize>

class QPainter;

// A glyph resource of the program that cannot be loaded.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The glyph size, always that of the ticked glyph, whatever state is drawn. Raises
// EResNotFound when the glyph cannot be loaded.
QSize ProgressBoxSize();

// Copies the state's glyph with its top-left corner at x, y, leaving out the glyph's last
// column and last row. Any state but -1, 0 and 1 draws nothing.
void DrawProgressBox(QPainter& canvas, int x, int y, int state);

// Centres the glyph in the cell left..right, top..bottom (inclusive) where the cell is larger
// than the glyph; a smaller cell keeps its top-left corner.
void DrawProgressBoxCentered(QPainter& canvas, unsigned left, unsigned top, unsigned right, unsigned bottom,
                             int state);
