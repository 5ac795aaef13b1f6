/*
 * Drives a TTDateFrame through its own controls and checks where the edit and buttons sit, which
 * date GetDate returns and how often OnChange fires. The fixture pins the clock, because a new
 * frame, a typed date without a full year and the calendar's opening day depend on today. Typing
 * into an editable frame and the calendar's OK notify the owner; SetDate, the clear button and a
 * cancelled calendar do not. Tests that open the calendar make a TAnsweringDialogs first, whose
 * OnModal handler plays the user.
 */
#include "gui/framework/tdateframe.h"

#include "answeringdialogs.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/datetime.h"
#include "platform/os/clock.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/stdctrls.h"
#include "platform/testing/windowinput.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class DateFrame : public ::testing::Test {
protected:
    // Expected values below rest on this moment: "5.3" is read as 5 March 2019, and an empty date
    // opens the calendar on 15 June 2019.
    void SetUp() override { Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 15), QTime(12, 0))); }
    void TearDown() override { Platform::ResetClock(); }

    // Counts OnChange.
    int changes = 0;
    // Replaces the frame's OnChange with one that adds to the fixture's counter. It does not reset
    // the counter, so a test that counts in several steps sets changes to 0 itself.
    void Count(TTDateFrame& frame)
    {
        frame.OnChange = [this](TTDateFrame*) { ++changes; };
    }
};

TEST_F(DateFrame, NewFrameHoldsNowAndIsReadOnlyWithoutClearButton)
{
    TTDateFrame frame;
    EXPECT_EQ(frame.size(), QSize(155, 30));
    // The new value includes the time of day: noon adds 0.5 to the day number, so comparing the
    // date alone would miss it.
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2019, 6, 15) + EncodeTime(12, 0, 0)));
    EXPECT_TRUE(frame.EDate->isReadOnly());
    EXPECT_TRUE(frame.BClear->isHidden());
    EXPECT_EQ(frame.EDate->text(), QString()); // owners call SetDate before showing
}

// Expected positions for one state of the clear button. Both buttons are 28 pixels wide and the
// edit ends one pixel before the leftmost visible one: at 155 pixels the change button starts at
// 155 - 28 = 127 and the edit is 126 wide.
struct DateFrameLayoutCase {
    const char* name;
    bool clearVisible;
    int clearLeft; // -1: hidden
    int changeLeft;
    int editWidth;
};

TEST_F(DateFrame, LaysOutA155PixelFrameWithAndWithoutClearButton)
{
    // One frame goes through the cases in order, so the third shows that hiding the clear button
    // gives its 28 pixels back to the edit.
    const DateFrameLayoutCase cases[] = {
        {"clear hidden", false, -1, 127, 126},
        {"clear shown", true, 127, 99, 98},
        {"hidden again", false, -1, 127, 126},
    };
    TTDateFrame frame;
    frame.show();
    for (const DateFrameLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame.SetClearVisible(c.clearVisible);
        EXPECT_EQ(frame.BClear->isVisible(), c.clearVisible);
        if (c.clearLeft >= 0) {
            EXPECT_EQ(frame.BClear->x(), c.clearLeft);
        }
        EXPECT_EQ(frame.BChange->x(), c.changeLeft);
        EXPECT_EQ(frame.EDate->width(), c.editWidth);
    }
    // A wider frame keeps the buttons on its right edge.
    frame.resize(255, 30);
    QApplication::processEvents();
    // The last case left the clear button hidden, so the change button starts at 255 - 28 = 227.
    EXPECT_EQ(frame.BChange->x(), 227);
    EXPECT_EQ(frame.EDate->width(), 226);
}

TEST_F(DateFrame, ALayoutGivesTheFrameItsHeightAndRoomForAWholeDate)
{
    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->addWidget(new QLabel(QStringLiteral("Data pierwszego odpisu:")), 0, 0);
    auto* frame = new TTDateFrame(nullptr, &page);
    frame->SetClearVisible(true);
    frame->SetDate(EncodeDate(2019, 12, 31));
    grid->addWidget(frame, 0, 1);
    // The label column takes the spare width, so the frame gets no more than it asks the layout
    // for. That makes the width check below a test of the frame's own size demands.
    grid->setColumnStretch(0, 1);
    page.resize(200, 200);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(frame->height(), 30);
    const QFontMetrics metrics = frame->EDate->fontMetrics();
    EXPECT_GT(frame->EDate->width(), metrics.horizontalAdvance(frame->EDate->text()) + 4);
    // The clear button is the rightmost control, so the frame would cut it first if the layout
    // made it too narrow.
    EXPECT_TRUE(frame->rect().contains(frame->BClear->geometry()));
}

// Pairs a frame size with the positions expected at that size. The width alone decides the
// horizontal positions: 137 - 28 = 109, or 81 for the change button when the clear button stands
// to its right.
struct LowFrameCase {
    QSize size;
    DateFrameLayoutCase layout;
};

// Lower than its buttons (the declaration's and the JPK dialog's 137 x 24, the receipts' rows
// of 24), the frame keeps the buttons' 28 pixels at its right edge and the edit's 24 pixels,
// and cuts the buttons at its lower edge.
TEST_F(DateFrame, AFrameLowerThanItsButtonsKeepsTheirSizeAndCutsThemAtItsEdge)
{
    const LowFrameCase cases[] = {
        {{137, 24}, {"137 x 24", false, -1, 109, 108}},
        {{137, 24}, {"137 x 24, clear shown", true, 109, 81, 80}},
        {{211, 24}, {"211 x 24", false, -1, 183, 182}},
        {{155, 30}, {"as designed", true, 127, 99, 98}},
    };
    for (const auto& [size, c] : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window and frame for each case, so no geometry carries over from the case
        // before.
        QWidget window;
        window.resize(300, 100);
        auto* frame = new TTDateFrame(nullptr, &window);
        frame->SetClearVisible(c.clearVisible);
        frame->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(frame->size(), size);
        EXPECT_EQ(frame->EDate->geometry(), QRect(0, 0, c.editWidth, 24));
        EXPECT_EQ(frame->BChange->geometry(), QRect(c.changeLeft, 0, 28, 28));
        // The visible region is clipped by the frame while geometry() is not. At a height of 24 a
        // button still measures 28 but shows 24 rows; at 30 it shows all 28.
        const int shown = std::min(28, size.height());
        EXPECT_EQ(frame->BChange->visibleRegion().boundingRect(), QRect(0, 0, 28, shown));
        if (c.clearLeft >= 0) {
            EXPECT_EQ(frame->BClear->geometry(), QRect(c.clearLeft, 0, 28, 28));
            EXPECT_EQ(frame->BClear->visibleRegion().boundingRect(), QRect(0, 0, 28, shown));
        }
    }
}

TEST_F(DateFrame, SetEditableRelaysOutOnlyOnAChange)
{
    TTDateFrame frame;
    frame.show();
    // A control moved by hand shows whether a layout ran.
    frame.BChange->move(10, 0);
    // A new frame is already not editable, so this call changes nothing and the button stays at
    // 10.
    frame.SetEditable(false);
    EXPECT_EQ(frame.BChange->x(), 10);
    frame.SetEditable(true);
    EXPECT_EQ(frame.BChange->x(), 127);
    EXPECT_FALSE(frame.EDate->isReadOnly());
    EXPECT_EQ(frame.EDate->palette().color(QPalette::Base), QColor(Qt::white));
    frame.BChange->move(10, 0);
    // Unlike SetEditable, this lays out even when the state stays the same: the clear button was
    // hidden already, yet the change button returns to 127.
    frame.SetClearVisible(false);
    EXPECT_EQ(frame.BChange->x(), 127);
}

TEST_F(DateFrame, SetDateShowsTheShortDateAndTheEmptyDateAsNothingWithoutNotifying)
{
    TTDateFrame frame;
    // The frame must be editable here: a read-only one ignores text changes anyway, and the zero
    // count would then say nothing about SetDate writing the text.
    frame.SetEditable(true);
    Count(frame);
    frame.SetDate(EncodeDate(2024, 2, 29));
    EXPECT_EQ(frame.EDate->text(), QStringLiteral("29.02.2024"));
    // A default TDateTime is day zero, which stands for "no date" and is shown as an empty text.
    frame.SetDate(TDateTime());
    EXPECT_EQ(frame.EDate->text(), QString());
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), 0.0);
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFrame, TypedDatesAreStoredAndABadOneKeepsTheValueButNotifies)
{
    TTDateFrame frame;
    frame.SetEditable(true);
    frame.SetDate(EncodeDate(2020, 1, 10));
    Count(frame);
    frame.EDate->clear();
    // Emptying the edit is itself a change of the text, so the count starts again before the
    // typing.
    changes = 0;
    QTest::keyClicks(frame.EDate, QStringLiteral("3.05.2021"));
    EXPECT_EQ(changes, 9); // once per change of the text
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2021, 5, 3)));

    changes = 0;
    // Setting a whole text is one change, however long it is. February has no 31st, so the owner
    // is told but still reads 3 May 2021.
    frame.EDate->setText(QStringLiteral("31.02.2021"));
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2021, 5, 3)));
    // Blanks around a date do not stop it from being read.
    frame.EDate->setText(QStringLiteral(" 01.12.2022 "));
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2022, 12, 1)));
}

// One text typed a character at a time, with the date the frame holds afterwards. The frame reads
// the text after each character, so "5.3.20245" ends with what "5.3.2024" gave, although the full
// text is no date.
struct TypedDateCase {
    const char* typed;
    // What the last text on the way that was a date gave ("5.3." keeps what "5.3" gave);
    // invalid: no text on the way was one, and the value before the typing stays.
    QDate stored;
};

TEST_F(DateFrame, TypedTextIsReadAsTheSystemReadsAShortDate)
{
    // Today is 15 June 2019: a two-digit year lies from 1969 to 2068.
    const TypedDateCase cases[] = {
        {"5.3.24", QDate(2024, 3, 5)},
        {"05.03.24", QDate(2024, 3, 5)},
        {"5.3", QDate(2019, 3, 5)},
        {"05.03.2024", QDate(2024, 3, 5)},
        {"5. 3. 2024", QDate(2024, 3, 5)},
        {"1.1.68", QDate(2068, 1, 1)},
        {"1.1.69", QDate(1969, 1, 1)},
        {"1.1.024", QDate(24, 1, 1)},
        {"x", QDate()},
        {"5", QDate()},
        {"5.3.", QDate(2019, 3, 5)},
        {"5-3-2024", QDate()},
        {"5.3.2024x", QDate(2024, 3, 5)},
        {"0.3.2024", QDate()},
        {"31.02.2024", QDate()},
        {"5.3.20245", QDate(2024, 3, 5)},
    };
    TAnsweringDialogs dialogs;
    QWidget window;
    auto* frame = new TTDateFrame(nullptr, &window);
    frame->SetEditable(true);
    window.show();
    window.activateWindow();
    // Stops the test here if the window never becomes active, since the keys typed through it need
    // a focused edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    frame->EDate->setFocus();
    for (const TypedDateCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A text that is no date leaves the old value in place, so without this reset a case could
        // pass or fail on the date of the one before.
        frame->SetDate(EncodeDate(2020, 1, 10));
        Count(*frame);
        changes = 0;
        // With the old text selected, the first key replaces it in a single change. The count
        // therefore equals the number of characters typed, six for "5.3.24".
        frame->EDate->selectAll();
        Testing::TypeThroughWindow(&window, QString::fromLatin1(c.typed));
        EXPECT_EQ(frame->EDate->text(), QString::fromLatin1(c.typed));
        const QDate expected = c.stored.isValid() ? c.stored : QDate(2020, 1, 10);
        EXPECT_EQ(DateTimeToQDate(frame->GetDate()), expected);
        EXPECT_EQ(changes, int(qstrlen(c.typed))); // every typed character told the owner
    }
    // The first day of the date type is a date like any other: typed, it empties the value.
    frame->SetDate(EncodeDate(2020, 1, 10));
    frame->EDate->selectAll();
    Testing::TypeThroughWindow(&window, QStringLiteral("30.12.1899"));
    EXPECT_DOUBLE_EQ(double(frame->GetDate()), 0.0);
    // Covers all the texts above: none of them, dates or not, raised a message box.
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

TEST_F(DateFrame, LeavingABadTypedDateShowsNothingAndKeepsTheValue)
{
    TAnsweringDialogs dialogs;
    QWidget window;
    auto* frame = new TTDateFrame(nullptr, &window);
    // Gives Tab somewhere to go; without a second control the edit could not be seen to lose the
    // focus.
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    frame->SetEditable(true);
    frame->SetDate(EncodeDate(2020, 1, 10));
    Count(*frame);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    frame->EDate->setFocus();
    frame->EDate->selectAll();
    QTest::keyClicks(frame->EDate, QStringLiteral("31.02.2021"));
    QTest::keyClick(frame->EDate, Qt::Key_Tab);
    // Lets pending events run, so a message box or a text correction that came late would still be
    // seen by the checks below.
    QTest::qWait(20);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_FALSE(frame->EDate->hasFocus()); // the focus went on
    // Text and value may disagree after a bad entry: the edit keeps 31.02.2021 while GetDate still
    // returns 10 January 2020.
    EXPECT_EQ(frame->EDate->text(), QStringLiteral("31.02.2021"));
    EXPECT_DOUBLE_EQ(double(frame->GetDate()), double(EncodeDate(2020, 1, 10)));
    EXPECT_EQ(changes, 10); // once per typed character
}

TEST_F(DateFrame, ReadOnlyFrameIgnoresTextChanges)
{
    TTDateFrame frame;
    frame.SetDate(EncodeDate(2020, 1, 10));
    Count(frame);
    // QLineEdit's read-only flag stops the user, not setText, which still emits textChanged. The
    // frame itself has to ignore the signal.
    frame.EDate->setText(QStringLiteral("01.01.2000"));
    EXPECT_EQ(changes, 0);
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2020, 1, 10)));
}

TEST_F(DateFrame, ClearButtonEmptiesWithoutNotifying)
{
    TTDateFrame frame;
    frame.SetClearVisible(true);
    frame.SetDate(EncodeDate(2020, 1, 10));
    Count(frame);
    frame.show();
    // The frame was not made editable, so this also shows that the clear button works on a
    // read-only one. An owner that shows the button learns of the emptying from GetDate, not from
    // OnChange.
    QTest::mouseClick(frame.BClear, Qt::LeftButton);
    EXPECT_EQ(frame.EDate->text(), QString());
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), 0.0);
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFrame, CalendarCancelChangesAndFiresNothing)
{
    TAnsweringDialogs dialogs;
    TTDateFrame frame;
    frame.SetEditable(true);
    frame.SetDate(EncodeDate(2020, 1, 10));
    Count(frame);
    // Runs while the calendar is open modally, within the click on BChange below. The cast to a
    // reference throws if another form was opened.
    dialogs.OnModal = [](Vcl::TForm& form) {
        auto& calendar = dynamic_cast<TCalendarWnd&>(form);
        // Picks a different day before cancelling, so a frame that took the selection regardless
        // of the result would fail.
        calendar.Calendar->setSelectedDate(QDate(2023, 3, 3));
        QTest::mouseClick(calendar.BCancel, Qt::LeftButton);
    };
    frame.show();
    QTest::mouseClick(frame.BChange, Qt::LeftButton);
    EXPECT_EQ(dialogs.Modal, QStringList{QStringLiteral("CalendarWnd")});
    EXPECT_EQ(frame.EDate->text(), QStringLiteral("10.01.2020"));
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2020, 1, 10)));
    EXPECT_EQ(changes, 0);
}

TEST_F(DateFrame, CalendarOkStoresTheDateAndNotifiesOnce)
{
    TAnsweringDialogs dialogs;
    TTDateFrame frame;
    frame.SetEditable(true);
    frame.SetDate(TDateTime());
    Count(frame);
    QDate opened;
    dialogs.OnModal = [&opened](Vcl::TForm& form) {
        auto& calendar = dynamic_cast<TCalendarWnd&>(form);
        // Must be read before the next line changes the selection.
        opened = calendar.Calendar->selectedDate();
        calendar.Calendar->setSelectedDate(QDate(2023, 3, 3));
        QTest::mouseClick(calendar.BOK, Qt::LeftButton);
    };
    frame.show();
    QTest::mouseClick(frame.BChange, Qt::LeftButton);
    EXPECT_EQ(opened, QDate(2019, 6, 15)); // the empty date opens on today
    EXPECT_EQ(frame.EDate->text(), QStringLiteral("03.03.2023"));
    EXPECT_DOUBLE_EQ(double(frame.GetDate()), double(EncodeDate(2023, 3, 3)));
    EXPECT_EQ(changes, 1); // the calendar's own writing of the field is not a typed change
}

TEST_F(DateFrame, DisablingReachesEveryControl)
{
    TTDateFrame frame;
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.EDate->isEnabled());
    EXPECT_FALSE(frame.BChange->isEnabled());
    // The clear button is hidden in a new frame and must still follow, or it would appear enabled
    // when shown later.
    EXPECT_FALSE(frame.BClear->isEnabled());
    frame.SetEnabled(true);
    EXPECT_TRUE(frame.BChange->isEnabled());
}

TEST_F(DateFrame, LeavesAScreenshotShowingADate)
{
    TTDateFrame frame;
    frame.SetClearVisible(true);
    frame.SetDate(EncodeDate(2019, 6, 15));
    frame.show();
    // Lets the shown frame lay out and paint before it is captured. The test expects nothing
    // itself; its result is the picture.
    QApplication::processEvents();
    Testing::SaveScreenshot(&frame, QStringLiteral("dateframe.png"));
}

} // namespace
