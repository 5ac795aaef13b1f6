/*
 * Checks the geometry library on small figures worked out by hand, from fitting a page into a view
 * to turning points and rectangles. Most functions take their shapes by pointer, and fitting,
 * normalizing and rotating a point change them in place, so the tests keep a copy wherever the
 * original is needed afterwards. Coordinates are whole numbers with y growing downwards, and
 * angles are in degrees, counter-clockwise on the screen.
 */
#include "foundation/polyformlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

using namespace Polyformlib;

namespace {

class PolyformLib : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes first because the library's path on the next line is taken from the program
        // folder.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        InitPolyformLib(Platform::ProgramFile(QStringLiteral("polyform.dll")));
    }
};

TEST_F(PolyformLib, RectWidthAndHeight)
{
    // Right and bottom are exclusive: the width is 110 - 10 = 100, with no 1 added.
    const RECT r{10, 20, 110, 70};
    EXPECT_EQ(Polyform_RectWidth(&r), 100);
    EXPECT_EQ(Polyform_RectHeight(&r), 50);
}

TEST_F(PolyformLib, FitsARectangleIntoAnAreaKeepingItsProportions)
{
    struct Case {
        const char* name;
        std::uint32_t areaW, areaH;
        RECT rect;
        bool center;
        RECT expected;
    };
    // In the first case 2100 * 400 / 2970 = 282.8 gives a width of 283, and the spare (600 - 283)
    // / 2 = 158.5 is cut to 158, so the right edge is 441. In the third, 100 x 50 grows tenfold to
    // 1000 x 500 and sits 250 down; the rectangle's own offset of 5 is dropped.
    const Case cases[] = {
        // A page of 2100 x 2970 in a 600 x 400 view: height rules.
        {"shrinks, centred", 600, 400, {0, 0, 2100, 2970}, true, {158, 0, 441, 400}},
        {"shrinks, at top left", 600, 400, {0, 0, 2100, 2970}, false, {0, 0, 283, 400}},
        {"grows to the width", 1000, 1000, {5, 5, 105, 55}, true, {0, 250, 1000, 750}},
        {"same proportions", 200, 100, {0, 0, 20, 10}, false, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        RECT r = c.rect;
        Polyform_FitRectangleIntoArea(c.areaW, c.areaH, &r, c.center);
        EXPECT_EQ(r.left, c.expected.left) << c.name;
        EXPECT_EQ(r.top, c.expected.top) << c.name;
        EXPECT_EQ(r.right, c.expected.right) << c.name;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
    }
}

TEST_F(PolyformLib, PreviewScaleFromTheFittedPage)
{
    // The preview's fit: the page rectangle (0, 0, width - 1, height - 1) fitted, scale = fitted
    // width / page width.
    const int pageW = 1240, pageH = 1754;
    RECT r{0, 0, pageW - 1, pageH - 1};
    Polyform_FitRectangleIntoArea(800, 600, &r, true);
    const double scale = double(Polyform_RectWidth(&r)) / pageW;
    // The fit works on 1239 x 1753, so the width becomes about 424 and the scale 424 / 1240 =
    // 0.3419, against 600 / 1753 = 0.3423. The tolerance covers the rounding to whole pixels and
    // the missing 1.
    EXPECT_NEAR(scale, 600.0 / (pageH - 1), 0.002);
    EXPECT_LE(Polyform_RectHeight(&r), 600);
}

TEST_F(PolyformLib, NormalizesASetToItsTotalExactly)
{
    // These add up to about 1.04, so each has to shrink a little: 0.06 becomes about 0.0577.
    std::vector<double> widths = {0.06, 0.07, 0.07, 0.125, 0.145, 0.09, 0.065, 0.065, 0.065, 0.04, 0.065, 0.065, 0.065, 0.05};
    const std::vector<double> before = widths;
    Polyform_NormalizeDoublePrecisionSet(widths.data(), static_cast<std::uint32_t>(widths.size()), 1.0);
    // Compared exactly on purpose: plain division can leave the sum off by a last bit. Any
    // correction for that must stay within the 1e-12 allowed to each value below.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0.0), 1.0);
    const double sumBefore = std::accumulate(before.begin(), before.end(), 0.0);
    for (std::size_t i = 0; i < widths.size(); ++i)
        EXPECT_NEAR(widths[i], before[i] / sumBefore, 1e-12) << i;

    // With a sum of zero there are no proportions to keep, so the total is shared out evenly.
    std::vector<double> zeros = {0, 0, 0, 0};
    Polyform_NormalizeDoublePrecisionSet(zeros.data(), 4, 1.0);
    EXPECT_EQ(zeros, std::vector<double>({0.25, 0.25, 0.25, 0.25}));
    Polyform_NormalizeDoublePrecisionSet(nullptr, 0, 1.0);  // nothing to do, no crash
}

TEST_F(PolyformLib, PlainGeometry)
{
    const TLine line{{0, 0}, {3, -4}};
    EXPECT_DOUBLE_EQ(Polyform_LineLength(&line), 5.0);
    const TLine up{{0, 0}, {0, -10}};
    EXPECT_DOUBLE_EQ(Polyform_LineAngle(&up), 90.0);
    TPoint p{10, 0};
    const TPoint origin{0, 0};
    Polyform_RotatePoint(&p, &origin, 90);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, -10);  // counter-clockwise on the screen: upwards
    // Far-apart coordinates: their difference does not fit an int.
    TPoint far{2000000000, 0};
    // The distance is 4,000,000,000, above the int limit of 2,147,483,647. A turn by 0 must still
    // bring the point back unchanged.
    const TPoint farCentre{-2000000000, 0};
    Polyform_RotatePoint(&far, &farCentre, 0);
    EXPECT_EQ(far.x, 2000000000);
    const RECT r{0, 0, 10, 20};
    TRotRect rot;
    // The turn is about the middle, (5, 10), so the 10 x 20 rectangle then spans x -5 to 15 and y
    // 5 to 15. The middle stays inside, and the area stays 200.
    Polyform_RotateRectByMidPoint(&r, 90, &rot);
    RECT bounds;
    Polyform_RotableToRect(&rot, &bounds);
    EXPECT_EQ(Polyform_RectWidth(&bounds), 20);
    EXPECT_EQ(Polyform_RectHeight(&bounds), 10);
    EXPECT_DOUBLE_EQ(Polyform_RotRectArea(&rot), 200.0);
    const TPoint inside{5, 10}, outside{50, 10};
    EXPECT_TRUE(Polyform_PtInRotRect(&rot, &inside));
    EXPECT_FALSE(Polyform_PtInRotRect(&rot, &outside));
    EXPECT_EQ(Polyform_RectArea(&r), 200u);
    EXPECT_NEAR(Polyform_RadToDeg(Polyform_DegToRad(33.0)), 33.0, 1e-12);
}

} // namespace
