/*
 * Checks the drawing of a small box glyph in three states, at a given point and centred in a cell.
 * Each test paints on a canvas of one plain colour and takes the bounding box of all changed
 * pixels as the place of the glyph. Expected places are mostly worked out from ProgressBoxSize.
 */
#include "gui/framework/progressbox.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QRgb kProgressBoxPaper = qRgb(10, 200, 30); // a colour no glyph has

QImage ProgressBoxCanvas()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(kProgressBoxPaper);
    return image;
}

// The bounding box of every pixel that is not the paper.
QRect ProgressBoxInk(const QImage& image)
{
    // Uniting with a null rectangle gives the other one, so the first changed pixel starts the
    // box. An untouched canvas returns null, which the tests read as nothing drawn.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kProgressBoxPaper)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage DrawnProgressBox(int state, int x = 5, int y = 7)
{
    QImage image = ProgressBoxCanvas();
    QPainter painter(&image);
    DrawProgressBox(painter, x, y, state);
    return image;
}

} // namespace

TEST(ProgressBox, CopiesTheGlyphWithoutItsLastColumnAndRow)
{
    const QSize size = ProgressBoxSize();
    ASSERT_GT(size.width(), 2);
    EXPECT_EQ(ProgressBoxInk(DrawnProgressBox(1)), QRect(5, 7, size.width() - 1, size.height() - 1));
}

TEST(ProgressBox, EachStateHasItsOwnGlyphAndOthersDrawNothing)
{
    const QImage checked = DrawnProgressBox(1);
    const QImage half = DrawnProgressBox(0);
    const QImage empty = DrawnProgressBox(-1);
    EXPECT_NE(checked, half);
    EXPECT_NE(checked, empty);
    EXPECT_NE(half, empty);
    EXPECT_TRUE(ProgressBoxInk(DrawnProgressBox(2)).isNull());
    EXPECT_TRUE(ProgressBoxInk(DrawnProgressBox(-2)).isNull());
}

TEST(ProgressBox, CentresInLargerCellsAndKeepsTheCornerOfSmallerOnes)
{
    const QSize size = ProgressBoxSize();
    // Right and Bottom belong to the cell, so a cell exactly w wide from 2 ends at 2 + w - 1.
    struct Case {
        const char* Name;
        unsigned Left, Top, Right, Bottom;
        QPoint Corner; // (-1, -1): nothing in sight
    };
    const unsigned w = unsigned(size.width());
    const unsigned h = unsigned(size.height());
    // The larger cell is w + 6 wide, which leaves 3 pixels on the left. The inverted cell from 9
    // to 3 has a width of -5, which as an unsigned number is 4294967291, and half of that lies far
    // off the canvas.
    const Case cases[] = {
        {"larger cell", 0, 0, w + 5, 19, QPoint(int(w + 6 - w) / 2, int(20 - h) / 2)},
        {"exact cell", 2, 3, 2 + w - 1, 3 + h - 1, QPoint(2, 3)},
        {"smaller cell", 4, 0, 6, 5, QPoint(4, 0)},
        {"zero-width cell", 9, 2, 8, 30, QPoint(9, 2 + int(29 - h) / 2)},
        // The unsigned size of a cell turned inside out wraps round: the glyph goes far away.
        {"inverted cell", 9, 9, 3, 3, QPoint(-1, -1)},
        {"inverted across", 30, 0, 3, 19, QPoint(-1, -1)},
        {"inverted down", 0, 30, 30, 3, QPoint(-1, -1)},
        {"inverted by two", 2, 0, 0, 19, QPoint(-1, -1)}, // lands just below the largest int
        {"one-pixel cell", 6, 6, 6, 6, QPoint(6, 6)},
    };
    for (const Case& c : cases) {
        QImage image = ProgressBoxCanvas();
        {
            // The painter must end before the image is read, hence the inner scope.
            QPainter painter(&image);
            DrawProgressBoxCentered(painter, c.Left, c.Top, c.Right, c.Bottom, -1);
        }
        const QRect ink = ProgressBoxInk(image);
        if (c.Corner == QPoint(-1, -1))
            EXPECT_TRUE(ink.isNull()) << c.Name;
        else
            EXPECT_EQ(ink.topLeft(), c.Corner) << c.Name;
    }
}

TEST(ProgressBox, ATwentyPixelRowPutsTheBoxThreeDown)
{
    QImage image = ProgressBoxCanvas();
    {
        QPainter painter(&image);
        // Rows 0 to 19 make a height of 20, and (20 - h) / 2 = 3 holds for a glyph 13 or 14 pixels
        // high.
        DrawProgressBoxCentered(painter, 0, 0, 30, 19, 1);
    }
    EXPECT_EQ(ProgressBoxInk(image).top(), 3);
}
