/*
 * Pins down the conversions between numbers, dates, amounts and their texts. There are two
 * families of text: the store form, which has a fixed layout and is read back by the DBStr and
 * ParseDBFloat readers, and the display form, which takes its separators and words from installed
 * texts or from the regional settings. The tests compare exact strings and mostly exact doubles,
 * and check pairs of writer and reader against each other. Unreadable input generally gives 0 and
 * not an error, so the tables list many malformed texts. Tests that need the display texts use a
 * fixture that holds them for its lifetime.
 */
#include "foundation/numbers.h"

#include "numberstexts.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

class Numbers : public ::testing::Test {
protected:
    // Held as a member so that the texts are in place before a test body runs and are released
    // after it. Tests written with plain TEST run without this scope.
    NumbersTexts::Scope texts;
};

// The value is scaled by a power of ten in double arithmetic and the product is rounded, so the
// outcome depends on what the multiplication yields and not on the exact value of the double. That
// is why 2.675 goes up here, while FloatToFixedStr gives "2.67" for the same number.
TEST(NumbersRounding, RoundsHalfAwayFromZeroOnTheDouble)
{
    struct Case {
        double value;
        unsigned decimals;
        double result;
    } const cases[] = {
        {2.675, 2, 2.68},   // 2.675 x 100 is 267.5 as a double
        {1.005, 2, 1.00},   // 1.005 x 100 is 100.49999999999999
        {0.285, 2, 0.28},   // 28.499999999999996
        {1.115, 2, 1.12},   // 111.5
        {-1.115, 2, -1.12},
        {-0.125, 2, -0.13},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1.23456, 4, 1.2346},
        {0, 2, 0},
        {123.0, 400, 123.0}, // far more decimals than a double has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.result);
    }
}

TEST(NumbersRounding, AbsAndMax)
{
    EXPECT_EQ(FloatAbs(-2.5), 2.5);
    EXPECT_EQ(MaxOfValues({}), 0);
    // With negative values alone the result is -1, so the 0 returned for an empty list must not
    // double as the starting maximum.
    EXPECT_EQ(MaxOfValues({-3, -1, -2}), -1);
    EXPECT_EQ(MaxOfValues({1, 5, 2}), 5);
}

TEST(NumbersDates, FirstAndLastDayOfMonth)
{
    // Half a day is added to show that the time of day is dropped: the result is a whole day
    // number. The other rows cover leap February, the end of December, and 1900, which is
    // divisible by four but was not a leap year.
    EXPECT_EQ(FirstDayOfMonth(EncodeDate(2024, 2, 15) + 0.5), EncodeDate(2024, 2, 1));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2024, 2, 15) + 0.5), EncodeDate(2024, 2, 29));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 2, 10)), EncodeDate(2023, 2, 28));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 12, 31)), EncodeDate(2023, 12, 31));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(1900, 2, 1)), EncodeDate(1900, 2, 28));
}

TEST_F(Numbers, StoreFormsOfDatesAndTimes)
{
    // A moment is a day number plus a fraction of a day, so one value feeds all three writers, and
    // the date and time forms each pick out their part.
    const TDateTime moment = EncodeDate(2024, 5, 7) + EncodeTime(9, 5, 3);
    EXPECT_EQ(DateToDBStr(moment), QStringLiteral("2024-05-07"));
    EXPECT_EQ(TimeToDBStr(moment), QStringLiteral("09:05:03"));
    EXPECT_EQ(DateTimeToDBStr(moment), QStringLiteral("2024-05-07 09:05:03"));
    // The year is padded to four digits, which keeps the text at the ten characters the date
    // reader expects.
    EXPECT_EQ(DateToDBStr(EncodeDate(987, 1, 2)), QStringLiteral("0987-01-02"));
    EXPECT_EQ(DateTimeToDBStr(0), QStringLiteral("1899-12-30 00:00:00"));

    // The store form writes the user's time separator; the readers take any.
    Platform::RegionalSettings dotted = Platform::RegionalSettings::Polish();
    dotted.TimeSeparator = u'.';
    Platform::SetRegionalSettings(dotted);
    EXPECT_EQ(TimeToDBStr(moment), QStringLiteral("09.05.03"));
    EXPECT_EQ(DateTimeToDBStr(moment), QStringLiteral("2024-05-07 09.05.03"));
    // The readers ignore the separator characters.
    EXPECT_EQ(DBStrToDateTime(QStringLiteral("2024-05-07 09.05.03")), moment);
}

// The reader trims white space, then takes digits from fixed positions in the first ten
// characters, whatever stands between them. "2024-05-7 " has ten characters as given but nine
// after trimming, so it gives 0. Days that do not exist, such as 30 February, give 0 as well and
// are not moved into the next month.
TEST(NumbersDates, DateReader)
{
    struct Case {
        const char* text;
        TDateTime date;
    } const cases[] = {
        {" 2024-02-29 ", EncodeDate(2024, 2, 29)},
        {"\t2024-02-29\r\n", EncodeDate(2024, 2, 29)},
        {"2023-02-29", 0},
        {"2024-13-01", 0},
        {"2024-00-10", 0},
        {"2024-04-31", 0},
        {"2024-05-07 12:30:00", EncodeDate(2024, 5, 7)},
        {"2024/05/07", EncodeDate(2024, 5, 7)},
        {"24-5-7", 0},
        {"2024-05-7 ", 0},
        {"2024-02-30", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DBStrToDate(QString::fromUtf8(c.text)), c.date);
    }
}

// The accepted lengths are five characters (hours and minutes) and eight (with seconds). Nothing
// is trimmed, unlike in the date reader, so " 12:30" with its six characters gives 0. A caller
// cannot tell an unreadable time from midnight, since both are 0.
TEST(NumbersDates, TimeReader)
{
    struct Case {
        const char* text;
        TDateTime time;
    } const cases[] = {
        {"12:30", EncodeTime(12, 30, 0)},
        {"12:30:45", EncodeTime(12, 30, 45)},
        {"00:00:00", 0},
        {"7:30", 0},
        {"25:00:00", 0},
        {"12:60", 0},
        {"12:30:", 0},
        {" 12:30", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DBStrToTime(QString::fromUtf8(c.text)), c.time);
    }
}

// The length decides how the text is read: 10 characters are a date, 16 or 19 a date with a time,
// and 11 match none of these. The character between date and time may be a T as well as a space.
TEST(NumbersDates, DateTimeReader)
{
    struct Case {
        const char* text;
        TDateTime moment;
    } const cases[] = {
        {"2024-05-07 12:30", EncodeDate(2024, 5, 7) + EncodeTime(12, 30, 0)},
        {"2024-05-07 12:30:15", EncodeDate(2024, 5, 7) + EncodeTime(12, 30, 15)},
        {"2024-05-07T12:30:15", EncodeDate(2024, 5, 7) + EncodeTime(12, 30, 15)},
        {"2024-05-07", EncodeDate(2024, 5, 7)},
        {"2024-05-07 ", 0}, // 11 characters
        {"2024-02-29 23:59:59", EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59)},
        // No real date: nothing is read, not the time on the empty date.
        {"2023-02-29 10:00", 0},
        // A real date with no real time: the date alone.
        {"2024-05-07 25:00", EncodeDate(2024, 5, 7)},
        {"2024-05-07 12:61:00", EncodeDate(2024, 5, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DBStrToDateTime(QString::fromUtf8(c.text)), c.moment);
    }
}

TEST(NumbersDates, MomentsBeforeDayZeroReadBackAsWritten)
{
    // Before 30 December 1899 a moment is stored as minus (days + time of day); reading one as
    // days plus time moved it to the next day (23:59:54 came back as 00:00:06 a day later).
    for (const char* text : {"1009-06-16 23:59:54", "1899-12-29 12:00:00", "1899-12-29 00:00:01", "0001-01-01 06:30:00",
                             "1899-12-30 23:59:59", "1900-01-01 00:00:01"}) {
        SCOPED_TRACE(text);
        const QString written = QString::fromUtf8(text);
        EXPECT_EQ(DateTimeToDBStr(DBStrToDateTime(written)), written);
    }
    // Noon on the day before day zero is minus (1 + 0.5). Adding the time to the day instead would
    // give -1 + 0.5 = -0.5, a different moment. From day zero onwards the plain sum holds.
    EXPECT_EQ(DBStrToDateTime(QStringLiteral("1899-12-29 12:00:00")), -1.5);
}

// Decimals of -1 ask for the shortest form with at most 15 significant digits, so 0.1 + 0.2 is
// written as 0.3. It switches to an exponent below 0.00001 and for numbers too long for 15 digits.
// With fixed decimals an exact half goes away from zero (2.5 gives 3), and a negative value that
// rounds to nothing loses its minus sign.
TEST_F(Numbers, FloatStoreFormIgnoresTheSettings)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    } const cases[] = {
        {1234.5, 2, "1234.50"},
        {-0.25, -1, "-0.25"},
        {0.000001, -1, "1e-6"},
        {0.00001, -1, "0.00001"},
        {0.0000099, -1, "9.9e-6"},
        {0.0001, -1, "0.0001"},
        {-3, -1, "-3"},
        {1e20, -1, "1e20"},
        {1234567.891, 2, "1234567.89"},
        {0.1 + 0.2, -1, "0.3"},
        {123456789012345678.0, -1, "1.23456789012346e17"},
        {999999999999999.0, -1, "999999999999999"},
        {2.5, 0, "3"},
        {0.125, 2, "0.13"},
        {-0.001, 2, "0.00"},
        {0, -1, "0"},
        {0, 3, "0.000"},
    };
    Platform::RegionalSettings german = Platform::RegionalSettings::Polish();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The second pass swaps the roles of comma and point in the regional settings and expects
    // identical texts; a store form that followed the settings could not be read on another
    // machine.
    for (bool settings : {false, true}) {
        if (settings)
            Platform::SetRegionalSettings(german);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FloatToDBStr(c.value, c.decimals), QString::fromLatin1(c.text));
        }
    }
}

TEST(NumbersFloats, FixedForm)
{
    // Negative decimals mean six places here, as in printf, and not the shortest form they select
    // in FloatToDBStr.
    EXPECT_EQ(FloatToFixedStr(1.5, -1), QStringLiteral("1.500000"));
    EXPECT_EQ(FloatToFixedStr(2.675, 2), QStringLiteral("2.67")); // the double lies below the half
    EXPECT_EQ(FloatToFixedStr(-1, 0), QStringLiteral("-1"));
    EXPECT_EQ(FloatToFixedStr(1234.5, 1), QStringLiteral("1234.5"));
}

// More digits than 64 bits hold (as a damaged request or file may bring) are read by the
// general reader, never multiplied past the integer's range on the way.
TEST(NumbersFloats, StoreFormReaderTakesManyDigits)
{
    // Doubles near 1e19 lie 2048 apart, so the .5 in "-10000000000000000000.5" cannot be
    // represented and -1e19 is the right answer. The row of 25 zeros shows that length alone does
    // not make a number large.
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"1234567890123456789", 1234567890123456789.0},
        {"0.1234567890123456789", 0.1234567890123456789},
        {"12.00000000000000000000000001", 12.0},
        // Beyond the double's range: unreadable, never infinite.
        {"1e400", 0}, {"-1.5e309", 0}, {"1e308", 1e308},
        // More integer digits than 64 bits hold, as a large double is written in full.
        {"14989999999999998980784128.000000", 14989999999999998980784128.0},
        {"-10000000000000000000.5", -1e19},
        {"0000000000000000000000000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares with a tolerance of a few units in the last place, while the ordinary short
        // texts in the next test must match exactly.
        EXPECT_DOUBLE_EQ(ParseDBFloat(QString::fromLatin1(c.text)), c.value);
    }
}

// Parts may be missing on one side of the point ("1." and ".5"), and a trailing space does no
// harm, but a text without digits gives 0. Both reader names must agree on each row.
TEST(NumbersFloats, StoreFormReader)
{
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"-12.5", -12.5}, {"1.5e3", 1500}, {"1.5E3", 1500}, {"", 0}, {"-", 0}, {"1e-5", 0.00001},
        {"0.1", 0.1}, {"1234.5678", 1234.5678}, {"1.05", 1.05}, {"42", 42}, {"abc", 0},
        {"1.", 1}, {".5", 0.5}, {"007.25", 7.25}, {"-0.05", -0.05}, {"1.5 ", 1.5},
        {"123456789012345678", 123456789012345678.0}, {"-12345.678901234567", -12345.678901234567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDBFloat(QString::fromLatin1(c.text)), c.value);
        EXPECT_EQ(DBStrToFloat(QString::fromLatin1(c.text)), c.value);
    }
    // Writes in the shortest form and reads back. These values need no more than 15 significant
    // digits, so the round trip is exact; this includes 1e20 and 0.000001, which are written with
    // an exponent.
    for (double value : {0.1, 1234.5678, 0.000001, -98765.4321, 1e20}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ParseDBFloat(FloatToDBStr(value, -1)), value);
    }
}

TEST(NumbersFloats, StoreFormReaderTakesLongFractions)
{
    // A fraction of 19 or more digits no longer fits one 64-bit integer; it must not read as 0.
    struct Case {
        double value;
        int decimals;
    } const cases[] = {
        {0.1, 18},   {0.1, 19},    {0.1, 20},         {-0.1, 20},         {1234.5678, 25},
        {-2.5, 19},  {1e-20, 40},  {-987654.321, 22},
    };
    for (const Case& c : cases) {
        const QString text = FloatToDBStr(c.value, c.decimals);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseDBFloat(text), c.value);
    }
    // The first text is the long decimal expansion of the double nearest to 0.1, cut short, and
    // must land on that same double. The third has 27 zeros after the point before its first
    // significant digit, so leading zeros must not use up the digits the reader can keep.
    EXPECT_EQ(ParseDBFloat(QStringLiteral("0.1000000000000000055511151231257827")), 0.1);
    EXPECT_EQ(ParseDBFloat(QStringLiteral("-7.00000000000000000000")), -7);
    EXPECT_EQ(ParseDBFloat(QStringLiteral("0.00000000000000000000000000012345678901234567890")), 1.2345678901234568e-28);
}

// Whole numbers, counts and booleans (types 1 to 3) give their difference; one beyond the
// int's range keeps its sign, and its negation for a descending order does not overflow. The
// other types give a sign.
TEST(NumbersCompare, ByColumnType)
{
    // The same pair "9" and "10" gives -1 as numbers and 1 as text, where the first character
    // decides. The limit on the negative side is -2147483647 and not the lowest int, whose
    // negation would overflow. The pair of 64-bit extremes shows that the difference must not
    // overflow before it is limited. Types 11, 13, 14 and 99 give 0, so sorting by them leaves
    // rows as equals.
    struct Case {
        const char* a;
        const char* b;
        int type;
        int result;
    } const cases[] = {
        {"9", "10", 2, -1},
        {"9", "10", 6, 1}, // text order
        {"7", "3", 2, 4},
        {"3", "7", 3, -4},
        {"-5", "12", 2, -17},
        {"2147483647", "0", 2, 2147483647},
        {"4294967296", "0", 2, 2147483647},
        {"0", "4294967296", 3, -2147483647},
        {"9223372036854775807", "-9223372036854775808", 2, 2147483647},
        {"-9223372036854775808", "9223372036854775807", 3, -2147483647},
        {"5", "5", 1, 0},
        {"1", "0", 1, 1},
        {"1.5", "1.25", 4, 1},
        {"-1.5", "1.25", 5, -1},
        {"abc", "abd", 10, -1},
        {"a", "A", 12, 1}, // case-sensitive
        {"2024-05-07 12:00", "2024-05-07 13:00", 7, -1},
        {"2024-05-07", "2024-05-08", 8, -1},
        {"12:00", "11:00", 9, 1},
        {"1", "2", 11, 0},
        {"1", "2", 13, 0},
        {"1", "2", 14, 0},
        {"1", "2", 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + std::to_string(c.type));
        const int result = CompareDBStrs(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.type);
        // For types 1 to 3 the size of the result is part of the contract and is compared as it
        // is. For the rest it is reduced to -1, 0 or 1, so those comparisons may return any
        // magnitude.
        EXPECT_EQ(c.type <= 3 ? result : (result > 0) - (result < 0), c.result);
    }
}

TEST(NumbersCompare, TextCodesOrderByUtf16Units)
{
    // A character beyond U+FFFF is a surrogate pair in UTF-16, whose units lie below U+E000:
    // by its units it comes before U+E000..U+FFFF.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString high = QString::fromUcs4(U"\U00010000");
    const struct {
        QString a, b;
        int sign;
    } cases[] = {
        {emoji, QStringLiteral("\uFF01"), -1},
        {QStringLiteral("\uFF01"), emoji, 1},
        {QStringLiteral("\uE000"), high, 1},
        {QStringLiteral("a") + emoji, QStringLiteral("a\uFFFD"), -1},
        {emoji, emoji, 0},
        {emoji, emoji + QStringLiteral("a"), -1},
        {high, emoji, -1},
        {QStringLiteral("\u0105"), QStringLiteral("b"), 1}, // ą after b: no locale order
        {QString(), QStringLiteral("a"), -1},
    };
    for (int type : {6, 10, 12})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.a.toStdString() + " " + c.b.toStdString() + " " + std::to_string(type));
            const int result = CompareDBStrs(c.a, c.b, type);
            EXPECT_EQ((result > 0) - (result < 0), c.sign);
        }
}

// A missing date comes before any real one and equals another missing one. A text without a day,
// "2024-01", compares equal to the first of that month.
TEST(NumbersCompare, DateTexts)
{
    EXPECT_EQ(CompareDateDBStrs(QString(), QString()), 0);
    EXPECT_EQ(CompareDateDBStrs(QString(), QStringLiteral("2024-01-01")), -1);
    EXPECT_EQ(CompareDateDBStrs(QStringLiteral("2024-01-01"), QString()), 1);
    EXPECT_EQ(CompareDateDBStrs(QStringLiteral("2024-01"), QStringLiteral("2024-01-01")), 0);
    EXPECT_EQ(CompareDateDBStrs(QStringLiteral("2024-01-02"), QStringLiteral("2024-01-01")), 1);
    EXPECT_EQ(CompareDateDBStrs(QStringLiteral("2023-12-31"), QStringLiteral("2024-01-01")), -1);
}

TEST(NumbersHex, StreamsAndHexTexts)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    EXPECT_EQ(StreamToHexStr(stream), QString());
    // The explicit length is needed because the data starts with a zero byte, at which the
    // constructor taking a plain C string would stop. After the write the position is at the end,
    // yet the whole content is converted, so the function does not start from the current
    // position.
    stream.write(QByteArray("\x00\xAB\x0F", 3));
    EXPECT_EQ(StreamToHexStr(stream), QStringLiteral("00AB0F"));
    EXPECT_TRUE(stream.atEnd());

    for (const char* text : {"00ab0f", "00AB0F"}) {
        // The old content is longer than the three new bytes, so the check fails if the stream is
        // overwritten without being cut to length.
        stream.write("old content");
        HexStrToStream(QString::fromLatin1(text), stream);
        EXPECT_EQ(stream.data(), QByteArray("\x00\xAB\x0F", 3)) << text;
        EXPECT_TRUE(stream.atEnd());
    }
    // An odd number of digits leaves the stream empty, not half converted. A pair that is not
    // hexadecimal is not rejected: it becomes one zero byte.
    HexStrToStream(QStringLiteral("ABC"), stream);
    EXPECT_TRUE(stream.data().isEmpty());
    HexStrToStream(QStringLiteral("zz"), stream);
    EXPECT_EQ(stream.data(), QByteArray(1, '\0'));
}

TEST_F(Numbers, DateDisplayForms)
{
    // Day 0 stands for no date and is shown as an empty text in both forms, unlike in the store
    // form, which writes 1899-12-30. The flag selects month name and year in place of day, month
    // and year.
    EXPECT_EQ(DateToDisplayStr(0, false), QString());
    EXPECT_EQ(DateToDisplayStr(0, true), QString());
    EXPECT_EQ(DateToDisplayStr(EncodeDate(2024, 5, 7) + 0.75, false), QStringLiteral("07-05-2024"));
    EXPECT_EQ(DateToDisplayStr(EncodeDate(2024, 1, 15), true), QStringLiteral("styczeń 2024"));
    EXPECT_EQ(DateToDisplayStr(EncodeDate(2023, 10, 1), true), QStringLiteral("październik 2023"));
    EXPECT_EQ(DateToDisplayStr(EncodeDate(2024, 12, 31), true), QStringLiteral("grudzień 2024"));
}

TEST_F(Numbers, NumberDisplayForms)
{
    // The regional flag takes the separators from the system settings, where the Polish thousands
    // separator is a no-break space; otherwise the installed texts supply a plain one. Rounding
    // comes before grouping, so 999.995 gains a thousands group, and a value that rounds up to
    // 1E15 no longer fits the 15 digits of the grouped form. The plus flag marks positive values
    // but not zero.
    struct Case {
        double value;
        int decimals;
        bool regional;
        bool plus;
        QString text;
    } const cases[] = {
        {1234567.891, 2, false, false, QStringLiteral("1 234 567,89")},
        {1234567.891, 2, true, false, QStringLiteral("1\u00A0234\u00A0567,89")},
        {-1234.5, 2, false, false, QStringLiteral("-1 234,50")},
        {999.995, 2, false, false, QStringLiteral("1 000,00")},
        {999999999999999.0, 2, false, false, QStringLiteral("999 999 999 999 999,00")},
        {999999999999999.9, 15, false, false, QStringLiteral("1E15")}, // more than 15 integer digits once rounded
        {999999999999999.6, 0, false, false, QStringLiteral("1E15")},
        {0.125, 2, false, false, QStringLiteral("0,13")},
        {-0.5, -1, false, false, QStringLiteral("-0,5")},
        {1234567.5, -1, false, false, QStringLiteral("1234567,5")}, // no grouping in the shortest form
        {0.000001, -1, false, false, QStringLiteral("1E-6")},
        {5, 0, false, true, QStringLiteral("+5")},
        {0, 0, false, true, QStringLiteral("0")},
        {-5, 0, false, true, QStringLiteral("-5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FloatToDisplayStr(c.value, c.decimals, c.regional, c.plus), c.text);
    }
    // A raw amount counts ten-thousandths, so 12345000 is 1234.5 and 12345678 is 1234.5678.
    EXPECT_EQ(CurrToDisplayStr(Currency::FromRaw(12345000), 2, false, false), QStringLiteral("1 234,50"));
    EXPECT_EQ(CurrToDisplayStr(Currency::FromRaw(12345678), 4, false, true), QStringLiteral("+1 234,5678"));
}

TEST_F(Numbers, BooleanDisplayForm)
{
    EXPECT_EQ(BoolToDisplayStr(true), QStringLiteral("tak"));
    EXPECT_EQ(BoolToDisplayStr(false), QStringLiteral("nie"));
}

TEST(NumbersWithoutTexts, FallBackWhereTheFormsSay)
{
    // Declared here instead of using the fixture, which would install the full texts. Without them
    // the booleans fall back to capitals, and both separators become a space, so 1234.5 reads as
    // "1 234 50".
    NumbersTexts::Scope texts(false);
    EXPECT_EQ(BoolToDisplayStr(true), QStringLiteral("TAK"));
    EXPECT_EQ(BoolToDisplayStr(false), QStringLiteral("NIE"));
    // Missing separator texts stand for a space.
    EXPECT_EQ(FloatToDisplayStr(1234.5, 2, false, false), QStringLiteral("1 234 50"));
}

TEST_F(Numbers, TypedNumbers)
{
    // The point is dropped like any other foreign character, because a comma is the decimal sign
    // in typed numbers. So "12.5" becomes "125", and TextToFloat below gives 125. ExtractDigits
    // keeps a minus only in front of the first digit.
    EXPECT_EQ(KeepNumberChars(QStringLiteral("1 234,50 zł")), QStringLiteral("1234,50"));
    EXPECT_EQ(KeepNumberChars(QStringLiteral("12.5")), QStringLiteral("125"));
    EXPECT_EQ(ExtractDigits(QStringLiteral("--5")), QStringLiteral("-5"));
    EXPECT_EQ(ExtractDigits(QStringLiteral("5-3")), QStringLiteral("53"));
    EXPECT_EQ(ExtractDigits(QStringLiteral("x-7y")), QStringLiteral("-7"));

    struct FloatCase {
        const char* text;
        double value;
    } const floats[] = {
        {"12,5", 12.5}, {"12.5", 125}, {"1 234,50 zł", 1234.5}, {"-12,25", -12.25}, {",5", 0.5}, {"7,", 7},
        {"", 0}, {"abc", 0}, {"1,2,3", 0}, {"5-3", 0}, {"-", 0}, {",", 0},
    };
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToFloat(QString::fromUtf8(c.text)), c.value);
    }

    // Amounts are rounded to ten-thousandths with halves going to the even neighbour: 0,00015 is
    // 1.5 units and becomes 2, 0,00025 is 2.5 units and also becomes 2, while 0,000051 is just
    // over half and becomes 1. The largest amount must come out exactly, which a double could not
    // hold, and one beyond the range gives 0.
    struct CurrCase {
        const char* text;
        int64_t raw;
    } const amounts[] = {
        {"1 234,5678", 12345678}, {"-1,5", -15000}, {"0,00005", 0}, {"0,00015", 2}, {"0,000051", 1},
        {"0,00025", 2}, {"922337203685477,5807", INT64_MAX}, {"922337203685478", 0}, {"abc", 0}, {"1,2,3", 0},
    };
    for (const CurrCase& c : amounts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToCurr(QString::fromUtf8(c.text)).Val, c.raw);
    }

    // The 32-bit reader wraps where the 64-bit one fits: 5260001234 - 4294967296 = 965033938. A
    // number beyond 64 bits gives 0 in both, with no wrapping.
    struct IntCase {
        const char* text;
        int64_t value64;
        int value32;
    } const ints[] = {
        {"", 0, 0}, {"abc", 0, 0}, {"-", 0, 0}, {"12 345", 12345, 12345}, {"x-7y", -7, -7},
        {"-2147483648", INT32_MIN, INT32_MIN}, {"-0", 0, 0}, {"007", 7, 7}, {"42", 42, 42},
        {"99999999999999999999", 0, 0},
        // Beyond 32 bits only the low 32 bits are kept.
        {"4294967297", 4294967297, 1}, {"4294967295", 4294967295, -1}, {"2147483648", 2147483648, INT32_MIN},
        {"5260001234", 5260001234, 965033938}, {"9223372036854775807", INT64_MAX, -1},
        {"123456789012345678", 123456789012345678, -1506741426},
        {"-123456789012345678", -123456789012345678, 1506741426},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToInt64(QString::fromUtf8(c.text)), c.value64);
        EXPECT_EQ(TextToInt(QString::fromUtf8(c.text)), c.value32);
    }
}

// Zeros are removed from the end and then the separator, be it a point or a comma, if nothing is
// left after it. Zeros before the separator stay, so "10.0" gives "10", and a text that would end
// up empty becomes "0".
TEST(NumbersTrim, TrailingZeros)
{
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("2.500000")), QStringLiteral("2.5"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("2.000000")), QStringLiteral("2"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("0,000")), QStringLiteral("0"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("10.0")), QStringLiteral("10"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral(".000")), QStringLiteral("0"));
}

} // namespace
