/*
 * Checks the process-wide settings, the clock and the embedded resources. The start-up settings
 * can't be observed from inside a running test, so the program launches itself as a child under
 * another locale and reads what the child prints. Tests that replace the settings or freeze the
 * clock put them back, because later tests in the same process share that state.
 */
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/os/resources.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Platform;

namespace {

// What this program took at its start-up, written for the test below, which starts the
// program again under a desktop's locale with the desktop's settings kept.
TEST(DISABLED_RegionalSettingsTaken, Report)
{
    const RegionalSettings& r = Regional();
    std::printf("taken: %04x %04x %s %s\n", r.DecimalSeparator.unicode(), r.ThousandSeparator.unicode(),
                r.ShortDateFormat.toUtf8().constData(), r.LongTimeFormat.toUtf8().constData());
}

TEST(RegionalSettings, TakenFromTheDesktopAtStartUp)
{
    struct Case {
        const char* locale;
        const char* taken; // the decimal and thousands separators, the short date, the long time
    } const cases[] = {
        {"en_US.UTF-8", "taken: 002e 002c M/d/yyyy h:mm:ss AP\n"},
        {"pl_PL.UTF-8", "taken: 002c 00a0 dd.MM.yyyy HH:mm:ss\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables, so a value inherited from the caller would
        // otherwise decide the result; all four get the same locale.
        for (const char* name : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_TIME"})
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(c.locale));
        environment.insert(QStringLiteral("QM_TEST_DESKTOP_REGIONAL"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(environment);
        // The DISABLED_ prefix keeps the report out of ordinary runs, so the child needs the flag
        // as well as the filter. The filter also stops the child from running this test and
        // starting children of its own.
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=DISABLED_RegionalSettingsTaken.*")});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
        const QByteArray output = program.readAllStandardOutput();
        // The test framework prints its own lines around the report, hence a search rather than an
        // equality. A filter that matched nothing would still exit with 0, so this line proves the
        // report ran.
        EXPECT_TRUE(output.contains(c.taken)) << output.constData();
    }
}

TEST(RegionalSettings, CanBeReplacedAndResetToThePolishOnes)
{
    RegionalSettings s = RegionalSettings::Polish();
    s.DecimalSeparator = u'.';
    SetRegionalSettings(s);
    EXPECT_EQ(Regional().DecimalSeparator, QChar(u'.'));
    ResetRegionalSettings();
    EXPECT_EQ(Regional().DecimalSeparator, QChar(u','));
    EXPECT_EQ(Regional().ThousandSeparator, QChar(0x00A0));
    EXPECT_EQ(Regional().ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(Regional().LongTimeFormat, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(Regional().LongMonthNames.size(), 12);
}

TEST(Clock, CanBeFrozen)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58));
    SetFixedDateTime(moment);
    EXPECT_EQ(CurrentDateTime(), moment);
    EXPECT_EQ(CurrentDate(), QDate(2024, 2, 29));
    ResetClock();
    // Holds as long as the machine's own date is not the frozen one.
    EXPECT_NE(CurrentDate(), QDate(2024, 2, 29));
}

const char kText[] = "x\xC5\x82y";
// Each entry is a number, a tab and the text. Entry 7 ends in CRLF and entry 12 in LF, and the
// last line has no number or tab.
const char kStrings[] = "7\tfirst\r\n12\tZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nbad line\n";
// The sizes leave out the terminating zero of the literals, so kText counts 4 bytes: x, two for
// the Polish letter, y.
const EmbeddedResource kTable[] = {
    {ResourceKind::RcData, "10302", kText, sizeof kText - 1},
    {ResourceKind::StringTable, "strings", kStrings, sizeof kStrings - 1},
    {ResourceKind::RcData, nullptr, nullptr, 0},
};
// Constructed during static initialisation, before main runs the tests, so the module can already
// be found by name.
const ResourceRegistrar kRegistrar("resources_test", kTable);

TEST(Resources, AnswerRcDataAndStringsByModuleAndId)
{
    const ResourceModule* m = FindResourceModule(QStringLiteral("resources_test"));
    ASSERT_NE(m, nullptr);
    bool found = false;
    EXPECT_EQ(RcData(m, QStringLiteral("10302"), &found), QByteArray("x\xC5\x82y"));
    EXPECT_TRUE(found);
    // The flag is still true from the call before, so the lookup that fails has to clear it.
    EXPECT_TRUE(RcData(m, QStringLiteral("10303"), &found).isEmpty());
    EXPECT_FALSE(found);
    EXPECT_EQ(LoadStringResource(m, 7), QStringLiteral("first"));
    EXPECT_EQ(LoadStringResource(m, 12), QStringLiteral("Zażółć"));
    EXPECT_TRUE(LoadStringResource(m, 8).isEmpty());
    EXPECT_EQ(FindResourceModule(QStringLiteral("nobody")), nullptr);
}

} // namespace

namespace {

TEST(Resources, AreEmbeddedByTheBuild)
{
    const ResourceModule* m = FindResourceModule(QStringLiteral("ostest"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(QString::fromUtf8(RcData(m, QStringLiteral("1001"))), QStringLiteral("Zażółć\n"));
    EXPECT_EQ(LoadStringResource(m, 5), QStringLiteral("pięć"));
}

} // namespace
