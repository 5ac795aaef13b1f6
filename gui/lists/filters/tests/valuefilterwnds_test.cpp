/*
 * Checks the filter windows that hold a value: the list of values with its free text mode, the
 * search field, yes or no, and the date range. The tests set a value by code, key or mouse, read
 * it back through GetValue, count the OnChange calls in Changes, and use Passes to see whether a
 * cell would stay in the list. Much of what they fix is the difference between a filter that is on
 * and one that is off: what a reload keeps, and which actions tell the list. Two tests look at the
 * layout of the description labels and of the date fields.
 */
#include "gui/lists/filters/listfilterwnd.h"

#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/tdateframe.h"
#include "gui/lists/filters/listautosearchfilterframe.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listboolfilterwnd.h"
#include "gui/lists/filters/listdaterangefilterwnd.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listfilterframe.h"
#include "gui/lists/filters/listmonthfilterwnd.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "platform/os/clock.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class ValueFilterTest : public WindowTestFixture {
protected:
    void TearDown() override
    {
        // The frozen clock and the screen density outlive the test object, so both are put back
        // here before the base class cleans up.
        Platform::ResetClock();
        Vcl::SetScreenPixelsPerInch(0);
        WindowTestFixture::TearDown();
    }
    void Count(TListFilterBaseFrame& window)
    {
        window.OnChange = [this](TListFilterBaseFrame*) { ++Changes; };
    }
    static QStringList Items(Vcl::TComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // The row test of a text filter over the window, for one cell text.
    static bool Passes(TListFilterBaseFrame& window, const QString& cell, int kind = TListFilter::fkText)
    {
        // The filter is made anew for each call and reads the window it points to, so the answer
        // follows the window's present value and mode.
        TListFilter filter;
        filter.Window = &window;
        filter.Kind = kind;
        return filter.TestText(cell);
    }

    // Types the text key by key, Polish letters included.
    static void Type(QWidget* edit, const QString& text)
    {
        // A line edit inserts the text carried by the event, so the key code can stay unknown and
        // letters such as "Ł" need no key of their own. Each character is one event, and so one
        // change of the text.
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(edit, &press);
        }
    }

    int Changes = 0;
};

TEST_F(ValueFilterTest, TheValueListKeepsAnActiveChoiceAcrossReloads)
{
    TListFilterFrame frame;
    TListFilterWnd& window = *frame.GetFilterWnd();
    EXPECT_EQ(frame.size(), QSize(320, 72));
    // A new window compares whole values. SetPartialMatch, tested further down, turns both flags
    // over together.
    EXPECT_TRUE(!window.PartialMatch && window.ExclusionTest);
    Count(window);
    window.SetItems({"Gdańsk", "Kraków", "Łódź"});
    EXPECT_EQ(window.CBDictionary->currentIndex(), 0); // off: the first value
    EXPECT_EQ(Changes, 0);
    window.SetValue(QStringLiteral("Kraków"));
    EXPECT_EQ(Changes, 1); // even while off
    window.SetItems({"Gdańsk", "Łódź"}); // off: back to the first
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Gdańsk"));
    // This call brings the count to 2. Switching on and the reload below add nothing, even though
    // the reload has to put the missing value back into the list.
    window.SetValue(QStringLiteral("Kraków"));
    window.SetActive(true);
    window.SetItems({"Gdańsk", "Łódź"}); // on: kept, added again
    EXPECT_EQ(Items(window.CBDictionary), (QStringList{"Gdańsk", "Łódź", "Kraków"}));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Kraków"));
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Passes(window, QStringLiteral("Gdańsk")));
    // The row test ignores letter case, while the list of values does not: "KRAKÓW" passes the
    // filter for "Kraków", but setting "kraków" below adds a fourth entry.
    EXPECT_TRUE(Passes(window, QStringLiteral("KRAKÓW")));
    window.SetValue(QStringLiteral("kraków")); // letter case counts: a value of its own
    EXPECT_EQ(window.CBDictionary->count(), 4);
    window.ClearValue();
    EXPECT_EQ(window.GetValue(0), QString());
    EXPECT_EQ(Changes, 3);
    window.SetLocked(true);
    EXPECT_FALSE(window.CBDictionary->isEnabled());
    EXPECT_FALSE(window.SBCheck->isEnabled());
}

TEST_F(ValueFilterTest, TheUserChoosesAValueAndSwitchesTheFilter)
{
    TListFilterWnd window;
    Count(window);
    window.SetItems({"Gdańsk", "Kraków", "Łódź"});
    window.show();
    window.CBDictionary->setFocus();
    QTest::keyClick(window.CBDictionary, Qt::Key_Down); // chosen while off: nothing told
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Kraków"));
    EXPECT_EQ(Changes, 0);
    // With the filter off, the choice made by key was stored without being told. Switching on
    // tells it, each later choice tells itself, and switching off tells once more, which makes
    // three.
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(Changes, 1);
    QTest::keyClick(window.CBDictionary, Qt::Key_Down);
    EXPECT_EQ(Changes, 2);
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(Changes, 3);
}

TEST_F(ValueFilterTest, FreeTextMatchesAPartWhileTyped)
{
    TListFilterWnd window;
    Count(window);
    window.SetPartialMatch(true);
    // Free text mode changes three things at once: the box can be typed in, a part of the cell is
    // enough, and the exclusion test is off. Setting it back at the end restores all three.
    EXPECT_TRUE(window.IsEditable() && window.PartialMatch && !window.ExclusionTest);
    window.SetItems({"Kowalski Jan", "Nowak Anna"});
    EXPECT_EQ(window.CBDictionary->currentIndex(), -1); // free text: nothing chosen
    window.show();
    QTest::keyClicks(window.CBDictionary->lineEdit(), QStringLiteral("ko")); // off: nothing told
    EXPECT_EQ(Changes, 0);
    window.SetActive(true);
    // The letter joins the "ko" typed while the filter was off, so the value is "kow" although
    // just one change was told.
    QTest::keyClicks(window.CBDictionary->lineEdit(), QStringLiteral("w"));
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("kow"));
    EXPECT_TRUE(window.FindItemByText());
    EXPECT_TRUE(Passes(window, QStringLiteral("Kowalski Jan")));
    EXPECT_FALSE(Passes(window, QStringLiteral("Nowak Anna")));
    window.SetItems({"Kowalski Jan"}); // a reload keeps the typed text
    EXPECT_EQ(window.GetValue(0), QStringLiteral("kow"));
    window.CBDictionary->setEditText(QString());
    EXPECT_FALSE(window.FindItemByText());
    EXPECT_FALSE(Passes(window, QStringLiteral("Kowalski Jan"))); // on with no text: no row
    window.SetPartialMatch(false);
    EXPECT_TRUE(!window.IsEditable() && !window.PartialMatch && window.ExclusionTest);
}

TEST_F(ValueFilterTest, EnterLeavesTheTypedTextOutOfTheChoices)
{
    TListFilterWnd window;
    Count(window);
    window.SetPartialMatch(true);
    window.SetItems({"Kowalski Jan", "Nowak Anna"});
    window.SetActive(true);
    window.show();
    QTest::keyClicks(window.CBDictionary->lineEdit(), QStringLiteral("kow"));
    // By default an editable Qt combo box adds the typed text to its entries on Enter. The list
    // must keep its two entries here, and the key must not count as a further change.
    QTest::keyClick(window.CBDictionary->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Items(window.CBDictionary), (QStringList{"Kowalski Jan", "Nowak Anna"}));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("kow"));
    EXPECT_EQ(Changes, 3); // one for each typed letter
}

TEST_F(ValueFilterTest, AutoSearchFollowsEveryKeystroke)
{
    // The density is set before the frame is made, so that the sizes checked below do not depend
    // on the screen the test runs on.
    Vcl::SetScreenPixelsPerInch(96);
    TListAutoSearchFilterFrame frame;
    TListAutoSearchFilterWnd& window = *frame.GetFilterWnd();
    EXPECT_EQ(frame.size(), QSize(320, 56));
    EXPECT_TRUE(window.PartialMatch && !window.ExclusionTest && window.ValueLowerCase && !window.MultiValue);
    Count(window);
    frame.show();
    window.SetDescription(QStringLiteral("Nazwa:"));
    // The field starts 10 pixels after the label and reaches the right edge of the window, so a
    // longer description leaves it less room.
    EXPECT_EQ(window.EValue->x(), window.LDescription->width() + 10);
    EXPECT_EQ(window.EValue->x() + window.EValue->width(), window.width());
    EXPECT_FALSE(window.IsActive());
    // The text itself switches this filter: the first letter makes it active and removing the last
    // one makes it inactive. Two letters and two Backspaces tell four changes.
    Type(window.EValue, QStringLiteral("ŁÓ"));
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(window.GetValue(0), QStringLiteral("łó"));
    EXPECT_TRUE(Passes(window, QStringLiteral("Hurtownia Łódź")));
    QTest::keyClick(window.EValue, Qt::Key_Backspace);
    QTest::keyClick(window.EValue, Qt::Key_Backspace);
    EXPECT_EQ(Changes, 4);
    EXPECT_FALSE(window.IsActive());
    window.SetValue(QStringLiteral("Nowak"));
    EXPECT_EQ(Changes, 5); // once, not twice
    // GetValue gives the text in lower case, but the field keeps it as it was set, as the check
    // after ClearValue shows.
    EXPECT_EQ(window.GetValue(0), QStringLiteral("nowak"));
    window.SetActive(false);
    EXPECT_FALSE(window.IsActive());
    window.SetActive(true);
    EXPECT_TRUE(window.IsActive());
    window.ClearValue(); // ignored
    EXPECT_EQ(window.EValue->text(), QStringLiteral("Nowak"));
    frame.setFocus();
    frame.FrameEnter();
    // Where the platform gives no widget the focus there is nothing to compare, so that case is
    // accepted as well.
    EXPECT_TRUE(window.EValue->hasFocus() || !QApplication::focusWidget());
}

TEST_F(ValueFilterTest, YesOrNo)
{
    TListBoolFilterWnd window;
    Translate(&window);
    Count(window);
    EXPECT_EQ(Items(window.CBOptions), (QStringList{"NIE", "TAK"}));
    struct Case {
        const char* Set;
        const char* Value;
        const char* Selected;
        bool PassesOne;
    };
    // A text that starts with a number other than zero means yes, as "7 szt." does, and an empty
    // text means no. GetSelectedValue gives the opposite digit of GetValue in each case. The
    // filter stays off throughout, yet each SetValue tells one change.
    const Case cases[] = {{"1", "1", "0", true}, {"0", "0", "1", false}, {"7 szt.", "1", "0", true}, {"", "0", "1", false}};
    int changes = 0;
    for (const Case& c : cases) {
        window.SetValue(QString::fromUtf8(c.Set));
        EXPECT_EQ(Changes, ++changes);
        EXPECT_EQ(window.GetValue(0), QLatin1String(c.Value));
        EXPECT_EQ(window.GetSelectedValue(0), QLatin1String(c.Selected));
        EXPECT_EQ(Passes(window, QStringLiteral("1"), TListFilter::fkBoolean), c.PassesOne) << c.Set;
    }
    EXPECT_EQ(window.GetSelectedCount(), 1);
    window.show();
    window.CBOptions->setFocus();
    // The last case left the box on "NIE", so one step down reaches "TAK". In the list of values
    // the same key tells nothing while the filter is off.
    QTest::keyClick(window.CBOptions, Qt::Key_Down); // chosen while off still tells
    EXPECT_EQ(window.GetValue(0), QStringLiteral("1"));
    EXPECT_EQ(Changes, changes + 1);
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(Changes, changes + 2);
}

TEST_F(ValueFilterTest, ALongDescriptionIsCutAtTheLabelsWidth)
{
    // The description labels keep their width: a column alias longer than the label is cut,
    // it never reaches over the buttons beside or below it.
    TListFilterWnd filter;
    TListBoolFilterWnd yesNo;
    TListDateRangeFilterWnd range;
    TListMonthFilterWnd month;
    TListMultifilterWnd multi;
    const struct {
        TListFilterBaseFrame* window;
        Vcl::TLabel* label;
        int width;
    } cases[] = {
        {&filter, filter.LDescription, 265}, {&yesNo, yesNo.LDescription, 133}, {&range, range.LDescription, 273},
        {&month, month.LDescription, 265},   {&multi, multi.LDescription, 265},
    };
    const QString alias = QStringLiteral("Numer dokumentu źródłowego w księdze przychodów i rozchodów, "
                                         "z datą zdarzenia gospodarczego:");
    for (const auto& c : cases) {
        c.window->SetDescription(alias);
        EXPECT_FALSE(c.label->AutoSize()) << c.width;
        EXPECT_EQ(c.label->geometry(), QRect(0, 0, c.width, 17)) << c.width;
        // The cut affects the display alone: the window still returns the whole text.
        EXPECT_EQ(c.window->GetDescription(), alias);
    }
}

// The separator between the two dates has its designed size; made before the end date, it lies
// under it where the two meet, so the end date's field shows whole.
TEST_F(ValueFilterTest, TheDateRangesSeparatorLiesUnderTheEndDate)
{
    TListDateRangeFilterWnd window;
    // childAt passes over hidden widgets, so the window has to be shown before it is asked what
    // lies at a point.
    window.show();
    EXPECT_EQ(window.Label1->geometry(), QRect(120, 21, 37, 16));
    EXPECT_EQ(window.StartDate->geometry(), QRect(0, 18, 116, 30));
    EXPECT_EQ(window.EndDate->geometry(), QRect(135, 18, 116, 30));
    // The label covers x from 120 to 156 and the end date starts at 135, so they overlap between
    // 135 and 156. The point at 140 lies in both, while 125, used at the end, lies in the label
    // alone.
    const QPoint meeting(140, 28); // inside the label and the end date alike
    ASSERT_TRUE(window.Label1->geometry().contains(meeting));
    QWidget* shown = window.childAt(meeting);
    ASSERT_NE(shown, nullptr);
    // childAt may return a widget inside the end date, such as its edit field, so a descendant
    // counts too.
    EXPECT_TRUE(shown == window.EndDate || window.EndDate->isAncestorOf(shown)) << shown->objectName().toStdString();
    EXPECT_EQ(window.childAt(QPoint(125, 28)), window.Label1);
}

TEST_F(ValueFilterTest, ADateRangeInEitherOrder)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    TListDateRangeFilterWnd window;
    Count(window);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2024-03-15"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-03-15"));
    // One date without a semicolon is not a range and tells no change; the pair below does.
    window.SetValue(QStringLiteral("2024-03-31"));
    EXPECT_EQ(Changes, 0);
    window.SetValue(QStringLiteral("2024-03-31;2024-03-01"));
    EXPECT_EQ(Changes, 1);
    // The pair was given with the later day first, and the window returns the earlier one as the
    // start. Both end days belong to the range, and 1 April is the first day past it.
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2024-03-01"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-03-31"));
    for (const char* day : {"2024-03-01", "2024-03-31"})
        EXPECT_TRUE(Passes(window, QLatin1String(day), TListFilter::fkDateRange)) << day;
    EXPECT_FALSE(Passes(window, QStringLiteral("2024-04-01"), TListFilter::fkDateRange));
    window.DateChanged(); // off: nothing told
    EXPECT_EQ(Changes, 1);
    window.SetActive(true);
    // Calls the handler that the window has put on its date field, in place of the user changing
    // the date. With the filter on it tells a change, whereas DateChanged told none while it was
    // off.
    window.EndDate->OnChange(window.EndDate);
    EXPECT_EQ(Changes, 2);
    window.SetValue(QStringLiteral("nie;data"));
    EXPECT_EQ(window.StartDate->EDate->text(), QString());
    window.SetLocked(true);
    EXPECT_FALSE(window.SBCheck->isEnabled());
}

} // namespace
