/*
 * Checks that SmartListCellText::Draw paints the same pixels as QPainter::drawText given text
 * already elided on the right. A table of cell texts feeds one parameterised test, which crosses
 * each row with three fonts, two layout directions and five widths, 30 comparisons a row. Both
 * ways of drawing go through the same image helper, so a difference can come only from the drawing
 * call. Fonts and metrics need a live QApplication before the test body runs.
 */
#include "gui/framework/smartlistcelltext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct CellTextCase {
    // Also the suffix of the test name, so it must be non-null, unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    QString Text;
    Qt::Alignment Horizontal;
    int Height;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the
// parameter as raw bytes.
void PrintTo(const CellTextCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The cell text drawn one way into an image of its own.
// The cell text drawn one way into an image of its own.
template <class DrawText>
QImage CellTextImage(const QFont& font, Qt::LayoutDirection direction, const QRect& rect, DrawText draw)
{
    // Leaves 11 pixels beyond the rectangle's right and bottom edges, so paint that spills out of
    // the cell is compared too.
    QImage image(rect.right() + 12, rect.bottom() + 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 120));
    draw(painter);
    return image;
}

class SmartListCellTextDraws : public ::testing::TestWithParam<CellTextCase> {};

TEST_P(SmartListCellTextDraws, AsThePainterDrawsTheElidedText)
{
    const CellTextCase& c = GetParam();
    QFont bold = QApplication::font();
    bold.setPointSizeF(10.5);
    bold.setBold(true);
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(8);
    for (const QFont& font : {QApplication::font(), bold, small}) {
        // A widget's painter goes left to right; another follows the text.
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::LayoutDirectionAuto}) {
            const int natural = QFontMetrics(font).horizontalAdvance(c.Text);
            // Wide, exactly as wide as the text, a pixel short of it and much too narrow.
            for (int width : {natural + 40, natural, natural - 1, natural / 2, 3}) {
                SCOPED_TRACE(testing::Message() << font.toString().toStdString() << " direction " << int(direction)
                                                << " width " << width);
                // Empty text has a natural width of 0, so the widths 0 and -1 are raised to 1 to
                // keep the rectangle valid.
                const QRect rect(5, 3, std::max(width, 1), c.Height);
                // Draw is given only the horizontal part, so to match it must centre vertically
                // and keep to one line by itself.
                const int flags = int(c.Horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
                const QImage expected = CellTextImage(font, direction, rect, [&](QPainter& painter) {
                    painter.drawText(rect, flags,
                                     painter.fontMetrics().elidedText(c.Text, Qt::ElideRight, rect.width()));
                });
                const QImage drawn = CellTextImage(font, direction, rect, [&](QPainter& painter) {
                    SmartListCellText::Draw(painter, rect, c.Horizontal, c.Text);
                });
                // Compares pixels and carries on after a mismatch, so one run reports each failing
                // combination with its trace.
                EXPECT_EQ(drawn, expected);
            }
        }
    }
}

// Heights 22 and 23 change how the spare space halves when centring. The flags lack
// Qt::TextShowMnemonic, so the ampersand must appear as itself.
INSTANTIATE_TEST_SUITE_P(
    Table, SmartListCellTextDraws,
    ::testing::Values(CellTextCase{"Name", QStringLiteral("Pozycja 123456"), Qt::AlignLeft, 22},
                      CellTextCase{"Polish", QStringLiteral("Żółta łódź z żaglem"), Qt::AlignLeft, 22},
                      CellTextCase{"Amount", QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("234,50"),
                                   Qt::AlignRight, 22},
                      CellTextCase{"Centred", QStringLiteral("TAK"), Qt::AlignHCenter, 22},
                      CellTextCase{"CentredOddHeight", QStringLiteral("05.03.2026"), Qt::AlignHCenter, 23},
                      CellTextCase{"TallerThanTheRow", QStringLiteral("Uwagi 17"), Qt::AlignLeft, 9},
                      CellTextCase{"RightTallerThanTheRow", QStringLiteral("-17,00"), Qt::AlignRight, 8},
                      CellTextCase{"OneCharacter", QStringLiteral("W"), Qt::AlignRight, 22},
                      CellTextCase{"Ampersand", QStringLiteral("Kowalski & syn"), Qt::AlignLeft, 22},
                      CellTextCase{"SpacesAtTheEnds", QStringLiteral("  wcięcie  "), Qt::AlignRight, 22},
                      CellTextCase{"Tab", QStringLiteral("a\tb"), Qt::AlignLeft, 22},
                      CellTextCase{"Hebrew", QStringLiteral("שלום 12"), Qt::AlignLeft, 22},
                      CellTextCase{"Empty", QString(), Qt::AlignLeft, 22}),
    [](const ::testing::TestParamInfo<CellTextCase>& info) { return std::string(info.param.Name); });

} // namespace
