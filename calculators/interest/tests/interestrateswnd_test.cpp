/*
 * Drives the rate-table editor with simulated clicks and key presses, then compares its list with
 * the rate array behind it. Each test starts from an empty delay-interest table, Polish number and
 * date forms, a fixed clock and an editor already shown. The list runs opposite to the array: row
 * r of n rows shows entry n - 1 - r. Message boxes and modal forms go to the recording dialog
 * service, which must be given its answer or handler before the click that needs it. Two tests
 * read drawn pixels instead of properties, and the last builds a second editor for the tax-arrears
 * table.
 */
#include "calculators/interest/interestrateswnd.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcwindows.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Mortaxcalc;

namespace {

// Members are destroyed in reverse order of declaration, after TearDown: the editor first, then
// the calendar, and the dialog service last.
class InterestRatesWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Platform::SetFixedDateTime(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator odsetek ustawowych 2018"));
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        // The table exists apart from any window, so it is emptied before the editor is made; rows
        // left by an earlier test would otherwise appear in the list.
        GetInterestRates(kDelayInterestTable)->Clear();
        Calendar = std::make_unique<TCalendarWnd>();
        // The global is a plain pointer to the calendar owned by this fixture, so TearDown has to
        // reset it before the calendar is destroyed.
        Calcshell::CalendarWnd = Calendar.get();
        Wnd = std::make_unique<TInterestRatesWnd>(kDelayInterestTable);
        Wnd->show();
    }
    void TearDown() override
    {
        Calcshell::CalendarWnd = nullptr;
        SetMsgBoxCaption(QString());
        Platform::ResetClock();
        Platform::ResetRegionalSettings();
    }

    // Gives first day, rate in percent and base period as shown. For an index without a row the
    // item is null, the loop ends at once and the list stays empty, so a comparison fails instead
    // of reading through null.
    QStringList Row(int index) const
    {
        QStringList cells;
        QTreeWidgetItem* item = Wnd->ListView->topLevelItem(index);
        for (int column = 0; item && column < 3; ++column)
            cells << item->text(column);
        return cells;
    }
    // Works on rows already in the list; a test that changes the table directly calls FormShow
    // first.
    void SelectRow(int index) { Wnd->ListView->setCurrentItem(Wnd->ListView->topLevelItem(index)); }
    // Changes only the first-day field; the table keeps its old day until BSave is clicked. The
    // handler is set before the click because the picker runs modally inside it.
    void PickFirstDay(const QDate& day)
    {
        Dialogs.OnModal = [day](Vcl::TForm& form) {
            // The reference cast throws if the form that opens is not the calendar, so a wrong
            // window cannot pass unnoticed.
            auto& calendar = dynamic_cast<TCalendarWnd&>(form);
            calendar.Calendar->setSelectedDate(day);
            QTest::mouseClick(calendar.BOK, Qt::LeftButton);
        };
        QTest::mouseClick(Wnd->BFirstDay, Qt::LeftButton);
        Dialogs.OnModal = nullptr;
    }
    // Clearing first makes the keys replace the old rate instead of adding to it. Nothing is
    // stored until BSave.
    void TypeRate(const QString& text)
    {
        Wnd->ERate->clear();
        QTest::keyClicks(Wnd->ERate, text);
    }
    bool EntryControlsEnabled() const
    {
        return Wnd->BDelete->isEnabled() && Wnd->EFirstDay->isEnabled() && Wnd->BFirstDay->isEnabled() &&
               Wnd->ERate->isEnabled() && Wnd->CBBasePeriod->isEnabled() && Wnd->LBasePeriod->isEnabled() &&
               Wnd->BSave->isEnabled();
    }
    // Not the negation of EntryControlsEnabled: with some controls on and others off both return
    // false, so a half-switched window fails either check.
    bool EntryControlsDisabled() const
    {
        return !Wnd->BDelete->isEnabled() && !Wnd->EFirstDay->isEnabled() && !Wnd->BFirstDay->isEnabled() &&
               !Wnd->ERate->isEnabled() && !Wnd->CBBasePeriod->isEnabled() && !Wnd->LBasePeriod->isEnabled() &&
               !Wnd->BSave->isEnabled();
    }

    TRecordingDialogService Dialogs;
    std::unique_ptr<TCalendarWnd> Calendar;
    std::unique_ptr<TInterestRatesWnd> Wnd;
};

TEST_F(InterestRatesWndTest, AddingToAnEmptyTable)
{
    EXPECT_EQ(Wnd->windowTitle(), "Tabela stawek");
    EXPECT_EQ(Wnd->GBTable->title(), "Tabela stawek odsetek za opóźnienie:");
    EXPECT_EQ(Wnd->ListView->ColumnCaption(1), "Stawka (%)");
    EXPECT_EQ(Wnd->ListView->topLevelItemCount(), 0);
    EXPECT_TRUE(EntryControlsDisabled());
    EXPECT_TRUE(Wnd->BAdd->isEnabled() && Wnd->BDefault->isEnabled() && Wnd->BOK->isEnabled());
    // The fields already show what a new row will get: the day of the fixed clock and ten percent.
    EXPECT_EQ(Wnd->EFirstDay->text(), "13-12-2026");
    EXPECT_EQ(Wnd->ERate->text(), "10,0000");

    QTest::mouseClick(Wnd->BAdd, Qt::LeftButton);
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0), QStringList({"13-12-2026", "10,0000", "rok"}));
    EXPECT_TRUE(EntryControlsEnabled());
    EXPECT_EQ(Wnd->CBBasePeriod->currentText(), "rok");
    const CInterestRate* entry = GetInterestRates(kDelayInterestTable)->At(0);
    EXPECT_EQ(entry->StartDate, CDate(2026, 12, 13));
    // The table holds a fraction while the window shows percent: 10,0000 is stored as 0.1.
    EXPECT_DOUBLE_EQ(entry->Rate, 0.1);

    // The editor checks nothing: a second rate from the same day is added like the first.
    QTest::mouseClick(Wnd->BAdd, Qt::LeftButton);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), QStringList({"13-12-2026", "10,0000", "rok"}));
    EXPECT_EQ(Row(1), QStringList({"13-12-2026", "10,0000", "rok"}));
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->Count(), 2u);
}

TEST_F(InterestRatesWndTest, DefaultTableOnlyAfterYes)
{
    // One row of its own lets the test tell a kept table from a restored one: the count stays 1
    // after No and becomes 30 after Yes.
    QTest::mouseClick(Wnd->BAdd, Qt::LeftButton);
    Dialogs.BoxAnswer = Vcl::IDNO;
    QTest::mouseClick(Wnd->BDefault, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Na pewno przywrócić domyślną tabelę stawek?");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONQUESTION | Vcl::MB_YESNO));
    EXPECT_EQ(Wnd->ListView->topLevelItemCount(), 1);

    Dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(Wnd->BDefault, Qt::LeftButton);
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 30);
    // The default lines run from the latest rate down, the list from the last line up.
    EXPECT_EQ(Row(0), QStringList({"01-01-1965", "8,0000", "rok"}));
    // The last row shows the array's first entry: 30 - 1 - 29 = 0.
    EXPECT_EQ(Row(29), QStringList({"01-01-2016", "7,0000", "rok"}));
    EXPECT_EQ(Wnd->ListView->currentItem(), Wnd->ListView->topLevelItem(0));
    EXPECT_EQ(Wnd->EFirstDay->text(), "01-01-1965");
    EXPECT_EQ(Wnd->ERate->text(), "8,0000");
}

TEST_F(InterestRatesWndTest, SavingTheSelectedEntry)
{
    RestoreDefaultRateTable(kDelayInterestTable);
    // The table was changed behind the window's back, so the list has to be filled again before a
    // row can be selected.
    Wnd->FormShow();
    SelectRow(1); // 22-03-1989, 5,5 %
    EXPECT_EQ(Wnd->EFirstDay->text(), "22-03-1989");

    // The minus sign does not survive: -7 ends as 7,0000 in the list and 0.07 in the table.
    TypeRate(QStringLiteral("-7"));
    Wnd->CBBasePeriod->setCurrentIndex(0);
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    EXPECT_EQ(Row(1), QStringList({"22-03-1989", "7,0000", "dzień"}));
    // Row 1 of 30 is entry 30 - 1 - 1 = 28, the index used throughout this test.
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(28)->Rate, 0.07);

    // The rate is the typed percent as it stands, finer than the list shows it.
    TypeRate(QStringLiteral("0,0001"));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    // 0,0001 percent divided by 100 is 0.000001.
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(28)->Rate, 0.000001);
    TypeRate(QStringLiteral("7,12345"));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(28)->Rate, 0.0712345);

    // Text that is no number is saved as a zero rate, without a message.
    TypeRate(QStringLiteral("abc"));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    EXPECT_EQ(Row(1)[1], "0,0000");

    // The rate field of lateint's file holds less than 1000 %.
    TypeRate(QStringLiteral("1000"));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Stawka musi być mniejsza niż 1000%.");
    // The refused rate leaves the row as the previous save made it.
    EXPECT_EQ(Row(1)[1], "0,0000");
    // The largest rate below the limit that four decimals can show; saving the table to a file
    // afterwards proves that it still fits there.
    TypeRate(QStringLiteral("999,9999"));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    EXPECT_EQ(Row(1)[1], "999,9999");
    QTemporaryDir folder;
    EXPECT_TRUE(GetInterestRates(kDelayInterestTable)->SaveToFile(folder.filePath(QStringLiteral("table.txt"))));

    // A picked day not saved is discarded.
    PickFirstDay(QDate(1989, 7, 16));
    // The picker writes the day with dots, while selecting a row writes it with hyphens, so the
    // text shows which of the two filled the field last.
    EXPECT_EQ(Wnd->EFirstDay->text(), "16.07.1989");
    // Selecting the current row again would change nothing; going by way of row 0 makes the editor
    // load row 1 anew.
    SelectRow(0);
    SelectRow(1);
    EXPECT_EQ(Wnd->EFirstDay->text(), "22-03-1989");
    EXPECT_EQ(Row(1)[0], "22-03-1989");

    // A day that another row starts on is taken as any other.
    PickFirstDay(QDate(1989, 7, 16));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    // Still the one box from the refused 1000 percent: the duplicate day raised no other.
    EXPECT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Row(1)[0], "16-07-1989");
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->At(28)->StartDate, CDate(1989, 7, 16));

    // A new day keeps the row in its place.
    PickFirstDay(QDate(2020, 2, 29));
    QTest::mouseClick(Wnd->BSave, Qt::LeftButton);
    // This day is later than the last row's 01-01-2016, so a list sorted by date would have moved
    // the row.
    EXPECT_EQ(Row(1)[0], "29-02-2020");
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->At(28)->StartDate, CDate(2020, 2, 29));
}

TEST_F(InterestRatesWndTest, DeletingRows)
{
    for (int day = 1; day <= 3; ++day) {
        auto* row = new CInterestRate;
        row->StartDate = CDate(2020, 1, uint16_t(day));
        row->Rate = 0.01 * day;
        GetInterestRates(kDelayInterestTable)->Add(row);
    }
    Wnd->FormShow();
    // The list is reversed, so from the top the rows are 3, 2 and 1 January; row 2 is the first
    // entry added.
    SelectRow(2);
    QTest::mouseClick(Wnd->BDelete, Qt::LeftButton);
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 2);
    // With the last row gone the selection moves to the new last one, which is why the next two
    // clicks need no selecting between them.
    EXPECT_EQ(Wnd->ListView->currentItem(), Wnd->ListView->topLevelItem(1));
    EXPECT_EQ(Wnd->EFirstDay->text(), "02-01-2020");
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->Count(), 2u);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty()); // no question before a deletion

    QTest::mouseClick(Wnd->BDelete, Qt::LeftButton);
    QTest::mouseClick(Wnd->BDelete, Qt::LeftButton);
    EXPECT_EQ(Wnd->ListView->topLevelItemCount(), 0);
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->Count(), 0u);
    EXPECT_TRUE(EntryControlsDisabled());
}

TEST_F(InterestRatesWndTest, DisabledEntryFieldsAndTheirLabelsDrawGrey)
{
    // The checks read drawn pixels, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wnd.get()));
    Testing::ClickThroughWindow(Wnd->BAdd);
    ASSERT_TRUE(EntryControlsEnabled());
    // With a row selected the fields write navy under black labels.
    struct Field {
        const char* Name;
        QWidget* Control;
        QColor Ink;
        QList<QPoint> Pixels;
    };
    QList<Field> fields = {{"EFirstDay", Wnd->EFirstDay, Vcl::clNavy, {}},
                           {"ERate", Wnd->ERate, Vcl::clNavy, {}},
                           {"EFirstDayLabel", Wnd->EFirstDayLabel, Vcl::clBlack, {}},
                           {"ERateLabel", Wnd->ERateLabel, Vcl::clBlack, {}}};
    for (Field& field : fields) {
        // The places of the ink are kept while the controls are enabled, so that the same places
        // can be tested for grey later.
        field.Pixels = Testing::InkPixels(field.Control, field.Ink);
        // Without this check a control that draws no such ink would pass the later test for its
        // absence.
        ASSERT_FALSE(field.Pixels.isEmpty()) << field.Name;
    }

    // Deleting the only row disables the entry fields: their texts and their labels turn grey.
    Testing::ClickThroughWindow(Wnd->BDelete);
    ASSERT_TRUE(EntryControlsDisabled());
    EXPECT_FALSE(Wnd->EFirstDayLabel->isEnabled());
    EXPECT_FALSE(Wnd->ERateLabel->isEnabled());
    for (const Field& field : fields) {
        EXPECT_TRUE(Testing::InkPixels(field.Control, field.Ink).isEmpty()) << field.Name;
        EXPECT_TRUE(Testing::GreyAt(field.Control, field.Pixels)) << field.Name;
    }

    // A new row enables them again, in their own colours.
    Testing::ClickThroughWindow(Wnd->BAdd);
    ASSERT_TRUE(EntryControlsEnabled());
    EXPECT_TRUE(Wnd->EFirstDayLabel->isEnabled() && Wnd->ERateLabel->isEnabled());
    for (const Field& field : fields)
        EXPECT_EQ(Testing::InkPixels(field.Control, field.Ink).size(), field.Pixels.size())
            << field.Name;
}

// Only the edits write navy: the base-period list shows "rok" and "dzień" in the system's text
// colour, as every other drop-down list.
TEST_F(InterestRatesWndTest, TheBasePeriodListWritesInTheSystemsTextColour)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wnd.get()));
    Testing::ClickThroughWindow(Wnd->BAdd);
    ASSERT_TRUE(EntryControlsEnabled());
    // The text's pixels within the field left of the arrow button: dark ones, and those with a
    // blue cast as navy ink has (its smoothed edges included).
    const auto ink = [](QWidget* control) {
        const QImage image = control->grab().toImage();
        // Skips the border and stays in the left half, clear of the arrow. A control 100 wide and
        // 24 high is read at x 4 to 53 and y 3 to 20.
        const QRect field(4, 3, control->width() / 2, control->height() - 6);
        int dark = 0, blue = 0;
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel is dark when its strongest channel is below 128. Black counts here and
                // not as blue; navy (0, 0, 128) just misses this and counts as blue, 128 above its
                // other channels.
                dark += std::max({c.red(), c.green(), c.blue()}) < 128 ? 1 : 0;
                blue += c.blue() - std::max(c.red(), c.green()) > 40 ? 1 : 0;
            }
        return std::pair{dark, blue};
    };
    for (const char* period : {"rok", "dzień"}) {
        Wnd->CBBasePeriod->setCurrentIndex(Wnd->CBBasePeriod->findText(QString::fromUtf8(period)));
        // findText gives -1 for a missing entry, which would leave the list without a text to
        // measure.
        ASSERT_EQ(Wnd->CBBasePeriod->currentText(), QString::fromUtf8(period));
        const auto [dark, blue] = ink(Wnd->CBBasePeriod);
        // Enough dark pixels prove that the text was drawn; without them a blue count of zero
        // would mean nothing.
        EXPECT_GT(dark, 10) << period;
        EXPECT_EQ(blue, 0) << period;
    }
    // The edit beside it writes navy.
    EXPECT_GT(ink(Wnd->ERate).second, 10);
}

TEST_F(InterestRatesWndTest, TheArrearsEditorShowsTheTaxArrearsTable)
{
    TInterestRatesWnd arrears(kTaxArrearsTable);
    // SetUp clears only the delay table, so this one is set to a known content before the window
    // is shown.
    RestoreDefaultRateTable(kTaxArrearsTable);
    arrears.show();
    EXPECT_EQ(arrears.GBTable->title(), "Tabela stawek odsetek od zaległości podatkowych:");
    ASSERT_EQ(arrears.ListView->topLevelItemCount(), 90);
    // Each column 0,3 of the list's client width less a scroll bar's, the last one too.
    const int w = arrears.ListView->contentsRect().width() - arrears.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The product is cut to a whole pixel: a width of 401 gives 120.3 and so 120.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(arrears.ListView->columnWidth(column), int(0.3 * w)) << column;
    EXPECT_EQ(arrears.ListView->topLevelItem(89)->text(2), "dzień");
    EXPECT_EQ(arrears.ListView->topLevelItem(89)->text(1), "0,3200");
    Testing::SaveScreenshot(&arrears, QStringLiteral("interestrates.png"));
}

} // namespace
