/*
 * Checks what XML schema values make of texts and typed values: which they store, correct or
 * refuse, and what text they write afterwards. Most tests walk a table: a row makes a fresh value,
 * sets its limits, feeds it through SetTextOf or SetValueOf, then compares the outcome and the
 * text. A refused input must leave the earlier text, so that text is known or read beforehand.
 * Values made through a TTestStructure have their reports collected instead of thrown. The last
 * tests hold the number-writing functions to a separate rounding done on decimal digits.
 */
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdexceptions.h"
#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdtext.h"

#include "foundation/numbers.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

#include <charconv>
#include <cmath>
#include <vector>

using Xsd::TMultiVar;

namespace XsdSimpleTypesTest {
namespace {

// Upper limits for the pseudo-random amounts, taken in turn to cover short and long numbers. The
// largest, 10 to the 18, still fits a signed 64-bit integer with either sign.
const quint64 KXsdTextRandomLimits[] = {1000, 100000000, 100000000000000ull, 1000000000000000000ull};

// Stored means only that neither exception came; the value may still have been rounded or moved
// onto a bound.
enum class Outcome { Stored, Invalid, OutOfRange };

// Sets a text and says what became of it; `written` receives the value's text afterwards.
Outcome SetTextOf(TXsdValue& value, const QString& text, QString* written = nullptr)
{
    Outcome outcome = Outcome::Stored;
    try {
        value.SetText(text);
    } catch (const EXsdInvalidValueFormat&) {
        // Only the two schema exceptions become outcomes. Any other exception leaves the helper
        // and fails the test.
        outcome = Outcome::Invalid;
    } catch (const EXsdValueOutOfRange&) {
        outcome = Outcome::OutOfRange;
    }
    // The text is read after a refusal too, which lets the caller see that the refused input
    // changed nothing.
    if (written)
        *written = value.GetText();
    return outcome;
}

// The counterpart of SetTextOf for typed values. The two are kept apart because the ways differ: a
// decimal's total digits are checked for a text but not for a number.
Outcome SetValueOf(TXsdValue& value, const TMultiVar& v, QString* written = nullptr)
{
    Outcome outcome = Outcome::Stored;
    try {
        value.SetValue(v);
    } catch (const EXsdInvalidValueFormat&) {
        outcome = Outcome::Invalid;
    } catch (const EXsdValueOutOfRange&) {
        outcome = Outcome::OutOfRange;
    }
    if (written)
        *written = value.GetText();
    return outcome;
}

TEST(XsdDecimal, TextsAgainstDigitFacets)
{
    struct Case {
        const char* name;
        // A limit of -1 means the facet is not set. The total counts the zero before the point, so
        // 0.55 has three digits and fails a total of 2, while the trailing zeros of 100.00 do not
        // count and it passes a total of 3.
        int total, fraction;
        bool autoCorrect;
        const char* text;
        Outcome outcome;
        // Null for a refused text; the row then expects the text the value had before.
        const char* written; // for stored texts
    } cases[] = {
        {"rounds to fraction digits", -1, 2, true, "12.345", Outcome::Stored, "12.35"},
        {"rounds half away from zero", -1, 2, true, "-12.345", Outcome::Stored, "-12.35"},
        {"too many fraction digits", -1, 2, false, "12.345", Outcome::Invalid, nullptr},
        {"six digits over five", 5, 2, true, "1234.56", Outcome::Invalid, nullptr},
        {"five digits", 5, 2, true, "123.45", Outcome::Stored, "123.45"},
        {"zero before the point counts", 2, -1, true, "0.55", Outcome::Invalid, nullptr},
        {"no facets", -1, -1, true, "3.14159", Outcome::Stored, "3.14159"},
        {"writes fixed decimals", -1, 2, true, "7", Outcome::Stored, "7.00"},
        {"leading plus and spaces", -1, 2, true, " +1.5 ", Outcome::Stored, "1.50"},
        {"comma is no point", -1, -1, true, "12,5", Outcome::Stored, "125"},
        {"blank inside the integer part", -1, 2, true, "1 234.00", Outcome::Stored, "1234.00"},
        {"letters read as 0", -1, 2, true, "abc", Outcome::Stored, "0.00"},
        {"empty read as 0", -1, 2, true, "", Outcome::Stored, "0.00"},
        {"exponent", -1, -1, true, "1e5", Outcome::Stored, "100000"},
        {"negative exponent", -1, 4, true, "-25E-3", Outcome::Stored, "-0.0250"},
        {"sixteen-digit amount written to fifteen significant digits", 16, 2, true, "12345678901234.56",
         Outcome::Stored, "12345678901234.60"},
        {"seventeen digits counted as their fifteen significant ones", 16, 2, true, "123456789012345.67",
         Outcome::Stored, "123456789012346.00"},
        // More digits than a number carries would be shown rounded, one digit longer than allowed.
        {"shown longer than read", 26, -1, false, "99999999999999998999222992", Outcome::Invalid, nullptr},
        {"fifteen digits shown as read", 15, -1, false, "999999999999999", Outcome::Stored, "999999999999999"},
        {"trailing zeros of the fraction count for nothing", 3, 2, true, "100.00", Outcome::Stored, "100.00"},
    };
    for (const Case& c : cases) {
        TXsdDecimal value(nullptr);
        value.FTotalDigits = c.total;
        value.FFractionDigits = c.fraction;
        value.FAutoCorrect = c.autoCorrect;
        // A known value goes in after the facets are set, since they shape its text: 42 is written
        // as 42.00 with two fraction digits and as 42 without them.
        value.SetValue(TMultiVar(42.0));
        const QString before = value.GetText();
        QString written;
        EXPECT_EQ(SetTextOf(value, QString::fromUtf8(c.text), &written), c.outcome) << c.name;
        EXPECT_EQ(written, c.written ? QString::fromUtf8(c.written) : before) << c.name;
    }
}

TEST(XsdDecimal, ReportsAsTheHandlerSeesThem)
{
    // A text too long for the total digits is one report; without auto-correct a text with
    // too many fraction digits is reported twice, by the reading and by the storing, and is
    // then stored as it stands.
    struct Case {
        const char* name;
        int total, fraction;
        bool autoCorrect;
        const char* text;
        // The texts reported, in order and with repeats. With a total of 4 and two fraction
        // digits, 12.345 appears three times: once for its five digits and twice for its fraction.
        QStringList rejected;
        const char* written;
    } cases[] = {
        {"six digits over five", 5, 2, true, "1234.56", {QStringLiteral("1234.56")}, "1234.56"},
        {"fraction without auto-correct", -1, 2, false, "12.345",
         {QStringLiteral("12.345"), QStringLiteral("12.345")}, "12.35"},
        {"both facets without auto-correct", 4, 2, false, "12.345",
         {QStringLiteral("12.345"), QStringLiteral("12.345"), QStringLiteral("12.345")}, "12.35"},
        {"within both", 5, 2, true, "123.45", {}, "123.45"},
    };
    for (const Case& c : cases) {
        TTestStructure binding;
        // Collecting has to be on before the text is set, because no handler here would catch a
        // thrown refusal.
        binding.CollectRejections();
        // The cast is unchecked and relies on type 3 being the decimal; another number here would
        // make it undefined behaviour.
        auto* value = static_cast<TXsdDecimal*>(binding.NewValue(3));
        value->FTotalDigits = c.total;
        value->FFractionDigits = c.fraction;
        value->FAutoCorrect = c.autoCorrect;
        value->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(binding.Rejected, c.rejected) << c.name;
        // The last digit is rounded in the writing, so 12.345 reads 12.35 even after its fraction
        // was reported.
        EXPECT_EQ(value->GetText(), QString::fromUtf8(c.written)) << c.name;
    }
}

TEST(XsdDecimal, ValuesSkipTheTotalDigitsButNotTheBounds)
{
    TXsdDecimal value(nullptr);
    value.FTotalDigits = 5;
    value.FFractionDigits = 2;
    QString written;
    // 1234.56 has six digits against a total of 5. As a text it is refused, but as a number it is
    // stored.
    EXPECT_EQ(SetValueOf(value, TMultiVar(1234.56), &written), Outcome::Stored);
    EXPECT_EQ(written, QStringLiteral("1234.56"));
    // The argument is a set of bits: 1 turns on the lower bound, 2 the upper, and 3 both.
    value.SetBounds(3);
    value.SetMinValue(0.0);
    value.SetMaxValue(100.0);
    // With auto-correct on, 150 is moved onto the upper bound of 100 instead of being refused.
    EXPECT_EQ(SetValueOf(value, TMultiVar(150.0), &written), Outcome::Stored);
    EXPECT_EQ(written, QStringLiteral("100.00"));
    // From here a value outside the bounds is refused, and so is an amount with more decimals than
    // allowed.
    value.FAutoCorrect = false;
    EXPECT_EQ(SetValueOf(value, TMultiVar(-1.0)), Outcome::OutOfRange);
    EXPECT_EQ(SetValueOf(value, TMultiVar::FromCurrencyRaw(123456)), Outcome::Invalid); // 12.3456
    // The raw 123400 is 12.3400; its trailing zeros do not count as fraction digits, so it passes
    // where 12.3456 did not.
    EXPECT_EQ(SetValueOf(value, TMultiVar::FromCurrencyRaw(123400), &written), Outcome::Stored);
    EXPECT_EQ(written, QStringLiteral("12.34"));
}

TEST(XsdNumericalBase, BoundsNotSetByATypeAreZeroForNumbersAndNoneForDates)
{
    struct Case {
        const char* name;
        int type; // 3 decimal, 4 date, 6 integer
        // Only the bits are set and no bound is ever given. A number is then held to 0, while the
        // date 43524 passes with both bits on.
        quint8 bounds;
        bool autoCorrect;
        TMultiVar given;
        Outcome outcome;
        const char* written; // for stored values
    } cases[] = {
        {"decimal below 0.0 moved onto it", 3, 1, true, TMultiVar(-1.5), Outcome::Stored, "0"},
        {"decimal above 0.0 moved onto it", 3, 2, true, TMultiVar(1.5), Outcome::Stored, "0"},
        {"decimal above 0.0 reported", 3, 3, false, TMultiVar(0.25), Outcome::OutOfRange, nullptr},
        {"decimal at 0.0", 3, 3, false, TMultiVar(0.0), Outcome::Stored, "0"},
        {"integer below 0", 6, 1, false, TMultiVar::FromInt64(-1), Outcome::OutOfRange, nullptr},
        {"integer above 0", 6, 2, false, TMultiVar::FromInt64(5), Outcome::OutOfRange, nullptr},
        {"integer at 0", 6, 3, false, TMultiVar::FromInt64(0), Outcome::Stored, "0"},
        {"date without bounds", 4, 3, false, TMultiVar::FromDateTime(43524), Outcome::Stored, "2019-02-28"},
    };
    for (const Case& c : cases) {
        TXsdValueFactory factory;
        // The factory hands over a raw pointer that the unique_ptr deletes. With no structure
        // given, refusals arrive as exceptions, which SetValueOf turns into outcomes.
        std::unique_ptr<TXsdValue> made(factory.CreateValue(c.type, nullptr));
        // Casting to a reference throws if the type number makes something that is not numerical,
        // so a wrong row cannot pass unnoticed.
        auto& value = dynamic_cast<TXsdNumericalBase&>(*made);
        value.FAutoCorrect = c.autoCorrect;
        value.SetBounds(c.bounds);
        const QString before = value.GetText();
        QString written;
        EXPECT_EQ(SetValueOf(value, c.given, &written), c.outcome) << c.name;
        EXPECT_EQ(written, c.written ? QString::fromUtf8(c.written) : before) << c.name;
    }
}

TEST(XsdDecimal, AFloatingValueIsRoundedAsEveryAmountOfTheProgram)
{
    // The file shows the grosz the program shows; a text keeps its own decimal digits.
    TXsdDecimal value(nullptr);
    value.FTotalDigits = 16;
    value.FFractionDigits = 2;
    // As doubles, 2.675 and 1.005 both lie just under their half, yet the first goes up and the
    // second down. The rows fix this behaviour as it is, so a change of rounding method will show
    // here.
    const struct {
        double given;
        const char* written;
    } cases[] = {{2.675, "2.68"}, {10.235, "10.24"}, {1.005, "1.00"}, {-0.125, "-0.13"}, {1.115, "1.12"}};
    for (const auto& c : cases) {
        QString written;
        EXPECT_EQ(SetValueOf(value, TMultiVar(c.given), &written), Outcome::Stored);
        EXPECT_EQ(written, QString::fromLatin1(c.written)) << c.given;
        // The unqualified RoundToDecimals is the measure: the stored value must be written exactly
        // as that function's result is.
        EXPECT_EQ(written, Xsd::FloatToDBStr(RoundToDecimals(c.given, 2), 2)) << c.given;
    }
    QString written;
    // The same 1.005 given as a text is rounded on its own digits and goes up to 1.01, unlike the
    // double above.
    EXPECT_EQ(SetTextOf(value, QStringLiteral("1.005"), &written), Outcome::Stored);
    EXPECT_EQ(written, QStringLiteral("1.01"));
}

TEST(XsdToken, BlanksAloneAreNoValue)
{
    TXsdToken value(nullptr);
    // The minimum alone would let a single blank through, as its length is 1; blank texts are
    // refused all the same. Blanks around a real character are kept, not trimmed.
    value.FMinLength = 1;
    EXPECT_EQ(SetTextOf(value, QStringLiteral(" ")), Outcome::Invalid);
    EXPECT_EQ(SetTextOf(value, QStringLiteral("\t ")), Outcome::Invalid);
    QString written;
    EXPECT_EQ(SetTextOf(value, QStringLiteral(" 7 "), &written), Outcome::Stored);
    EXPECT_EQ(written, QStringLiteral(" 7 "));
}

TEST(XsdDecimal, NeverWritesAnExponent)
{
    TXsdDecimal value(nullptr);
    // No fraction digits are set, so the number is written with as many digits as it needs.
    value.SetValue(TMultiVar(1e20));
    EXPECT_EQ(value.GetText(), QStringLiteral("100000000000000000000"));
    value.SetValue(TMultiVar(0.000001));
    EXPECT_EQ(value.GetText(), QStringLiteral("0.000001"));
    // The sum is really 0.30000000000000004; written to fifteen significant digits it becomes 0.3.
    value.SetValue(TMultiVar(0.1 + 0.2));
    EXPECT_EQ(value.GetText(), QStringLiteral("0.3"));
}

TEST(XsdInteger, TextsAtTheBounds)
{
    struct Case {
        const char* name;
        // Other characters are dropped and a minus counts only before the first digit, so x-7
        // gives -7, 7-3 gives 73 and 1.5 gives 15. The result keeps its low 32 bits: 4294967301 is
        // 2 to the 32 plus 5 and becomes 5. A number beyond 64 bits gives 0. Type 8 takes 0 to
        // 255.
        int type; // 6 integer, 7 nonNegativeInteger, 8 byte
        const char* text;
        Outcome outcome;
        const char* written;
    } cases[] = {
        {"plain", 6, "-42", Outcome::Stored, "-42"},
        {"2 to the 31 keeps its low 32 bits", 6, "2147483648", Outcome::Stored, "-2147483648"},
        {"2 to the 32 plus 5 keeps its low 32 bits", 6, "4294967301", Outcome::Stored, "5"},
        {"largest 64-bit", 6, "9223372036854775807", Outcome::Stored, "-1"},
        {"beyond 64 bits", 6, "9223372036854775808", Outcome::Stored, "0"},
        {"letters", 6, "abc", Outcome::Stored, "0"},
        {"digits among letters", 6, "1a2", Outcome::Stored, "12"},
        {"grouped", 6, "1 000", Outcome::Stored, "1000"},
        {"fraction", 6, "1.5", Outcome::Stored, "15"},
        {"minus before the first digit", 6, "x-7", Outcome::Stored, "-7"},
        {"minus after a digit", 6, "7-3", Outcome::Stored, "73"},
        {"empty", 6, "", Outcome::Stored, "0"},
        {"non-negative -1", 7, "-1", Outcome::OutOfRange, nullptr},
        {"non-negative 0", 7, "0", Outcome::Stored, "0"},
        {"byte 0", 8, "0", Outcome::Stored, "0"},
        {"byte 255", 8, "255", Outcome::Stored, "255"},
        {"byte 256", 8, "256", Outcome::OutOfRange, nullptr},
        {"byte 300", 8, "300", Outcome::OutOfRange, nullptr},
    };
    for (const Case& c : cases) {
        TXsdValueFactory factory;
        std::unique_ptr<TXsdValue> value(factory.CreateValue(c.type, nullptr));
        // 7 suits all three types, so every row starts from a value that a refusal must leave in
        // place.
        value->SetText(QStringLiteral("7"));
        QString written;
        EXPECT_EQ(SetTextOf(*value, QString::fromUtf8(c.text), &written), c.outcome) << c.name;
        EXPECT_EQ(written, QString::fromUtf8(c.written ? c.written : "7")) << c.name;
    }
}

TEST(XsdInteger, TotalDigitsOnValues)
{
    TXsdInteger value(nullptr);
    value.FTotalDigits = 14;
    // This number has fifteen digits against a total of 14 and is refused; the next has fourteen
    // and passes. The negative number of fifteen digits is expected to be stored, so the limit
    // bears on positive values here.
    EXPECT_EQ(SetValueOf(value, TMultiVar::FromInt64(100000000000000LL)), Outcome::OutOfRange);
    EXPECT_EQ(SetValueOf(value, TMultiVar::FromInt64(99999999999999LL)), Outcome::Stored);
    EXPECT_EQ(SetValueOf(value, TMultiVar::FromInt64(-100000000000000LL)), Outcome::Stored);
}

// An integer handed over as its text meets its digits and its bounds as the number it reads as,
// which is the number the file would hold.
TEST(XsdInteger, TextValueMeetsTheBoundsAsTheNumberItIsWrittenAs)
{
    struct Case {
        const char* name;
        int type; // 6 integer, 7 nonNegativeInteger, 8 byte
        bool bounded; // the integer held to 0 to 999, as the correction number is
        int total;
        bool autoCorrect;
        // Given as a text but compared as a number. Compared letter by letter, 1000 would sort
        // before 999 and slip under the upper bound.
        const char* given;
        Outcome outcome;
        const char* written; // for stored values
    } cases[] = {
        {"above the upper bound", 6, true, 14, false, "1000", Outcome::OutOfRange, nullptr},
        {"below the lower bound", 6, true, 14, false, "-1", Outcome::OutOfRange, nullptr},
        {"on the upper bound", 6, true, 14, false, "999", Outcome::Stored, "999"},
        {"on the lower bound", 6, true, 14, false, "0", Outcome::Stored, "0"},
        {"a shorter text above a longer bound", 6, true, -1, false, "1000", Outcome::OutOfRange, nullptr},
        {"moved onto the bound where it may be", 6, true, -1, true, "1000", Outcome::Stored, "999"},
        {"read through its digits", 6, true, -1, false, "12 szt.", Outcome::Stored, "12"},
        {"beyond its total digits", 6, false, 3, false, "1000", Outcome::OutOfRange, nullptr},
        {"non-negative given -1", 7, false, -1, false, "-1", Outcome::OutOfRange, nullptr},
        {"byte given 300", 8, false, 3, false, "300", Outcome::OutOfRange, nullptr},
        {"byte given 255", 8, false, 3, false, "255", Outcome::Stored, "255"},
    };
    for (const Case& c : cases) {
        TXsdValueFactory factory;
        std::unique_ptr<TXsdValue> made(factory.CreateValue(c.type, nullptr));
        auto& value = dynamic_cast<TXsdNumericalBase&>(*made);
        // The starting value is set before the digits and bounds, so no limit of the row can
        // interfere with it.
        value.SetText(QStringLiteral("7"));
        value.FTotalDigits = c.total;
        value.FAutoCorrect = c.autoCorrect;
        // Types 7 and 8 are left without bounds here, so their refusals of -1 and 300 come from
        // limits of their own.
        if (c.bounded) {
            value.SetBounds(3);
            value.SetMinValue(TMultiVar::FromInt64(0));
            value.SetMaxValue(TMultiVar::FromInt64(999));
        }
        QString written;
        // The text is wrapped in a TMultiVar and goes through SetValue, not SetText; the two ways
        // check different things.
        EXPECT_EQ(SetValueOf(value, TMultiVar(QString::fromUtf8(c.given)), &written), c.outcome) << c.name;
        EXPECT_EQ(written, QString::fromUtf8(c.written ? c.written : "7")) << c.name;
    }
}

TEST(XsdNumericalBase, TextValueOfADecimalOrADatePassesTheBoundsUntestedAndIsWrittenAsItsReading)
{
    struct Case {
        const char* name;
        int type; // 3 decimal, 4 date
        int total, fraction;
        // The comma works differently here than in SetText: 12,5 handed over as a value is written
        // 12.5, while the same characters set as a text are read as 125.
        const char* given;
        Outcome outcome;
        const char* written; // for stored values
    } cases[] = {
        {"decimal beyond its bound", 3, -1, -1, "150", Outcome::Stored, "150"},
        {"decimal with the regional comma", 3, -1, -1, "12,5", Outcome::Stored, "12.5"},
        {"decimal rounded onto its fraction digits", 3, -1, 2, "2,345", Outcome::Stored, "2.35"},
        {"date beyond its bound", 4, -1, -1, "2031-01-01", Outcome::Stored, "2031-01-01"},
        {"date in no stored form", 4, -1, -1, "1 stycznia 2020", Outcome::Stored, ""},
    };
    for (const Case& c : cases) {
        TXsdValueFactory factory;
        std::unique_ptr<TXsdValue> made(factory.CreateValue(c.type, nullptr));
        auto& value = dynamic_cast<TXsdNumericalBase&>(*made);
        value.FAutoCorrect = false;
        value.FTotalDigits = c.total;
        // Auto-correct goes back on for the row with fraction digits, since 2,345 has three
        // decimals against two and is to be rounded, not refused.
        if (c.fraction >= 0) {
            value.FAutoCorrect = true;
            value.FFractionDigits = c.fraction;
        }
        double low = 0, high = 0;
        Xsd::TryEncodeDateTime(2000, 1, 1, 0, 0, 0, low);
        Xsd::TryEncodeDateTime(2030, 12, 31, 0, 0, 0, high);
        // Both bounds are on and each out-of-range row lies past the upper one: 150 against 100,
        // and 2031-01-01 against the end of 2030. The text is stored even so.
        value.SetBounds(3);
        value.SetMinValue(c.type == 4 ? TMultiVar::FromDateTime(low) : TMultiVar(0.0));
        value.SetMaxValue(c.type == 4 ? TMultiVar::FromDateTime(high) : TMultiVar(100.0));
        const QString before = value.GetText();
        QString written;
        // A date text that cannot be read is accepted as well, and the value then writes an empty
        // text.
        EXPECT_EQ(SetValueOf(value, TMultiVar(QString::fromUtf8(c.given)), &written), c.outcome) << c.name;
        EXPECT_EQ(written, c.written ? QString::fromUtf8(c.written) : before) << c.name;
    }
}

TEST(XsdNumericalBase, AfterASuppressedReportNumbersAreStoredAndDatesAndBooleansAreNot)
{
    TTestStructure binding;
    // Collected reports do not throw, so the plain SetText calls below go on, and what is left in
    // each value shows whether it was stored.
    binding.CollectRejections();
    TXsdValue* integer = binding.NewValue(6);
    TXsdValue* date = binding.NewValue(4);
    TXsdValue* boolean = binding.NewValue(9);
    integer->SetText(QStringLiteral("5"));
    date->SetText(QStringLiteral("2019-02-28"));
    boolean->SetText(QStringLiteral("true"));
    // x6 simply reads as 6 and causes no report, which is why only the date and the boolean appear
    // in the list below.
    integer->SetText(QStringLiteral("x6"));
    date->SetText(QStringLiteral("2019-02-29"));
    boolean->SetText(QStringLiteral("1"));
    EXPECT_EQ(integer->GetText(), QStringLiteral("6"));
    EXPECT_EQ(date->GetText(), QStringLiteral("2019-02-28"));
    EXPECT_EQ(boolean->GetText(), QStringLiteral("true"));
    EXPECT_EQ(binding.Rejected, (QStringList{QStringLiteral("2019-02-29"), QStringLiteral("1")}));
}

TEST(XsdDate, TextsOfDatesAndDateTimes)
{
    struct Case {
        int type; // 4 date, 5 dateTime
        const char* text;
        Outcome outcome;
        // Left out when a stored text comes back unchanged; the last check then compares with the
        // input itself. It is given where writing tidies the text, as a small t becomes T and a
        // closing line break is dropped.
        const char* written = nullptr; // of a stored text, when it is not the text itself
    } cases[] = {
        {4, "2019-02-28", Outcome::Stored},        {4, "2019-02-29", Outcome::Invalid},
        {4, "2020-02-29", Outcome::Stored},        {4, "2019-2-28", Outcome::Invalid},
        {4, "2019-13-01", Outcome::Invalid},       {4, "0000-01-01", Outcome::Invalid},
        {4, "2019-02-28Z", Outcome::Invalid},      {4, "", Outcome::Invalid},
        {5, "2019-02-28T23:59:59", Outcome::Stored}, {5, "2019-02-28T24:00:00", Outcome::Invalid},
        {5, "2019-02-28t23:59:59", Outcome::Stored, "2019-02-28T23:59:59"},
        {5, "2019-02-28x23:59:59", Outcome::Invalid}, {5, "2019-02-28T23:59:59.5", Outcome::Invalid},
        {5, "2019-02-28T23:60:00", Outcome::Invalid},
        // "$" also holds before a line break that ends the text; "^" holds only at its start.
        {4, "2019-02-28\n", Outcome::Stored, "2019-02-28"}, {4, "2019-02-28\r\n", Outcome::Stored, "2019-02-28"},
        {5, "2019-02-28T23:59:59\n", Outcome::Stored, "2019-02-28T23:59:59"},
        {4, "2019-02-28\n\n", Outcome::Invalid}, {4, " 2019-02-28", Outcome::Invalid},
        {4, "x\n2019-02-28", Outcome::Invalid},
    };
    for (const Case& c : cases) {
        TXsdValueFactory factory;
        std::unique_ptr<TXsdValue> value(factory.CreateValue(c.type, nullptr));
        // A new date holds the current day, so the text a refusal must leave is read from the
        // value and not written into the table.
        const QString before = value->GetText();
        QString written;
        EXPECT_EQ(SetTextOf(*value, QString::fromUtf8(c.text), &written), c.outcome) << c.text;
        const QString stored = QString::fromUtf8(c.written ? c.written : c.text);
        EXPECT_EQ(written, c.outcome == Outcome::Stored ? stored : before) << c.text;
    }
}

TEST(XsdDate, BoundsAndTheEmptyDate)
{
    TXsdDate value(nullptr);
    double low = 0, high = 0;
    Xsd::TryEncodeDateTime(1900, 1, 1, 0, 0, 0, low);
    Xsd::TryEncodeDateTime(2030, 12, 31, 0, 0, 0, high);
    value.SetBounds(3);
    value.SetMinValue(TMultiVar::FromDateTime(low));
    value.SetMaxValue(TMultiVar::FromDateTime(high));
    // The upper bound itself is allowed; the day after it is refused, as is the day before the
    // lower one.
    EXPECT_EQ(SetTextOf(value, QStringLiteral("2030-12-31")), Outcome::Stored);
    EXPECT_EQ(SetTextOf(value, QStringLiteral("2031-01-01")), Outcome::OutOfRange);
    EXPECT_EQ(SetTextOf(value, QStringLiteral("1899-12-31")), Outcome::OutOfRange);
    // The date 0 is 1899-12-30, earlier than the lower bound, so the bounds are turned off before
    // it is set. It stands for no date and is written as an empty text.
    value.SetBounds(0);
    value.SetValue(TMultiVar::FromDateTime(0));
    EXPECT_EQ(value.GetText(), QString());
}

TEST(XsdDate, NewValueHoldsToday)
{
    // The clock is fixed only while the two values are made and is reset before they are read. The
    // expected day can therefore only have been taken in the constructors. The afternoon hour
    // shows that a new date-time starts at midnight.
    Platform::SetFixedDateTime(QDateTime(QDate(2021, 3, 4), QTime(15, 16, 17)));
    TXsdDate date(nullptr);
    TXsdDateTime dateTime(nullptr);
    Platform::ResetClock();
    EXPECT_EQ(date.GetText(), QStringLiteral("2021-03-04"));
    EXPECT_EQ(dateTime.GetText(), QStringLiteral("2021-03-04T00:00:00"));
}

// A date-time is written with its whole seconds, the fraction cut as the classic "ss" cuts it:
// never rounded up into the next second, minute or day.
TEST(XsdDate, ADateTimeIsWrittenWithItsWholeSecondsCut)
{
    const struct {
        // The row without milliseconds matters too: 10:15:30 as a fraction of a day has no exact
        // binary form, and cutting it must not fall back to second 29.
        int hour, minute, second, milliseconds;
        const char* written;
    } cases[] = {
        {10, 15, 30, 700, "2019-02-28T10:15:30"},
        {10, 15, 30, 0, "2019-02-28T10:15:30"},
        {10, 15, 29, 999, "2019-02-28T10:15:29"},
        {10, 59, 59, 500, "2019-02-28T10:59:59"},
        {23, 59, 59, 600, "2019-02-28T23:59:59"},
    };
    for (const auto& c : cases) {
        double moment = 0;
        ASSERT_TRUE(Xsd::TryEncodeDateTime(2019, 2, 28, c.hour, c.minute, c.second, moment));
        // A moment counts days, so milliseconds are divided by the 86400000 in a day. At this size
        // a double still resolves less than a microsecond, so the added fraction is not lost.
        moment += c.milliseconds / 86400000.0;
        TXsdDateTime value(nullptr);
        value.SetValue(TMultiVar::FromDateTime(moment));
        EXPECT_EQ(value.GetText(), QString::fromLatin1(c.written)) << c.hour << ':' << c.minute << ':' << c.second
                                                                   << '.' << c.milliseconds;
    }
}

TEST(XsdDate, TimeIsAlwaysWrittenWithColons)
{
    Platform::RegionalSettings regional = Platform::RegionalSettings::Polish();
    // The dot is in force while the text is read, and its colons must be understood regardless.
    regional.TimeSeparator = u'.';
    Platform::SetRegionalSettings(regional);
    TXsdDateTime value(nullptr);
    value.SetText(QStringLiteral("2019-02-28T07:08:09"));
    // Put back so that tests run later do not inherit the dot.
    Platform::ResetRegionalSettings();
    EXPECT_EQ(value.GetText(), QStringLiteral("2019-02-28T07:08:09"));
}

TEST(XsdBoolean, TextsInAnyCase)
{
    struct Case {
        const char* text;
        Outcome outcome;
        const char* written;
    } cases[] = {
        {"TRUE", Outcome::Stored, "true"}, {"False", Outcome::Stored, "false"}, {"true", Outcome::Stored, "true"},
        {"1", Outcome::Invalid, "true"},   {" true", Outcome::Invalid, "true"},  {"", Outcome::Invalid, "true"},
    };
    for (const Case& c : cases) {
        TXsdBoolean value(nullptr);
        // A new boolean is false. It is then set to true, so a refusal shows as true and the
        // stored False row shows a real change.
        EXPECT_EQ(value.GetText(), QStringLiteral("false"));
        value.SetText(QStringLiteral("true"));
        QString written;
        EXPECT_EQ(SetTextOf(value, QString::fromUtf8(c.text), &written), c.outcome) << c.text;
        EXPECT_EQ(written, QString::fromUtf8(c.written)) << c.text;
    }
}

TEST(XsdMultiVar, IdenticalIsTheSameKindHoldingTheSameValue)
{
    using Xsd::TMultiVar;
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Equal numbers are not enough: the kinds must match as well. Within a kind the test is
    // stricter than ==, since 0.0 and -0.0 differ, while a null and an empty text count as the
    // same.
    const struct {
        const char* Name;
        TMultiVar A;
        TMultiVar B;
        bool Identical;
    } cases[] = {
        {"empty values", TMultiVar(), TMultiVar(), true},
        {"equal integers", TMultiVar(5), TMultiVar::FromInt64(5), true},
        {"integer and its text", TMultiVar(5), TMultiVar(QStringLiteral("5")), false},
        {"integer and equal amount", TMultiVar(5), TMultiVar::FromCurrencyRaw(5), false},
        {"equal amounts", TMultiVar::FromCurrencyRaw(12345), TMultiVar::FromCurrencyRaw(12345), true},
        {"other amounts", TMultiVar::FromCurrencyRaw(12345), TMultiVar::FromCurrencyRaw(12346), false},
        {"equal texts", TMultiVar(QStringLiteral("Łódź")), TMultiVar(QStringLiteral("Łódź")), true},
        {"texts differing in case", TMultiVar(QStringLiteral("abc")), TMultiVar(QStringLiteral("ABC")), false},
        {"empty and null text", TMultiVar(QString()), TMultiVar(QStringLiteral("")), true},
        {"equal dates", TMultiVar::FromDateTime(43617), TMultiVar::FromDateTime(43617), true},
        {"date and equal number", TMultiVar::FromDateTime(43617), TMultiVar(43617.0), false},
        {"zero and minus zero", TMultiVar(0.0), TMultiVar(-0.0), false},
        {"NaN and NaN", TMultiVar(nan), TMultiVar(nan), false},
        {"true and true", TMultiVar::FromBool(true), TMultiVar::FromBool(true), true},
        {"true and false", TMultiVar::FromBool(true), TMultiVar::FromBool(false), false},
    };
    for (const auto& c : cases) {
        // Asked both ways round, as the answer must not depend on which value is on the left.
        EXPECT_EQ(c.A.Identical(c.B), c.Identical) << c.Name;
        EXPECT_EQ(c.B.Identical(c.A), c.Identical) << c.Name;
    }
}

TEST(XsdText, RoundingWorksOnDecimalDigits)
{
    EXPECT_EQ(Xsd::FloatToDBStr(12.345L, 2), QStringLiteral("12.35"));
    EXPECT_EQ(Xsd::FloatToDBStr(0.005L, 2), QStringLiteral("0.01"));
    // A result with only zeros loses its minus sign.
    EXPECT_EQ(Xsd::FloatToDBStr(-0.004L, 2), QStringLiteral("0.00"));
    EXPECT_EQ(Xsd::FloatToDBStr(99.995L, 2), QStringLiteral("100.00"));
    EXPECT_EQ(Xsd::FloatToDBStr(1234567.0L, 0), QStringLiteral("1234567"));
    // Fixed decimals are written from the number's first 15 significant digits.
    EXPECT_EQ(Xsd::FloatToDBStr(12345678901234.56L, 2), QStringLiteral("12345678901234.60"));
    // Fifteen significant digits are all threes; the seventeenth decimal lies past them and is
    // filled with 0.
    EXPECT_EQ(Xsd::FloatToDBStr(0.1L / 3, 17), QStringLiteral("0.03333333333333330"));
    // To fifteen significant digits this number is 2.00500000000000, a half, so it goes up
    // although the double lies below it.
    EXPECT_EQ(Xsd::FloatToDBStr(2.0049999999999999, 2), QStringLiteral("2.01"));
    EXPECT_EQ(Xsd::RoundToDecimals(2.675L, 2), 2.68L);
}

// The shortest text rounded half away from zero on its digits: what the writer must give.
QString XsdTextRoundedShortest(long double value, int decimals)
{
    // With -1 the number is written without a fixed count of decimals; all rounding below works on
    // these characters.
    QString text = Xsd::FloatToDBStr(value, -1);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    // A point and decimals + 1 zeros are added so that the digit after the last kept one exists
    // even for a whole number: 7 with no decimals becomes 7.0.
    if (!text.contains(u'.'))
        text += u'.';
    text += QString(decimals + 1, u'0');
    const qsizetype point = text.indexOf(u'.');
    // The kept digits are joined without the point so that a carry can run from the fraction into
    // the integer part.
    QString digits = text.left(point) + text.mid(point + 1, decimals);
    // The sign was taken off first, so rounding up here means away from zero. For 99.995 to two
    // decimals the digits are 9999 and the next is 5: every 9 turns to 0, a 1 goes in front, and
    // 10000 becomes 100.00.
    if (text[point + 1 + decimals] >= u'5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9')
            digits[i--] = u'0';
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    // At least decimals + 1 digits stay, which keeps a zero before the point: 001 with two
    // decimals is written 0.01.
    while (digits.size() > decimals + 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    QString result = decimals ? digits.left(digits.size() - decimals) + u'.' + digits.right(decimals) : digits;
    // The sign is decided on the rounded digits, so -0.004 to two decimals comes out as 0.00.
    const bool zero = !result.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative && !zero ? u'-' + result : result;
}

// Amounts of up to four decimals are rounded and written on their integer digits; the result
// must be the one the general path gives, around every half, at the digit limit and beyond it.
TEST(XsdText, AmountsOfFourDecimalsRoundAsTheGeneralPath)
{
    std::vector<long double> values;
    // Ten-thousandths around the halves, such as 49, 50 and 51 at two decimals, runs of nines that
    // carry through, and numbers of seventeen and eighteen digits, more than the fifteen that are
    // written.
    const qint64 raws[] = {0, 1, 4, 5, 49, 50, 51, 99, 149, 150, 4999, 5000, 5001, 9999, 12345, 99995, 994999,
                           999950, 1000000, 123456789, 9999999999995, 99999999999999995, 99999999999999999,
                           100000000000000000, 123456789012345678};
    for (qint64 raw : raws) {
        values.push_back(raw / 10000.0L);
        values.push_back(-raw / 10000.0L);
    }
    // The start is fixed, so each run tests the same numbers and a failure can be repeated. It
    // must not be 0, because shifts and exclusive-ors would then give 0 forever.
    quint64 seed = 88172645463325252ull;
    for (int i = 0; i < 4000; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        // The limit follows i % 4 and the sign i % 3. The two cycles meet only every twelve steps,
        // so each limit gets both signs.
        const qint64 raw = qint64(seed % KXsdTextRandomLimits[i % 4]) * (i % 3 == 0 ? -1 : 1);
        values.push_back(raw / 10000.0L);
    }
    // Not of four decimals: the general path alone.
    values.push_back(0.1L / 3);
    values.push_back(2.675);
    values.push_back(1e20L);
    for (long double value : values)
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const QString written = Xsd::FloatToDBStr(value, decimals);
            // An assertion and not an expectation, so the test stops at the first difference
            // instead of reporting thousands.
            ASSERT_EQ(written, XsdTextRoundedShortest(value, decimals)) << double(value) << " " << decimals;
            long double read = 0;
            const QByteArray bytes = written.toLatin1();
            // The written text is parsed back to the nearest long double, and the rounding must
            // give exactly that number. This ties RoundToDecimals and FloatToDBStr together: what
            // is stored is what the text says. The end is passed explicitly, and the point is read
            // the same under any locale.
            std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), read);
            ASSERT_EQ(Xsd::RoundToDecimals(value, decimals), read) << double(value) << " " << decimals;
        }
}

} // namespace

} // namespace XsdSimpleTypesTest
