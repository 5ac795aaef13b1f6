/*
 * Table-driven and plain GoogleTest checks for the number parsing and rounding helpers of
 * TSmartListViewCommons. Parsing depends on process-wide regional settings, so the tests that
 * parse put those settings into a known state first, while the rounding cases need no such setup.
 * Each parsing row goes through the text filter and then, still uncleaned, through the integer or
 * floating-point parser.
 */
#include "gui/framework/smartlistviewcommons.h"

#include "platform/os/regionalsettings.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* Typed;
    bool Integral;
    const char* Cleaned;
    double Parsed;
};

class SmartListParsing : public ::testing::TestWithParam<FilterCase> {
protected:
    void SetUp() override { Platform::ResetRegionalSettings(); } // decimal ","
    void TearDown() override { Platform::ResetRegionalSettings(); }
};

TEST_P(SmartListParsing, CleansAndParsesWithTheRegionalComma)
{
    // The parsers below receive c.Typed rather than the filtered text, so they must cope with raw
    // input themselves.
    const FilterCase& c = GetParam();
    QByteArray text = QByteArray(c.Typed);
    EXPECT_EQ(TSmartListViewCommons::FilterNumberString(text, c.Integral), QByteArray(c.Cleaned));
    EXPECT_EQ(text, QByteArray(c.Cleaned)); // cleaned in place too
    if (c.Integral)
        EXPECT_EQ(TSmartListViewCommons::StrToIntEx(c.Typed), int(c.Parsed));
    else
        EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx(c.Typed), c.Parsed);
}

// Only the first separator survives, so "12,3,4" becomes "12,34", and a point is dropped like a
// letter, so "1.5" becomes "15". Integral rows drop the comma too and keep a minus only in front.
// Text without digits parses as 0, as does 99999999999, which does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Table, SmartListParsing,
                         ::testing::Values(FilterCase{"1 234,50 z\xb3", false, "1234,50", 1234.5},
                                           FilterCase{"1.5", false, "15", 15}, FilterCase{"12,3,4", false, "12,34", 12.34},
                                           FilterCase{"7,9", true, "79", 79}, FilterCase{"-12", true, "-12", -12},
                                           FilterCase{"12-", true, "12", 12}, FilterCase{"--5", true, "-5", -5},
                                           FilterCase{"abc", true, "0", 0}, FilterCase{"-", true, "-", 0},
                                           FilterCase{"99999999999", true, "99999999999", 0},
                                           FilterCase{",", false, ",", 0}, FilterCase{"+1e5", false, "15", 15}));

// A plain TEST does not run the fixture's SetUp and TearDown, so the body must reset the shared
// settings itself.
TEST(SmartListParsing, ReadsTheSeparatorOnEveryCall)
{
    Platform::RegionalSettings point = Platform::RegionalSettings::Polish();
    point.DecimalSeparator = u'.';
    Platform::SetRegionalSettings(point);
    EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx("12,5"), 125);
    Platform::ResetRegionalSettings();
    EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx("12,5"), 12.5);
}

TEST(SmartListParsing, ReadsCurrencyExactly)
{
    Platform::ResetRegionalSettings();
    // Val counts ten-thousandths: 1234,5678 gives 12345678 and -0,01 gives -100.
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx("1 234,5678").Val, 12345678);
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx("-0,01").Val, -100);
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx("x").Val, 0);
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx("99999999999999999999").Val, 0); // beyond the money type
}

struct ApproxCase {
    double Value;
    int Decimals;
    double Expected;
};

class SmartListApprox : public ::testing::TestWithParam<ApproxCase> {};

TEST_P(SmartListApprox, RoundsHalfAwayFromZero)
{
    const ApproxCase& c = GetParam();
    EXPECT_DOUBLE_EQ(TSmartListViewCommons::Approx(c.Value, c.Decimals), c.Expected);
}

// 2.125 is exact in binary, so it is a true tie. Negative Decimals return the value unchanged.
INSTANTIATE_TEST_SUITE_P(Table, SmartListApprox,
                         ::testing::Values(ApproxCase{2.125, 2, 2.13}, ApproxCase{-2.125, 2, -2.13},
                                           ApproxCase{2.5, 0, 3}, ApproxCase{-2.5, 0, -3},
                                           ApproxCase{12.3456, -1, 12.3456}, ApproxCase{-7.77, -5, -7.77},
                                           // Past the old 32-bit step: 21,474,836.48 and far beyond.
                                           ApproxCase{21474836.48, 2, 21474836.48},
                                           ApproxCase{123456789.125, 2, 123456789.13},
                                           ApproxCase{-98765432109.994, 2, -98765432109.99}));

} // namespace
