/*
 * Pins down the text form of a rate table and the rules of the table behind it: writing, reading,
 * date order and the limits of dates. A file is a little-endian UTF-16 mark followed by lines such
 * as "01012016 0050000 /y": day, month and year, the rate in millionths, and the period. The rate
 * field is six or seven digits wide, depending on the table. The helpers build such bytes or add
 * rows by hand, and the tests compare what ToBytes, SaveToFile and the loaders make of them.
 * Reading is more lenient than writing: a row with an impossible date loads but cannot be saved.
 */
#include "calculators/interest/interestrates.h"

#include "platform/os/files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Mortaxcalc;

namespace {

// Writes the mark and then each character with its low byte first. Lines are joined, so the last
// one gets no break. The separator can be changed to build a file with other line ends.
QByteArray RateFileBytes(const QStringList& lines, const char* separator = "\r\n")
{
    QByteArray bytes("\xFF\xFE", 2);
    const QString text = lines.join(QString::fromLatin1(separator));
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// The bytes are taken by value because QBuffer wants an array it may modify, and this copy lives
// until the read is over.
bool LoadRateBytes(CInterestRatesArray& table, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return table.LoadFromStream(buffer);
}

// The returned pointer lets a test change the row once it is in the table. The row is the table's
// from then on, and no caller deletes it.
CInterestRate* AddRateRow(CInterestRatesArray& table, int year, int month, int day, double rate, uint8_t period)
{
    auto* row = new CInterestRate;
    row->StartDate = CDate(uint16_t(year), uint16_t(month), uint16_t(day));
    row->Rate = rate;
    row->BasePeriod = period;
    table.Add(row);
    return row;
}

// The table over a file that holds the bytes given: saving fails, and the file keeps them.
void ExpectSavingFailsAndLeavesTheFile(CInterestRatesArray& table, const QByteArray& original)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ccratestable.txt"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(original);
    earlier.close();
    EXPECT_FALSE(table.SaveToFile(path));
    // Opened afresh by its path, since a save could have put another file in its place.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(earlier.readAll() == original);
}

TEST(RateTableWriter, OneRowIsTheFixedWidthLineInUtf16)
{
    CInterestRatesArray lateint(7);
    AddRateRow(lateint, 2016, 1, 1, 0.05, kRatePerYear);
    QByteArray bytes;
    ASSERT_TRUE(lateint.ToBytes(bytes));
    // "01012016 0050000 /y" after the mark, as xxd shows it.
    EXPECT_EQ(bytes.toHex(), "fffe300031003000310032003000310036002000300030003500300030003000300020002f007900");

    CInterestRatesArray arrears(6);
    AddRateRow(arrears, 1989, 10, 1, 0.0032, kRatePerDay);
    ASSERT_TRUE(arrears.ToBytes(bytes));
    // The day comes before the month, so 1 October 1989 starts with 0110. The rate 0.0032 is 3200
    // millionths in six digits.
    EXPECT_EQ(bytes.toHex(), "fffe30003100310030003100390038003900200030003000330032003000300020002f006400");
}

TEST(RateTableWriter, AnEmptyTableIsTheMarkAlone)
{
    CInterestRatesArray table(7);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ccratestable.txt"));
    // Having no rows is no reason to fail: the file then holds two bytes, which the reader's
    // MarkAlone case takes back as an empty table.
    ASSERT_TRUE(table.SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xFE", 2));
}

TEST(RateTableWriter, LinesAreSeparatedWithoutABreakAfterTheLast)
{
    CInterestRatesArray table(7);
    AddRateRow(table, 2016, 1, 1, 0.05, kRatePerYear);
    AddRateRow(table, 2014, 12, 23, 0.08, kRatePerYear);
    QByteArray bytes;
    ASSERT_TRUE(table.ToBytes(bytes));
    // The rows come out in the order they were added, here the later date first; writing does not
    // sort.
    EXPECT_EQ(bytes, RateFileBytes({"01012016 0050000 /y", "23122014 0080000 /y"}));
}

TEST(RateTableWriter, ARateOutsideTheFieldOrAnImpossibleRowIsNeverWritten)
{
    CInterestRatesArray lateint(7);
    // In millionths this is 9999999.4, cut down to 9999999, which just fills the seven digits.
    CInterestRate* row = AddRateRow(lateint, 2016, 1, 1, 9.9999994, kRatePerYear);
    QByteArray bytes;
    EXPECT_TRUE(lateint.ToBytes(bytes)); // 999,9999 % is the largest rate of the field
    // 10 000 000 millionths need an eighth digit.
    row->Rate = 10.0;
    EXPECT_FALSE(lateint.ToBytes(bytes));
    EXPECT_TRUE(lateint.RateFits(9.9999996)); // cut down to 999,9999 %
    EXPECT_FALSE(lateint.RateFits(std::nextafter(10.0, 0.0))); // 1000 % but for a rounding error
    // The limit follows from the width: seven digits stop short of 10, or 1000 percent, and six
    // digits short of 1, or 100 percent.
    EXPECT_EQ(lateint.RateLimitPercent(), 1000);

    CInterestRatesArray arrears(6);
    row = AddRateRow(arrears, 2016, 1, 1, 0.999999, kRatePerDay);
    EXPECT_TRUE(arrears.ToBytes(bytes));
    row->Rate = 1.0;
    EXPECT_FALSE(arrears.ToBytes(bytes));
    EXPECT_EQ(arrears.RateLimitPercent(), 100);
    row->Rate = 0.1;
    row->StartDate = CDate(2015, 2, 29);
    EXPECT_FALSE(arrears.ToBytes(bytes));
    // 29 February exists in 2016, unlike in 2015, so the refusal that follows is due to the period
    // alone.
    row->StartDate = CDate(2016, 2, 29);
    row->BasePeriod = 2;
    EXPECT_FALSE(arrears.ToBytes(bytes));
}

TEST(RateTableWriter, AFailedWriteLeavesTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ratestable.txt"));
    CInterestRatesArray table(6);
    AddRateRow(table, 2016, 1, 1, 0.08, kRatePerYear);
    ASSERT_TRUE(table.SaveToFile(path));
    // The second row makes the table differ from the file, so reading one row back shows that the
    // earlier contents survived.
    AddRateRow(table, 2017, 1, 1, 0.09, kRatePerYear);
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; });
    EXPECT_FALSE(table.SaveToFile(path));
    // Cleared at once, as the hook is process-wide and would make later saves fail too.
    Platform::SetAtomicWriteHook(nullptr);
    CInterestRatesArray reread(6);
    ASSERT_TRUE(reread.LoadFromFile(path));
    EXPECT_EQ(reread.Count(), 1u);
    // Saving does not create the missing folder; it fails.
    EXPECT_FALSE(table.SaveToFile(folder.filePath(QStringLiteral("missing/ratestable.txt"))));
}

TEST(RateTableWriter, EverySixDigitRateReadsBackAndIsWrittenUnchanged)
{
    // Rates read from a file are whole millionths, though their binary product with 1 000 000
    // may fall just short of the number (0.000249 × 1 000 000 = 248.99999999999997): each is
    // written as it was read.
    QStringList lines;
    lines.reserve(1000000);
    // Covers each value the six digits can hold, from 000000 to 999999.
    for (int n = 0; n < 1000000; ++n)
        lines << QStringLiteral("01012016 %1 /y").arg(n, 6, 10, QLatin1Char('0'));
    const QByteArray original = RateFileBytes(lines);
    CInterestRatesArray table(6);
    ASSERT_TRUE(LoadRateBytes(table, original));
    ASSERT_EQ(table.Count(), 1000000u);
    QByteArray written;
    ASSERT_TRUE(table.ToBytes(written));
    EXPECT_TRUE(written == original);
}

// The rate field holds the whole millionths of the rate, cut down; a product within a rounding
// error of a whole number is that number, the rate being that many millionths held in binary.
TEST(RateTableWriter, TheRateFieldIsTheRateInWholeMillionthsCutDown)
{
    // Two rules meet here. 0.0512345 is 51234.5 millionths and is cut to 51234, not rounded, while
    // 0.000249 has to give 249 although its product falls just short of it.
    const struct {
        double rate;
        int width;
        const char* field;
    } cases[] = {
        {0.000029, 7, "0000029"},
        {0.000249, 7, "0000249"},   // 248.99999999999997
        {0.7 * 0.01, 7, "0007000"}, // 0,7 % as typed: 6999.999999999999
        {5.9999 * 0.01, 7, "0059999"},
        {0.0599999, 7, "0059999"},
        {0.0512345, 7, "0051234"},
        {0.05, 7, "0050000"},
        {0.0, 7, "0000000"},
        {0.0000009, 7, "0000000"},
        {9.999999, 7, "9999999"},
        {9.9999996, 7, "9999999"},
        {0.0032, 6, "003200"},
        {0.999999, 6, "999999"},
        {0.9999999, 6, "999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        CInterestRatesArray table(c.width);
        AddRateRow(table, 2016, 1, 1, c.rate, kRatePerYear);
        QByteArray bytes;
        ASSERT_TRUE(table.ToBytes(bytes));
        EXPECT_EQ(bytes, RateFileBytes({QStringLiteral("01012016 %1 /y").arg(QLatin1String(c.field))}));
    }
}

// One file to load into a table of the given width. The expected row count is checked after failed
// loads too, as it shows how far the reader got.
struct RateReaderCase {
    const char* name;
    int width;
    QByteArray bytes;
    bool loads;
    unsigned rows;
};

class RateTableReader : public ::testing::TestWithParam<RateReaderCase> {};

TEST_P(RateTableReader, ReadsSlotByLineSlot)
{
    const RateReaderCase& c = GetParam();
    CInterestRatesArray table(c.width);
    // This earlier row tells two kinds of failure apart. Without a valid mark the load stops
    // before touching the table and the row stays, a count of 1; after a valid mark the table is
    // emptied first, so a bad first line leaves 0.
    AddRateRow(table, 2000, 1, 1, 0.5, kRatePerYear);
    EXPECT_EQ(LoadRateBytes(table, c.bytes), c.loads);
    EXPECT_EQ(table.Count(), c.rows);
}

const QStringList kTwoLateintLines{"01012016 0050000 /y", "23122014 0080000 /y"};

// One break after the last line is accepted; a second fails the load, though both rows read before
// it stay. A rate field of the wrong width fails too. Dates and period marks are not judged here:
// 31 February, month 13 and "/m" all load. Breaks written as byte arrays need their length given,
// since they contain zero bytes. The case names become part of the test names, so they have to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateTableReader,
    ::testing::Values(
        RateReaderCase{"MarkAlone", 7, QByteArray("\xFF\xFE", 2), true, 0},
        RateReaderCase{"TwoLines", 7, RateFileBytes(kTwoLateintLines), true, 2},
        RateReaderCase{"OneTrailingBreak", 7, RateFileBytes(kTwoLateintLines) + QByteArray("\r\0\n\0", 4), true, 2},
        RateReaderCase{"TwoTrailingBreaks", 7, RateFileBytes(kTwoLateintLines) + QByteArray("\r\0\n\0\r\0\n\0", 8), false, 2},
        RateReaderCase{"ShortLine", 7, RateFileBytes({"01012016 005000 /y", "23122014 0080000 /y"}), false, 0},
        RateReaderCase{"ArrearsLineInLateint", 7, RateFileBytes({"01101989 003200 /d"}), false, 0},
        RateReaderCase{"LateintLineInArrears", 6, RateFileBytes({"01012016 0050000 /y"}), false, 0},
        RateReaderCase{"LineFeedOnly", 7, RateFileBytes(kTwoLateintLines, "\n"), false, 0},
        RateReaderCase{"NoMark", 7, RateFileBytes(kTwoLateintLines).mid(2), false, 1},
        RateReaderCase{"Utf8Mark", 7, QByteArray("\xEF\xBB\xBF") + QByteArray("01012016 0050000 /y"), false, 1},
        RateReaderCase{"EmptyFile", 7, QByteArray(), false, 1},
        RateReaderCase{"ThirtyFirstFebruary", 7, RateFileBytes({"01012016 0050000 /y", "31022015 0080000 /y"}), true, 2},
        RateReaderCase{"MonthThirteen", 6, RateFileBytes({"01131990 023000 /d"}), true, 1},
        RateReaderCase{"AllZeroDate", 6, RateFileBytes({"00000000 023000 /d"}), true, 1},
        RateReaderCase{"UnknownPeriod", 6, RateFileBytes({"01011990 023000 /m"}), true, 1},
        RateReaderCase{"UnknownPeriodBetweenKnownOnes", 7,
                       RateFileBytes({"01012016 0050000 /y", "01012015 0060000 y/", "01012014 0070000 /d"}), true,
                       3}),
    [](const ::testing::TestParamInfo<RateReaderCase>& info) { return std::string(info.param.name); });

TEST(RateTableReader, FieldsAndPeriodMarksInEitherCase)
{
    CInterestRatesArray table(6);
    ASSERT_TRUE(LoadRateBytes(table, RateFileBytes({"01101989 003200 /D", "01011998 540000 /Y"})));
    ASSERT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.At(0)->StartDate, CDate(1989, 10, 1));
    EXPECT_DOUBLE_EQ(table.At(0)->Rate, 0.0032);
    EXPECT_EQ(table.At(0)->BasePeriod, kRatePerDay);
    // The file has no end date; EndDate stays empty until UpdateEndDates works it out.
    EXPECT_EQ(table.At(0)->EndDate, CDate());
    EXPECT_EQ(table.At(1)->StartDate, CDate(1998, 1, 1));
    EXPECT_DOUBLE_EQ(table.At(1)->Rate, 0.54);
    EXPECT_EQ(table.At(1)->BasePeriod, kRatePerYear);
    // An index past the last row gives null and does not raise.
    EXPECT_EQ(table.At(2), nullptr);
}

TEST(RateTableReader, ALineWithNeitherMarkGivesARowWithoutAPeriodThatIsNeverWritten)
{
    // "y/" and "dy" hold a period letter and still do not count: the slash has to come first and
    // the letter right after it.
    const char* const marks[] = {"/m", "y/", "//", "/0", "dy"};
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const QByteArray original =
            RateFileBytes({"01012016 0050000 /y", QStringLiteral("01012015 0060000 ") + QLatin1String(mark)});
        CInterestRatesArray table(7);
        ASSERT_TRUE(LoadRateBytes(table, original));
        ASSERT_EQ(table.Count(), 2u);
        EXPECT_EQ(table.At(0)->BasePeriod, kRatePerYear);
        EXPECT_EQ(table.At(1)->StartDate, CDate(2015, 1, 1));
        EXPECT_DOUBLE_EQ(table.At(1)->Rate, 0.06);
        EXPECT_EQ(table.At(1)->BasePeriod, kRateWithoutPeriod);
        // No line could hold the row: the file it came from stays as it is.
        ExpectSavingFailsAndLeavesTheFile(table, original);
    }
}

TEST(RateTableReader, AnImpossibleDateIsReadAndFailsEveryLaterUse)
{
    // The reader takes the date as it stands; dating the rows and saving them then fail.
    const QByteArray original = RateFileBytes({"01012016 0050000 /y", "31022015 0080000 /y"});
    CInterestRatesArray table(7);
    ASSERT_TRUE(LoadRateBytes(table, original));
    EXPECT_EQ(table.At(1)->StartDate, CDate(2015, 2, 31));
    // Comparing dates raises for a day that is not in the calendar, so a single such row is enough
    // to stop the whole table from being dated.
    EXPECT_THROW(table.UpdateEndDates(), EDateEncodeError);
    ExpectSavingFailsAndLeavesTheFile(table, original);
}

// The loader just returns false and shows nothing; LoadRateTableFile is the one that warns the
// user.
TEST(RateTableReader, AMissingFileFailsQuietly)
{
    CInterestRatesArray table(7);
    EXPECT_FALSE(table.LoadFromFile(QStringLiteral("/nonexistent-qm-folder/ccratestable.txt")));
}

TEST(RateTableOrder, EndDatesFollowTheNextStartInEitherOrder)
{
    for (bool reversed : {false, true}) {
        CInterestRatesArray table(7);
        const auto add2016 = [&table] { return AddRateRow(table, 2016, 1, 1, 0.05, kRatePerYear); };
        const auto add2014 = [&table] { return AddRateRow(table, 2014, 12, 23, 0.08, kRatePerYear); };
        // Remembers the object added first, whichever date it holds. With 2016 added first, that
        // same object holds the 2014 row after sorting, so a pointer kept across a sort may show
        // another row's values.
        CInterestRate* first = reversed ? add2014() : add2016();
        reversed ? add2016() : add2014();
        table.UpdateEndDates();
        EXPECT_EQ(table.At(0), first); // the row objects stay, their values move
        EXPECT_EQ(table.At(0)->StartDate, CDate(2014, 12, 23));
        // The day before the next row starts on 1 January 2016.
        EXPECT_EQ(table.At(0)->EndDate, CDate(2015, 12, 31));
        EXPECT_DOUBLE_EQ(table.At(0)->Rate, 0.08);
        // No row follows the last one, so it runs to the latest day a four-digit year allows.
        EXPECT_EQ(table.At(1)->EndDate, CDate(9999, 12, 31));
    }
    CInterestRatesArray table(7);
    AddRateRow(table, 2014, 12, 23, 0.08, kRatePerYear);
    AddRateRow(table, 2016, 1, 1, 0.05, kRatePerYear);
    // With false the latest date comes first.
    table.Sort(false);
    EXPECT_EQ(table.At(0)->StartDate, CDate(2016, 1, 1));
}

TEST(RateTableOrder, TheProcessWideTablesByKind)
{
    EXPECT_EQ(GetInterestRates(3), nullptr);
    // Each kind has one lasting table, so a change made through one call is seen through the next.
    // A kind without a table gives null.
    EXPECT_EQ(GetInterestRates(1), GetInterestRates(1));
    EXPECT_NE(GetInterestRates(1), GetInterestRates(2));
    EXPECT_EQ(GetInterestRates(0)->RateWidth(), 6);
    EXPECT_EQ(GetInterestRates(2)->RateWidth(), 7);
}

TEST(RateTableOrder, DatesCountAndRefuseImpossibleDays)
{
    CDate day(2016, 2, 28);
    // NextDay moves the object itself on, so the second call starts from 29 February and reaches 1
    // March.
    EXPECT_EQ(day.NextDay(), CDate(2016, 2, 29));
    EXPECT_EQ(day.NextDay(), CDate(2016, 3, 1));
    EXPECT_EQ(CDate(2016, 1, 1).PreviousDay(), CDate(2015, 12, 31));
    // Day numbers count from 30 December 1899 as day 0, which makes 1 January 1900 day 2.
    EXPECT_EQ(CDate(1900, 1, 1).DayNumber(), 2);
    // The difference leaves out one of the two end days: from 1 to 31 January it is 30.
    EXPECT_EQ(CDate(1900, 1, 31).Difference(CDate(1900, 1, 1)).DayNumber(), 30);
    EXPECT_THROW(CDate(2015, 2, 29).GetDateTime(), EDateEncodeError);
    // One impossible side is enough to raise. The cast to void only discards the unused result.
    EXPECT_THROW((void)(CDate() < CDate(2016, 1, 1)), EDateEncodeError);
}

} // namespace
