#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/os/resources.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(RegionalSettings, DefaultToPolishWhateverTheLocale)
{
    const RegionalSettings& r = Regional();
    EXPECT_EQ(r.DecimalSeparator, QChar(u','));
    EXPECT_EQ(r.ThousandSeparator, QChar(0x00A0));
    EXPECT_EQ(r.ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(r.LongTimeFormat, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(r.LongMonthNames.size(), 12);
}

TEST(RegionalSettings, CanBeReplacedAndReset)
{
    RegionalSettings s = RegionalSettings::Polish();
    s.DecimalSeparator = u'.';
    SetRegionalSettings(s);
    EXPECT_EQ(Regional().DecimalSeparator, QChar(u'.'));
    ResetRegionalSettings();
    EXPECT_EQ(Regional().DecimalSeparator, QChar(u','));
}

TEST(Clock, CanBeFrozen)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58));
    SetFixedDateTime(moment);
    EXPECT_EQ(CurrentDateTime(), moment);
    EXPECT_EQ(CurrentDate(), QDate(2024, 2, 29));
    ResetClock();
    EXPECT_NE(CurrentDate(), QDate(2024, 2, 29));
}

const char kText[] = "x\xC5\x82y";
const char kStrings[] = "7\tfirst\r\n12\tZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nbad line\n";
const EmbeddedResource kTable[] = {
    {ResourceKind::RcData, "10302", kText, sizeof kText - 1},
    {ResourceKind::StringTable, "strings", kStrings, sizeof kStrings - 1},
    {ResourceKind::RcData, nullptr, nullptr, 0},
};
const ResourceRegistrar kRegistrar("resources_test", kTable);

TEST(Resources, AnswerRcDataAndStringsByModuleAndId)
{
    const ResourceModule* m = FindResourceModule(QStringLiteral("resources_test"));
    ASSERT_NE(m, nullptr);
    bool found = false;
    EXPECT_EQ(RcData(m, QStringLiteral("10302"), &found), QByteArray("x\xC5\x82y"));
    EXPECT_TRUE(found);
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
