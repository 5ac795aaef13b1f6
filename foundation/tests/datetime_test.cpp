#include "foundation/datetime.h"

#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateTime, DayCountFrom30December1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 1, 1), 45292);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(QDateToDateTime(QDate(2024, 5, 7)), EncodeDate(2024, 5, 7));
    EXPECT_EQ(DateTimeToQDate(EncodeDate(2024, 5, 7) + 0.9), QDate(2024, 5, 7));
}

TEST(DateTime, ValidDatesAndTimes)
{
    TDateTime d;
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, d)); // not a leap year
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1, d));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, d));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, d));
    EXPECT_FALSE(TryEncodeTime(12, 0, 60, 0, d));
    EXPECT_EQ(EncodeTime(12, 0, 0), 0.5);
}

TEST(DateTime, DecodesPartsRoundedToTheMillisecond)
{
    int y, m, d, h, n, s, ms;
    DecodeDate(EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999), y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 2, 29));
    DecodeTime(EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 250), h, n, s, ms);
    EXPECT_EQ(QTime(h, n, s, ms), QTime(13, 45, 30, 250));
    // Before day 0 the whole part counts toward zero and the time is the absolute fraction.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(h, 6);
    EXPECT_EQ(YearOf(EncodeDate(2023, 12, 31) + 0.99), 2023);
    EXPECT_EQ(DateOf(EncodeDate(2023, 12, 31) + 0.99), EncodeDate(2023, 12, 31));
}

TEST(DateTime, ACountBeyondEveryMomentReadsAsDayZero)
{
    // Such counts come from damaged files (an archive's save time): their milliseconds do not
    // fit in 64 bits.
    for (const double count : {1e300, -1e17, 1e11, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(DateTimeToQDateTime(count), QDateTime(QDate(1899, 12, 30), QTime(0, 0))) << count;
        EXPECT_EQ(YearOf(count), 1899) << count;
    }
}

TEST(DateTime, QtMomentsAndText)
{
    const QDateTime moment(QDate(2024, 5, 7), QTime(8, 30, 0));
    EXPECT_EQ(QDateTimeToDateTime(moment), EncodeDate(2024, 5, 7) + EncodeTime(8, 30, 0));
    EXPECT_EQ(DateTimeToQDateTime(QDateTimeToDateTime(moment)), moment);
    Platform::ResetRegionalSettings();
    EXPECT_EQ(DateTimeToStr(QDateTimeToDateTime(moment)), QStringLiteral("07.05.2024 08:30:00"));
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 5, 7)), QStringLiteral("07.05.2024"));
}

TEST(DateTime, StrToDateReadsTheNumbersInTheOrderOfTheShortDateFormat)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    struct Case {
        const char* format;
        char16_t separator;
        const char* text;
        QDate date; // invalid: no date
    };
    const Case cases[] = {
        {"dd.MM.yyyy", u'.', "16.12.2026", QDate(2026, 12, 16)},
        {"dd.MM.yyyy", u'.', "75.1.1", QDate()},
        {"dd.MM.yyyy", u'.', "1.1.75", QDate(2075, 1, 1)},
        {"dd.MM.yyyy", u'.', "1.1.76", QDate(1976, 1, 1)},
        {"MM/dd/yyyy", u'/', "3/5/2024", QDate(2024, 3, 5)},
        {"MM/dd/yyyy", u'/', "3/5", QDate(2026, 3, 5)},
        {"MM/dd/yyyy", u'/', "3.5.2024", QDate()},
        {"yyyy-MM-dd", u'-', "2024-03-05", QDate(2024, 3, 5)},
        {"yyyy-MM-dd", u'-', "24-3-5", QDate(2024, 3, 5)},
        {"yyyy-MM-dd", u'-', "3-5", QDate(2026, 3, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Platform::RegionalSettings regional = Platform::RegionalSettings::Polish();
        regional.ShortDateFormat = QString::fromLatin1(c.format);
        regional.DateSeparator = QChar(c.separator);
        Platform::SetRegionalSettings(regional);
        TDateTime date = 12345;
        EXPECT_EQ(TryStrToDate(QString::fromLatin1(c.text), date), c.date.isValid());
        EXPECT_EQ(DateTimeToQDate(date), c.date.isValid() ? c.date : DateTimeToQDate(12345));
    }
    Platform::ResetRegionalSettings();
    Platform::ResetClock();
}

} // namespace
