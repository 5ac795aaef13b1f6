// The cell texts the engine writes for every amount and date: made without the general number
// and date forms, they must come out as those forms would give them.
#include "billvault/queries/queryframe.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "storage/querydata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

QByteArray GeneralAmountText(int64_t count)
{
    return FloatToDBStr(double(count) * 0.0001, -1).toUtf8();
}

} // namespace

TEST(QueryFrameTexts, AmountsAsTheGeneralFormWritesThem)
{
    struct TAmountCase {
        int64_t Count;
        const char* Text;
    };
    const TAmountCase cases[] = {
        {0, "0"},
        {1, "0.0001"},
        {-5, "-0.0005"},
        {100000, "10"},
        {12345600, "1234.56"},
        {-12345678, "-1234.5678"},
        {999999999999999, "99999999999.9999"},
        {-999999999999999, "-99999999999.9999"},
    };
    for (const TAmountCase& c : cases) {
        Currency amount;
        amount.Val = c.Count;
        EXPECT_EQ(Dbstorage::QueryAmountText(amount), QByteArray(c.Text)) << c.Count;
        EXPECT_EQ(Dbstorage::QueryAmountText(amount), GeneralAmountText(c.Count)) << c.Count;
    }
    // Beyond 15 digits and at the ends of the range, and amounts of every size in between.
    std::mt19937_64 random(105);
    std::vector<int64_t> counts = {1000000000000000, -1000000000000000, 1234567890123456789, INT64_MAX, INT64_MIN + 1};
    for (int i = 0; i < 20000; ++i) {
        const int digits = int(random() % 19) + 1;
        int64_t limit = 1;
        for (int d = 0; d < digits && limit <= INT64_MAX / 10; ++d)
            limit *= 10;
        const auto count = int64_t(random() % uint64_t(limit));
        counts.push_back(random() % 2 ? count : -count);
    }
    for (int64_t count : counts) {
        Currency amount;
        amount.Val = count;
        ASSERT_EQ(Dbstorage::QueryAmountText(amount), GeneralAmountText(count)) << count;
    }
}

TEST(QueryFrameTexts, DatesAsTheDateFormWritesThem)
{
    EXPECT_EQ(Dbstorage::QueryDateText(TDateTime()), QByteArray("1899-12-30"));
    EXPECT_EQ(Dbstorage::QueryDateText(EncodeDate(2024, 2, 29)), QByteArray("2024-02-29"));
    // Every day of 1899 to 2100 with a time of day, every 97th from the year 1 to 9999, and
    // days beyond.
    auto same = [](double day) {
        return Dbstorage::QueryDateText(TDateTime(day)) == DateToDBStr(TDateTime(day)).toUtf8();
    };
    for (double day = EncodeDate(1899, 1, 1); day <= EncodeDate(2100, 12, 31); day += 1)
        ASSERT_TRUE(same(day + 0.75)) << day;
    for (double day = EncodeDate(1, 1, 1); day <= EncodeDate(9999, 12, 31); day += 97)
        ASSERT_TRUE(same(day)) << day;
    for (double day : {-700000.0, -693594.0, 2958466.0, 3000000.0, 1e12, -1e12})
        EXPECT_TRUE(same(day)) << day;
}

// Date parameters are trimmed of blanks and control characters (a no-break space is neither)
// and cut to "yyyy-mm-dd"; whatever names no date is the empty date.
TEST(QueryFrameTexts, DateParametersTrimmedAndCut)
{
    const struct {
        const char* What;
        QString Text;
        TDateTime Date;
    } cases[] = {
        {"the day", QStringLiteral("2018-01-31"), EncodeDate(2018, 1, 31)},
        {"a time of day is cut off", QStringLiteral("2018-01-31 23:59"), EncodeDate(2018, 1, 31)},
        {"blanks around", QStringLiteral("  2018-01-31 \t"), EncodeDate(2018, 1, 31)},
        {"control characters around", QStringLiteral("\x01\x1f" "2018-01-31\r\n"), EncodeDate(2018, 1, 31)},
        {"a leading no-break space stays and spoils the date", QStringLiteral("\u00A0" "2018-01-31"), TDateTime()},
        {"too short", QStringLiteral("2018-1-31"), TDateTime()},
        {"no day of the calendar", QStringLiteral("2018-02-30"), TDateTime()},
        {"empty", QString(), TDateTime()},
        {"no date", QStringLiteral("x"), TDateTime()},
    };
    for (const auto& c : cases) {
        Dbstorage::TQueryData query;
        query.Parameters = {QStringLiteral("2018-01-01"), c.Text};
        EXPECT_EQ(double(Dbstorage::QueryDateParameter(query, 1)), double(c.Date)) << c.What;
        EXPECT_EQ(double(Dbstorage::QueryDateParameter(query, 2)), 0.0) << c.What;
    }
}
