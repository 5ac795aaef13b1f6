// The conversion of design sizes to the screen, as the classic forms scale their controls.
#include "platform/vcl/screenmetrics.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

// A result that cannot be given is -1, for a quotient outside int as for a zero denominator, so -1
// alone does not tell failure from a true quotient of -1.
TEST(MulDivTest, RoundsTheWholeProductsQuotientToTheNearestHalvesAwayFromZero)
{
    // kMax * kMax needs about 62 bits, so its row passes only if the product is formed wider than
    // a 32-bit int.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int number, numerator, denominator, result;
    } cases[] = {
        {1182, 96, 120, 946},  // 945.6
        {57, 96, 120, 46},     // 45.6
        {581, 96, 120, 465},   // 464.8
        {1066, 96, 120, 853},  // 852.8
        {808, 96, 120, 646},   // 646.4
        {3, 1, 2, 2},          // 1.5
        {-3, 1, 2, -2},        // -1.5
        {3, 1, -2, -2},        // -1.5, the sign from the denominator
        {-5, -1, 2, 3},        // 2.5
        {7, 1, 3, 2},          // 2.33
        {8, 1, 3, 3},          // 2.67
        {kMax, kMax, kMax, kMax}, // the product is taken whole
        {kMax, 2, 1, -1},      // no int holds the result
        {1, 1, 0, -1},         // no denominator
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vcl::MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

class ScaleFrom120PpiTest : public ::testing::Test {
protected:
    // The pixels per inch are set through a free function and outlive a test, so 0 is put back
    // after each one.
    void TearDown() override { Vcl::SetScreenPixelsPerInch(0); }
};

TEST_F(ScaleFrom120PpiTest, DesignSizesGoToTheNearestPixelAndRunTimeDivisionsDown)
{
    const struct {
        int ppi;
        // The first three are rounded, the last two cut: at 96, 27 gives 21.6 and becomes 22,
        // while 917 gives 733.6 and becomes 733.
        int window, panel, button, tipWidth, row;
    } cases[] = {
        {120, 1182, 57, 27, 917, 33},
        {96, 946, 46, 22, 733, 26},
        {144, 1418, 68, 32, 1100, 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppi);
        Vcl::SetScreenPixelsPerInch(c.ppi);
        EXPECT_EQ(Vcl::ScaleFrom120Ppi(1182), c.window);
        EXPECT_EQ(Vcl::ScaleFrom120Ppi(57), c.panel);
        EXPECT_EQ(Vcl::ScaleFrom120Ppi(27), c.button);
        EXPECT_EQ(Vcl::ScaleFrom120PpiTruncated(917), c.tipWidth);
        EXPECT_EQ(Vcl::ScaleFrom120PpiTruncated(33), c.row);
    }
}

} // namespace
