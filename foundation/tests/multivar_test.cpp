/*
 * Tests a variable that holds one value of several kinds, such as integer, float, text, currency
 * or date, and converts it when it is read as another. The C++ type given to the constructor or
 * the assignment chooses the kind. Comparisons read the right side in the kind of the left one, so
 * swapping the sides can change the answer. Several conversions lose something on purpose, and the
 * tests fix how: by cutting, rounding, or keeping the low bits.
 */
#include "foundation/multivar.h"

#include "foundation/numbers.h"
#include "numberstexts.h"

#include <gtest/gtest.h>

namespace {

class MultiVar : public ::testing::Test {
protected:
    // Not used by name; it is here for its lifetime, which spans the whole body of each test.
    NumbersTexts::Scope texts;
};

TEST_F(MultiVar, ConstructorsChooseTheKind)
{
    EXPECT_EQ(TMultiVar().Kind(), mvEmpty);
    EXPECT_EQ(TMultiVar(-5).Kind(), mvInt64);
    EXPECT_EQ(TMultiVar(-5).GetInt64(), -5);
    // The u suffix decides the kind: an unsigned argument is kept as mvUInt64, a plain int as
    // mvInt64.
    EXPECT_EQ(TMultiVar(4000000000u).Kind(), mvUInt64);
    EXPECT_EQ(TMultiVar(4000000000u).GetUInt64(), 4000000000u);
    EXPECT_EQ(TMultiVar(1.5).Kind(), mvFloat);
    // The d is written as \x64 because a plain d after \xF3 would be read as one more hex digit.
    EXPECT_EQ(TMultiVar("\xB3\xF3\x64\x9F").GetString(), QStringLiteral("łódź")); // from the code page
    EXPECT_EQ(TMultiVar(QStringLiteral("x")).Kind(), mvString);
    EXPECT_EQ(TMultiVar(Currency::FromRaw(5)).Kind(), mvCurrency);
    EXPECT_EQ(TMultiVar(TDateTime(45000)).Kind(), mvDateTime);

    // A copy has to keep its own kind and value when the variable it was made from is assigned
    // anew.
    TMultiVar v(7);
    const TMultiVar copy(v);
    v = 2.5;
    EXPECT_EQ(copy.Kind(), mvInt64);
    EXPECT_EQ(copy.GetInt64(), 7);
    EXPECT_EQ(v.Kind(), mvFloat);
}

TEST_F(MultiVar, AssignmentsAndClear)
{
    TMultiVar v;
    v = 3;
    EXPECT_EQ(v.Kind(), mvInt64);
    // A pointer also converts to bool in C++, so this makes sure that a UTF-16 literal is taken as
    // a text.
    v = u"abc";
    EXPECT_EQ(v.Kind(), mvString);
    EXPECT_EQ(static_cast<QString>(v), QStringLiteral("abc"));
    v = true;
    EXPECT_EQ(v.Kind(), mvBool);
    v = TDateTime(2.5);
    EXPECT_EQ(v.Kind(), mvDateTime);
    // An empty variable can still be read: each getter below gives the zero or empty value of its
    // type.
    v.Clear();
    EXPECT_EQ(v.Kind(), mvEmpty);
    EXPECT_EQ(v.GetInt64(), 0);
    EXPECT_EQ(v.GetString(), QString());
    EXPECT_FALSE(v.GetBool());
    EXPECT_EQ(v.GetCurrency(), Currency());
    EXPECT_EQ(v.GetDateTime(), 0);
}

TEST_F(MultiVar, Conversions)
{
    TMultiVar u;
    u.SetUInt64(UINT64_MAX);
    EXPECT_EQ(u.GetInt64(), -1); // the same 64 bits
    TMultiVar i;
    i.SetInt64(-1);
    EXPECT_EQ(i.GetUInt64(), UINT64_MAX);

    // Floats are cut towards zero, not rounded down, and a value too large for 64 bits stops at
    // the highest integer.
    EXPECT_EQ(TMultiVar(-10.7).GetInt64(), -10);
    EXPECT_EQ(TMultiVar(1e30).GetInt64(), INT64_MAX);
    // The value is first cut to -2, and its 64 bits are then read as unsigned.
    EXPECT_EQ(TMultiVar(-2.5).GetUInt64(), static_cast<uint64_t>(-2));

    // Currency is cut towards zero as well: 12.9999 gives 12 and -1.5 gives -1.
    EXPECT_EQ(TMultiVar(Currency::FromReal(12.9999L)).GetInt64(), 12);
    EXPECT_EQ(TMultiVar(Currency::FromReal(-1.5L)).GetInt64(), -1);
    // Currency counts ten-thousandths, and a tie goes to the even neighbour: 312.5 becomes 312
    // here and 937.5 becomes 938 in the next line. Both fractions are exact in binary, so they are
    // true ties.
    EXPECT_EQ(TMultiVar(0.03125).GetCurrency().Val, 312);
    EXPECT_EQ(TMultiVar(0.09375).GetCurrency().Val, 938);
    EXPECT_EQ(TMultiVar(7).GetCurrency().Val, 70000);

    TMultiVar b;
    b = true;
    EXPECT_EQ(b.GetCurrency().Val, 10000);
    EXPECT_EQ(b.GetString(), QStringLiteral("true"));
    EXPECT_EQ(b.GetInt64(), 1);
    EXPECT_EQ(b.GetDateTime(), 1);

    // A text is read as a 32-bit number, sign-extended: a ten-digit number keeps its low bits.
    EXPECT_EQ(TMultiVar(QStringLiteral("-42")).GetInt64(), -42);
    // 5260001234 less 4294967296, which is 2 to the power 32, leaves 965033938.
    EXPECT_EQ(TMultiVar(QStringLiteral("5260001234")).GetInt64(), 965033938);
    // All 32 low bits are set, which reads as -1. Widened with its sign, the same text gives the
    // largest value when read as unsigned.
    EXPECT_EQ(TMultiVar(QStringLiteral("4294967295")).GetInt64(), -1);
    EXPECT_EQ(TMultiVar(QStringLiteral("4294967295")).GetUInt64(), UINT64_MAX);
    EXPECT_EQ(TMultiVar(QStringLiteral("12,5")).GetFloat(), 12.5L);
    // The blank between thousands is skipped and the comma starts the decimals, so 1234.56 is
    // stored as 12345600 ten-thousandths.
    EXPECT_EQ(TMultiVar(QStringLiteral("1 234,56")).GetCurrency().Val, 12345600);
    EXPECT_EQ(TMultiVar(QStringLiteral("2024-05-07 12:30")).GetDateTime(), EncodeDate(2024, 5, 7) + EncodeTime(12, 30, 0));
    // A text that is no full date gives 0 and raises nothing.
    EXPECT_EQ(TMultiVar(QStringLiteral("07-05")).GetDateTime(), 0);

    EXPECT_EQ(TMultiVar(-42).GetString(), QStringLiteral("-42"));
    EXPECT_EQ(TMultiVar(4000000000u).GetString(), QStringLiteral("4000000000"));
    EXPECT_EQ(TMultiVar(1234.5).GetString(), QStringLiteral("1234,5"));
    // Currency shows four decimals and a no-break space between the thousands; the float above has
    // neither.
    EXPECT_EQ(TMultiVar(Currency::FromReal(1234.5L)).GetString(), QStringLiteral("1\u00A0234,5000"));
    EXPECT_EQ(TMultiVar(TDateTime(EncodeDate(2024, 5, 7) + EncodeTime(8, 30, 0))).GetString(),
              QStringLiteral("07.05.2024 08:30:00"));
    EXPECT_EQ(TMultiVar(Currency::FromReal(2.5L)).GetDateTime(), 2.5);
    // A date converts as its number of days, so 2.75 becomes 27500 ten-thousandths.
    EXPECT_EQ(TMultiVar(TDateTime(2.75)).GetCurrency().Val, 27500);
}

TEST_F(MultiVar, BooleanOfText)
{
    // Besides the word true, a text counts as true when its 32-bit number is not zero. 4294967296
    // is 2 to the power 32, whose low 32 bits are all zero, so it is false; "yes" is no number and
    // is false too.
    struct Case {
        const char* text;
        bool value;
    } const cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"2", true},
                       {"4294967296", false}, {"yes", false}, {"0", false}, {"", false}, {"false", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TMultiVar(QString::fromLatin1(c.text)).GetBool(), c.value) << c.text;
}

TEST_F(MultiVar, EqualityFollowsTheLeftKind)
{
    // An empty variable equals nothing, neither another empty one nor 0, whichever side it is on.
    EXPECT_FALSE(TMultiVar() == TMultiVar());
    EXPECT_FALSE(TMultiVar() == TMultiVar(0));
    EXPECT_FALSE(TMultiVar(0) == TMultiVar());
    EXPECT_TRUE(TMultiVar(10) == TMultiVar(10.7));  // the float is truncated to 10
    EXPECT_FALSE(TMultiVar(10.7) == TMultiVar(10)); // 10.7 against 10.0
    EXPECT_FALSE(TMultiVar(QStringLiteral("Abc")) == TMultiVar(QStringLiteral("abc")));
    // The left side is a text, so the number is compared as the text "10".
    EXPECT_TRUE(TMultiVar(QStringLiteral("10")) == TMultiVar(10));
    EXPECT_TRUE(TMultiVar(Currency::FromReal(1)) == TMultiVar(true));
    EXPECT_TRUE(TMultiVar(TDateTime(3)) == TMultiVar(3));

    TMultiVar t;
    t = true;
    EXPECT_TRUE(t == TMultiVar(QStringLiteral("2")));
    EXPECT_TRUE(TMultiVar(QStringLiteral("true")) == true);
    EXPECT_TRUE(TMultiVar(5) == TDateTime(5));
    EXPECT_TRUE(TMultiVar(5.5) >= 5.5);
    EXPECT_FALSE(TMultiVar(5.4) >= 5.5);
}

TEST_F(MultiVar, OrderingFollowsTheLeftKind)
{
    EXPECT_FALSE(TMultiVar() < TMultiVar(1));
    EXPECT_FALSE(TMultiVar() > TMultiVar(1));
    EXPECT_FALSE(TMultiVar(1) < TMultiVar());
    EXPECT_FALSE(TMultiVar(1) > TMultiVar());

    TMultiVar big, small;
    // Only the top bit is set. Compared as signed, this would be the lowest number and smaller
    // than 5.
    big.SetUInt64(1ull << 63);
    small.SetUInt64(5);
    EXPECT_TRUE(big > small); // unsigned, not a negative signed number
    EXPECT_TRUE(small < big);
    EXPECT_TRUE(TMultiVar(-1) < TMultiVar(1));
    EXPECT_TRUE(TMultiVar(1.5) > TMultiVar(1));
    EXPECT_FALSE(TMultiVar(1) > TMultiVar(1.5)); // truncated to 1
    EXPECT_TRUE(TMultiVar(Currency::FromReal(-2)) < TMultiVar(Currency::FromReal(1)));
    EXPECT_TRUE(TMultiVar(TDateTime(2.5)) > TMultiVar(TDateTime(2.25)));
    // Texts have no order here: even a is not below b. The boolean below gives false in the same
    // way, although false would be 0 as a number.
    EXPECT_FALSE(TMultiVar(QStringLiteral("a")) < TMultiVar(QStringLiteral("b")));
    TMultiVar f;
    f = false;
    EXPECT_FALSE(f < TMultiVar(1));
}

TEST_F(MultiVar, DateTimeThroughTextNeedsTheStoreForm)
{
    const TDateTime moment = EncodeDate(2024, 5, 7) + EncodeTime(8, 30, 0);
    TMultiVar viaDisplay(TMultiVar(moment).GetString());
    EXPECT_NE(viaDisplay.GetDateTime(), moment); // "07.05.2024 08:30:00" is no store form
    // DateTimeToDBStr writes a form that GetDateTime can read, so the date and the time both
    // survive.
    TMultiVar viaStore(DateTimeToDBStr(moment));
    EXPECT_EQ(viaStore.GetDateTime(), moment);
}

TEST_F(MultiVar, OperatorConversions)
{
    const TMultiVar v(Currency::FromReal(12.5L));
    // The type of each declaration picks the conversion, which gives the same result as the
    // matching getter: reading 12.5 as an integer cuts it to 12.
    const int64_t whole = v;
    const long double real = v;
    const QString text = v;
    const TDateTime date = v;
    EXPECT_EQ(whole, 12);
    EXPECT_EQ(real, 12.5L);
    EXPECT_EQ(text, QStringLiteral("12,5000"));
    EXPECT_EQ(date, 12.5);
}

} // namespace
