/*
 * Checks what restoring a built-in rate table leaves in memory and on disk, and that saving a
 * freshly restored table gives back the built-in bytes exactly. The fixture sends the data folder
 * to a temporary directory, but the tables themselves are process-wide and outlive a test. Tests
 * that read rows therefore restore the table first. Row order matters as well: the default capital
 * table runs from the latest date down until UpdateEndDates sorts it.
 */
#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"

#include "platform/os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Mortaxcalc;

namespace {

// QM_DATA_HOME is set before the test body and removed after it, so the user's own data folder is
// left alone. Googletest makes a new fixture object for each test, and with it a new folder that
// QTemporaryDir deletes at the end.
class DefaultRateTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes googletest skip the test body, so nothing is restored
        // without a folder.
        ASSERT_TRUE(Folder.isValid());
        qputenv("QM_DATA_HOME", QFile::encodeName(Folder.path()));
    }
    void TearDown() override { qunsetenv("QM_DATA_HOME"); }

    QTemporaryDir Folder;
};

TEST_F(DefaultRateTables, RestoredThroughATemporaryFileThatStaysInTheDataFolder)
{
    const QString folder = Folder.path() + QStringLiteral("/calculators/");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A file left by an earlier restore is overwritten, not read.
    QFile old(folder + QStringLiteral("~ccratestable.tmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // At 5002 bytes the old file is longer than the 1258 that replace it, so a remainder left
    // behind would show in the size check below.
    old.write(QByteArray("\xff\xfe", 2) + QByteArray(5000, 'x'));
    old.close();

    RestoreDefaultRateTable(kCapitalInterestTable);
    CInterestRatesArray* capital = GetInterestRates(kCapitalInterestTable);
    ASSERT_EQ(capital->Count(), 30u);
    EXPECT_EQ(capital->At(0)->StartDate, CDate(2016, 1, 1));
    EXPECT_DOUBLE_EQ(capital->At(0)->Rate, 0.05);
    EXPECT_EQ(capital->At(0)->BasePeriod, kRatePerYear);
    EXPECT_EQ(capital->At(29)->StartDate, CDate(1965, 1, 1));

    RestoreDefaultRateTable(kDelayInterestTable);
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(0)->Rate, 0.07);

    RestoreDefaultRateTable(kTaxArrearsTable);
    CInterestRatesArray* arrears = GetInterestRates(kTaxArrearsTable);
    ASSERT_EQ(arrears->Count(), 90u);
    // Rows 0 to 21 charge by the day, the other 68 by the year.
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(arrears->At(i)->BasePeriod, i < 22 ? kRatePerDay : kRatePerYear) << i;
    EXPECT_EQ(arrears->At(0)->StartDate, CDate(1989, 10, 1));
    EXPECT_DOUBLE_EQ(arrears->At(0)->Rate, 0.0032);
    EXPECT_EQ(arrears->At(89)->StartDate, CDate(2014, 10, 9));
    EXPECT_DOUBLE_EQ(arrears->At(89)->Rate, 0.08);

    // Each kind's file stays, holding its resource's bytes unchanged.
    const struct {
        const char* name;
        uint8_t kind;
    } files[] = {{"~ratestable.tmp", kTaxArrearsTable},
                 {"~ccratestable.tmp", kCapitalInterestTable},
                 {"~ccdelayratestable.tmp", kDelayInterestTable}};
    for (const auto& file : files) {
        QFile written(folder + QLatin1String(file.name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.name;
        EXPECT_EQ(written.readAll(), DefaultRateTableBytes(file.kind)) << file.name;
    }
    // The mark takes 2 bytes; 30 lines of 19 characters and 29 breaks of two make 628 characters,
    // or 1256 bytes.
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("~ccratestable.tmp")).size(), 1258);
    // Hidden files are counted too, so any further file left by the writing would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    // None is written beside the program.
    EXPECT_TRUE(QDir(QStringLiteral(QM_TEST_BIN_DIR)).entryList({QStringLiteral("~*.tmp")}, QDir::Files).isEmpty());
}

// The warning before a restore has promised the default table: when its file cannot be
// written the table is still restored, from the program's memory.
TEST_F(DefaultRateTables, AFileThatCannotBeWrittenStillGivesTheDefaultTable)
{
    // An earlier test in the same process may have left the very rows expected here, so the table
    // is emptied first.
    GetInterestRates(kCapitalInterestTable)->Clear();
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; });
    RestoreDefaultRateTable(kCapitalInterestTable);
    // The hook is process-wide. It is cleared before the first ASSERT, which could otherwise leave
    // the test early with writes still failing.
    Platform::SetAtomicWriteHook(nullptr);
    CInterestRatesArray* capital = GetInterestRates(kCapitalInterestTable);
    ASSERT_EQ(capital->Count(), 30u);
    EXPECT_DOUBLE_EQ(capital->At(0)->Rate, 0.05);
    EXPECT_FALSE(QFileInfo::exists(Folder.path() + QStringLiteral("/calculators/~ccratestable.tmp")));
}

TEST_F(DefaultRateTables, KindsOneAndTwoDifferInTheFirstLineAlone)
{
    const QByteArray capital = DefaultRateTableBytes(kCapitalInterestTable);
    const QByteArray delay = DefaultRateTableBytes(kDelayInterestTable);
    EXPECT_EQ(capital.size(), 1258);
    EXPECT_EQ(delay.size(), 1258);
    // Here 90 lines of 18 characters and 89 breaks make 1798 characters: 2 + 2 * 1798 = 3598
    // bytes.
    EXPECT_EQ(DefaultRateTableBytes(kTaxArrearsTable).size(), 3598);
    EXPECT_TRUE(DefaultRateTableBytes(3).isEmpty());
    // The first line ends at byte 40: 2 bytes of mark and 19 characters of two bytes each.
    EXPECT_EQ(capital.mid(40), delay.mid(40));
    EXPECT_NE(capital.left(40), delay.left(40));
}

// Saves each table as restored, with no sorting in between, so the rows keep the order of the
// built-in lines and the bytes can be compared whole.
TEST_F(DefaultRateTables, EachSavedBeforeAComputationIsItsResource)
{
    // The "file" program is an extra check on the encoding; where it is not installed, the byte
    // comparison stands alone.
    const bool haveFile = !QStandardPaths::findExecutable(QStringLiteral("file")).isEmpty();
    for (uint8_t kind : {kTaxArrearsTable, kCapitalInterestTable, kDelayInterestTable}) {
        RestoreDefaultRateTable(kind);
        const QString path = QDir(Folder.path()).filePath(QStringLiteral("table%1.txt").arg(kind));
        ASSERT_TRUE(GetInterestRates(kind)->SaveToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == DefaultRateTableBytes(kind)) << int(kind);
        if (haveFile) {
            QProcess describe;
            describe.start(QStringLiteral("file"), {QStringLiteral("-b"), path});
            ASSERT_TRUE(describe.waitForFinished(10000));
            const QString kindText = QString::fromUtf8(describe.readAllStandardOutput());
            EXPECT_TRUE(kindText.contains(QStringLiteral("UTF-16, little-endian text, with CRLF line terminators")))
                << kindText.toStdString();
        }
    }
}

TEST_F(DefaultRateTables, AfterAComputationTheSameRowsAreWrittenInDateOrder)
{
    RestoreDefaultRateTable(kCapitalInterestTable);
    CInterestRatesArray* capital = GetInterestRates(kCapitalInterestTable);
    // Sorts the process-wide table itself by start date, so ToBytes writes the earliest row first.
    capital->UpdateEndDates();
    QByteArray written;
    ASSERT_TRUE(capital->ToBytes(written));
    // The default lines run from the latest date down: sorted, they come in the reverse order.
    const QByteArray resource = DefaultRateTableBytes(kCapitalInterestTable);
    // Skips the two-byte mark and reads the rest as 16-bit characters in memory order, which suits
    // a little-endian machine.
    QStringList lines = QString::fromUtf16(reinterpret_cast<const char16_t*>(resource.constData() + 2),
                                           (resource.size() - 2) / 2)
                            .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 30);
    std::reverse(lines.begin(), lines.end());
    const QString text = lines.join(QStringLiteral("\r\n"));
    QByteArray expected("\xFF\xFE", 2);
    expected.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_TRUE(written == expected);
}

} // namespace
