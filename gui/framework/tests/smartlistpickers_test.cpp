/*
 * Drives the date picker, the date-time picker and the frames that open them as a user would, and
 * checks the value, captions and message boxes that result. A test that opens a picker first
 * stores its user actions in Dialogs.OnModal, then calls the pick method or the frame's click
 * handler. The callback runs while the window is modal, and its last button click ends the modal
 * run. State that exists only while the window is open is captured in locals there and checked
 * after the call returns.
 */
#include "gui/framework/smartlistcalendarwnd.h"
#include "gui/framework/smartlistdateframe.h"
#include "gui/framework/smartlistdatetimeframe.h"
#include "gui/framework/smartlisttimecalendarwnd.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QDate>
#include <QTest>

namespace {

class SmartListPickers : public WindowTestFixture {
protected:
    // The base fixture is set up first. The regional settings are reset because the tests compare
    // formatted dates and times literally.
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Platform::ResetRegionalSettings();
    }
    // GoogleTest builds a new fixture for each test, so Boxes and OnModal start fresh and a box
    // count covers one test only.
    TRecordingDialogService Dialogs;
};

TEST_F(SmartListPickers, HoursOutOfRangeKeepTheWindowOpen)
{
    TSmartListTimeCalendarWnd* wnd = SmartListTimeCalendarWnd();
    TDateTime value = EncodeDate(2026, 3, 5) + EncodeTime(10, 30, 0);
    Vcl::TPanel panel;
    bool stillOpenAfterHours = false;
    bool stillOpenAfterMinutes = false;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        EXPECT_EQ(wnd->MHours->Text(), QStringLiteral("10"));
        EXPECT_EQ(wnd->MMinutes->Text(), QStringLiteral("30"));
        // 24 is the first hour past the range. A refused OK must leave ModalResult at mrNone,
        // which keeps the modal run going for the next attempt.
        wnd->MHours->SetText(QStringLiteral("24"));
        wnd->BOK->click();
        stillOpenAfterHours = wnd->isVisible() && wnd->ModalResult() == Vcl::mrNone;
        // The hours return to their highest valid value, so only the minutes can cause the second
        // refusal.
        wnd->MHours->SetText(QStringLiteral("23"));
        wnd->MMinutes->SetText(QStringLiteral("60"));
        wnd->BOK->click();
        stillOpenAfterMinutes = wnd->isVisible() && wnd->ModalResult() == Vcl::mrNone;
        // A trailing letter and a single digit are both accepted: 8h ends as 8 and 7 as 07, giving
        // 08:07. This click closes the window.
        wnd->MHours->SetText(QStringLiteral("8h"));
        wnd->MMinutes->SetText(QStringLiteral("7"));
        wnd->BOK->click();
    };
    ASSERT_TRUE(wnd->PickDateTimeToEditField(value, &panel));
    EXPECT_TRUE(stillOpenAfterHours);
    EXPECT_TRUE(stillOpenAfterMinutes);
    // One box for each of the two refusals, and none for the accepted third click. The size is
    // asserted because the lines below index the list.
    ASSERT_EQ(Dialogs.Boxes.size(), 2);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Godzina musi być liczbą od 0 do 23."));
    // The mask isolates the icon bits, so other flags of the box do not affect the comparison.
    EXPECT_EQ(Dialogs.Boxes[0].Flags & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONERROR));
    EXPECT_EQ(Dialogs.Boxes[1].Text, QStringLiteral("Minuty muszą być liczbą od 0 do 59."));
    EXPECT_EQ(wnd->MMinutes->Text(), QStringLiteral("07"));
    EXPECT_EQ(wnd->MHours->Text(), QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(value, EncodeDate(2026, 3, 5) + EncodeTime(8, 7, 0));
    EXPECT_EQ(panel.Caption(), QStringLiteral(" 05.03.2026 08:07"));
}

// The arrows beside the hours and the minutes are no stops of Tab.
TEST_F(SmartListPickers, TabGoesFromTheHoursToTheMinutesAndOnToTheButtons)
{
    TSmartListTimeCalendarWnd* wnd = SmartListTimeCalendarWnd();
    TDateTime value = EncodeDate(2026, 3, 5) + EncodeTime(10, 30, 0);
    Vcl::TPanel panel;
    QList<QWidget*> walk;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        wnd->activateWindow();
        // A failed ASSERT here returns from the lambda only, not from the test. The walk then
        // stays empty and the comparison at the end fails too.
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
        wnd->MHours->setFocus();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << QApplication::focusWidget();
        }
        // Two steps back from OK pass the minutes and reach the hours; only the final stop is
        // recorded.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        walk << QApplication::focusWidget();
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(wnd->PickDateTimeToEditField(value, &panel));
    EXPECT_EQ(walk, (QList<QWidget*>{wnd->MMinutes, wnd->BOK, wnd->MHours}));
}

// The hours and the minutes are one-line memos: entered, the number is selected and typing
// replaces it; Enter breaks no line and leaves the window open; OK takes the typed time.
TEST_F(SmartListPickers, TheTimeFieldsAreOneLineMemosThatSelectOnEntryAndTakeNoLineBreak)
{
    TSmartListTimeCalendarWnd* wnd = SmartListTimeCalendarWnd();
    TDateTime value = EncodeDate(2026, 3, 5) + EncodeTime(10, 30, 0);
    Vcl::TPanel panel;
    QString hoursAfterEnter;
    bool openAfterEnter = false;
    Dialogs.OnModal = [&](Vcl::TForm&) {
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
        EXPECT_FALSE(wnd->MHours->WordWrap());
        EXPECT_FALSE(wnd->MMinutes->WordWrap());
        // From OK round to the hours: Tab, Shift+Tab as the user goes.
        Testing::KeyThroughWindow(wnd, Qt::Key_Backtab, Qt::ShiftModifier);
        // The second step back moves from the minutes to the hours.
        Testing::KeyThroughWindow(wnd, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), wnd->MHours);
        // The field holds 10 on entry. Only if that text is selected does typing leave exactly 9.
        Testing::TypeThroughWindow(wnd, QStringLiteral("9"));
        // Return, keypad Enter and Shift+Return are separate key events, and none may add a line
        // break or press OK.
        Testing::KeyThroughWindow(wnd, Qt::Key_Return);
        Testing::KeyThroughWindow(wnd, Qt::Key_Enter, Qt::KeypadModifier);
        Testing::KeyThroughWindow(wnd, Qt::Key_Return, Qt::ShiftModifier);
        // Captured before Tab moves the focus on, so it shows what the Enter keys alone left
        // behind.
        hoursAfterEnter = wnd->MHours->Text();
        openAfterEnter = wnd->isVisible() && wnd->ModalResult() == Vcl::mrNone;
        Testing::KeyThroughWindow(wnd, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wnd->MMinutes);
        Testing::TypeThroughWindow(wnd, QStringLiteral("5"));
        Testing::ClickThroughWindow(wnd->BOK);
    };
    ASSERT_TRUE(wnd->PickDateTimeToEditField(value, &panel));
    EXPECT_EQ(hoursAfterEnter, QStringLiteral("9"));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(wnd->MMinutes->Text(), QStringLiteral("05"));
    EXPECT_DOUBLE_EQ(value, EncodeDate(2026, 3, 5) + EncodeTime(9, 5, 0));
}

TEST_F(SmartListPickers, MinutesSteppingShowsTwoDigits)
{
    TSmartListTimeCalendarWnd* wnd = SmartListTimeCalendarWnd();
    // No modal run is needed, as the field is updated directly. Stepping from 8 covers both the
    // padded 09 and the unpadded 10.
    wnd->SetMinutes(8);
    wnd->UDMinutes->Step(+1);
    EXPECT_EQ(wnd->MMinutes->Text(), QStringLiteral("09"));
    wnd->UDMinutes->Step(+1);
    EXPECT_EQ(wnd->MMinutes->Text(), QStringLiteral("10"));
    EXPECT_EQ(TSmartListTimeCalendarWnd::IntToStrEx(0), QStringLiteral("00"));
}

TEST_F(SmartListPickers, CancelChangesNothing)
{
    TSmartListDateTimeFrame frame;
    frame.SetDate(EncodeDate(2026, 1, 2) + EncodeTime(3, 4, 0));
    int changes = 0;
    // Attached after SetDate, so the counter can only register a change made by the click below.
    frame.OnDateChange = [&](void*, TDateTime) { ++changes; };
    // The cast relies on this frame opening the date-time picker; the callback itself receives
    // just the base form.
    Dialogs.OnModal = [](Vcl::TForm& form) { static_cast<TSmartListTimeCalendarWnd&>(form).BCancel->click(); };
    frame.SBDateClick();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.DatePanel->Caption(), QStringLiteral(" 02.01.2026 03:04"));
}

TEST_F(SmartListPickers, DateFramePickDropsTheTimeAndShowsDashes)
{
    TSmartListDateFrame frame;
    // A zero date means no date and gives an empty caption.
    frame.SetDate(TDateTime(0));
    EXPECT_EQ(frame.DatePanel->Caption(), QString());
    frame.SetDate(EncodeDate(2026, 3, 5) + EncodeTime(13, 0, 0));
    EXPECT_EQ(frame.DatePanel->Caption(), QStringLiteral("05.03.2026"));
    TDateTime reported = 0;
    frame.OnDateChange = [&](void* sender, TDateTime date) {
        EXPECT_EQ(sender, &frame);
        reported = date;
    };
    Dialogs.OnModal = [](Vcl::TForm& form) {
        auto& wnd = static_cast<TSmartListCalendarWnd&>(form);
        // The selection carries no time, so the reported value must equal midnight of 9 April
        // exactly, although the frame was set to 13:00 before.
        wnd.Calendar->setSelectedDate(QDate(2026, 4, 9));
        wnd.BOK->click();
    };
    frame.SBDateOfSaleClick();
    EXPECT_DOUBLE_EQ(reported, EncodeDate(2026, 4, 9));
    EXPECT_DOUBLE_EQ(frame.Date(), EncodeDate(2026, 4, 9));
    // A picked date is shown with a leading space and dashes, while SetDate above gave dots and no
    // space.
    EXPECT_EQ(frame.DatePanel->Caption(), QStringLiteral(" 09-04-2026"));
    // Continuous mode reformats the caption at once, showing the month and year without the day.
    frame.SetContinuous(true);
    EXPECT_EQ(frame.DatePanel->Caption(), QStringLiteral("kwiecień 2026"));
}

TEST_F(SmartListPickers, OnlyTheDateCalendarShowsWeekNumbers)
{
    EXPECT_EQ(SmartListCalendarWnd()->Calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(SmartListTimeCalendarWnd()->Calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

TEST_F(SmartListPickers, OneSharedPickerOfEachKind)
{
    // Compares pointers: repeated calls must return the same window.
    EXPECT_EQ(SmartListCalendarWnd(), SmartListCalendarWnd());
    EXPECT_EQ(SmartListTimeCalendarWnd(), SmartListTimeCalendarWnd());
    EXPECT_EQ(SmartListCalendarWnd()->Caption(), QStringLiteral("Wybierz datę..."));
    EXPECT_EQ(SmartListTimeCalendarWnd()->size(), QSize(217, 329));
}

TEST_F(SmartListPickers, PickersAndTheDatePanelHaveTheWindowColour)
{
    // A palette whose window colour is no dialog face and no plain white.
    QPalette palette = QApplication::palette();
    // Base and Window get different colours, so the results reveal which role is used. All three
    // checks expect the Base colour.
    palette.setColor(QPalette::Base, QColor(250, 240, 200));
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    // Read before setPalette, so it still holds the unmodified application palette.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(palette);
    TSmartListDateFrame frame(nullptr, nullptr);
    const QColor panel = frame.DatePanel->palette().color(frame.DatePanel->backgroundRole());
    // Local windows are built after the palette change, instead of using the shared ones, which
    // may already exist with the earlier colours.
    TSmartListTimeCalendarWnd wnd;
    wnd.show();
    // Between the calendar and the buttons the window's own background shows.
    const QRgb between = wnd.grab().toImage().pixel(4, 260);
    TSmartListCalendarWnd dateWnd;
    const QColor dateWindow = dateWnd.palette().color(dateWnd.backgroundRole());
    wnd.hide();
    // The palette belongs to the whole application, so it is put back before the checks and does
    // not leak into later tests.
    QApplication::setPalette(saved);
    EXPECT_EQ(panel, QColor(250, 240, 200));
    EXPECT_EQ(between, qRgb(250, 240, 200));
    EXPECT_EQ(dateWindow, QColor(250, 240, 200));
}

} // namespace
