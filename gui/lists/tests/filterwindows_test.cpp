// The filter windows bound to a result grid as the list windows bind them, driven by the
// user: every choice, tick and keystroke rebuilds the visible rows at once.
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/lists/filters/listautosearchfilterframe.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listboolfilterwnd.h"
#include "gui/lists/filters/listdaterangefilterwnd.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listfilterframe.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "gui/lists/filters/listperiodfilterwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "platform/os/clock.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QTest>
#include <QTreeWidget>

namespace {

// The symbols count from 1 in the order of the column numbers that SetUp loads, so kFwDate is 3,
// the column headed "Data". A column moved in one place has to move in the other.
enum : int { kFwId = 1, kFwName, kFwDate, kFwPaid, kFwCity };

// Query is declared before Frame, which holds its address, so the grid is destroyed first and its
// pointer stays valid for its whole life.
class FilterWindowsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        // Today is pinned to a day in March 2024, a month in which no row is dated; the period
        // tree test picks that month for its empty result.
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
        Query.SetOrderMode(TSelectQuery::omNone);
        // The values are one flat list, five to a row. Row 4 has an empty date, and Kraków stands
        // in rows 1 and 3, so a filter on it has to leave out the row between them.
        Query.GetResult()->LoadFromServerLists(
            {"1", "2", "3", "4", "5"}, {"Id", "Nazwa", "Data", "Zapłacono", "Miasto"}, {"3", "6", "8", "1", "6"},
            {"1", "Kowalski Jan", "2024-02-10", "1", "Kraków",    //
             "2", "Nowak Anna", "2024-02-28", "0", "Łódź",        //
             "3", "Kowalska Ewa", "2023-12-31", "1", "Kraków",    //
             "4", "Zieliński Piotr", "", "0", "Gdańsk"});
        Frame.Query = &Query;
        Frame.IdColumn = kFwId;
        Frame.resize(700, 240);
    }
    void TearDown() override
    {
        // The clock is shared by the whole program, so the pinned time must go before another test
        // runs.
        Platform::ResetClock();
        WindowTestFixture::TearDown();
    }
    // Opens the combo's list and picks the value with the arrow keys and Enter, as a user does.
    static void PickFromList(Vcl::TComboBox* box, const QString& value)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        // The count bounds the search: a value missing from the list ends the loop too, and the
        // comparison of the text after Enter then fails. A failed ASSERT returns from this helper,
        // not from the calling test.
        for (int i = 0; i < box->count() && list->currentIndex().data().toString() != value; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
        ASSERT_EQ(box->currentText(), value);
    }
    // Reads the rows the grid holds, in their order, and not the query's records, so a row taken
    // out by a filter is absent here.
    QStringList Names()
    {
        QStringList names;
        for (int r = 0; r < Frame.GetRowCount(); ++r)
            names << Frame.GetRow(r)->FieldBySymbol(kFwName)->GetValue();
        return names;
    }

    TSelectQuery Query;
    TSelectResultFrame Frame;
};

TEST_F(FilterWindowsTest, AValueListNarrowsTheRowsOnceSwitchedOn)
{
    TListFilterFrame host;
    TListFilterWnd& window = *host.GetFilterWnd();
    Frame.AddFilter(kFwCity, TListFilter::fkText, &window, 0);
    Frame.LoadResult();
    EXPECT_EQ(window.GetDescription(), QStringLiteral("Miasto:"));
    host.show();
    EXPECT_EQ(Names().size(), 4);
    // Switching on applies the value already standing in the list, with no separate choice:
    // Gdańsk, which is row 4 alone.
    QTest::mouseClick(window.SBCheck, Qt::LeftButton); // Gdańsk, the first value
    EXPECT_EQ(Names(), QStringList{"Zieliński Piotr"});
    window.CBDictionary->setFocus();
    // One step down the list goes from Gdańsk to Kraków, and the rows follow without a second
    // click on the switch.
    QTest::keyClick(window.CBDictionary, Qt::Key_Down);
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Kowalska Ewa"}));
    Frame.LoadResult(); // a reload keeps the active choice
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Kraków"));
    EXPECT_EQ(Names().size(), 2);
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_EQ(Names().size(), 4);
}

TEST_F(FilterWindowsTest, AFreeTextPickedFromTheListOutlivesReloads)
{
    TListFilterFrame host;
    TListFilterWnd& window = *host.GetFilterWnd();
    // With partial matching the combo holds a text of its own, which has to survive reloads even
    // while the filter is off, as checked below.
    window.SetPartialMatch(true);
    Frame.AddFilter(kFwCity, TListFilter::fkText, &window, 0);
    Frame.LoadResult();
    host.show();
    PickFromList(window.CBDictionary, QStringLiteral("Kraków"));
    EXPECT_EQ(Names().size(), 4); // off
    Frame.LoadResult();
    EXPECT_EQ(window.CBDictionary->currentText(), QStringLiteral("Kraków"));
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Kowalska Ewa"}));
    Frame.LoadResult(); // on: the text stays too
    EXPECT_EQ(window.CBDictionary->currentText(), QStringLiteral("Kraków"));
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Kowalska Ewa"}));

    // Picked while on, then switched off and reloaded: the text waits for the next switch.
    PickFromList(window.CBDictionary, QStringLiteral("Łódź"));
    EXPECT_EQ(Names(), QStringList{"Nowak Anna"});
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    Frame.LoadResult();
    EXPECT_EQ(Names().size(), 4);
    // Nothing is picked again before this click, so the single row shows that the text kept
    // through the reload is the one applied.
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList{"Nowak Anna"});
}

TEST_F(FilterWindowsTest, AutoSearchNarrowsAtEveryKeystroke)
{
    TListAutoSearchFilterFrame host;
    TListAutoSearchFilterWnd& window = *host.GetFilterWnd();
    Frame.AddFilter(kFwName, TListFilter::fkText, &window, 0);
    Frame.LoadResult();
    host.show();
    // No switch is clicked here: typing alone makes the filter active. Upper case input finds
    // "Kowalski" and "Kowalska", so case does not matter.
    QTest::keyClicks(window.EValue, QStringLiteral("KOWALSK"));
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Kowalska Ewa"}));
    QTest::keyClicks(window.EValue, QStringLiteral("a"));
    EXPECT_EQ(Names(), QStringList{"Kowalska Ewa"});
    // Eight presses take away the seven letters of "KOWALSK" and the "a"; the emptied field makes
    // the filter inactive.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(window.EValue, Qt::Key_Backspace);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(Names().size(), 4);
}

TEST_F(FilterWindowsTest, YesOrNoOverAFlagColumn)
{
    TListBoolFilterWnd window;
    Frame.AddFilter(kFwPaid, TListFilter::fkBoolean, &window, 0);
    Frame.LoadResult();
    window.show();
    // "TAK" keeps the rows whose flag is 1, rows 1 and 3; "NIE" below keeps those with 0, rows 2
    // and 4.
    QTest::mouseClick(window.SBCheck, Qt::LeftButton); // "TAK"
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Kowalska Ewa"}));
    window.CBOptions->setFocus();
    QTest::keyClick(window.CBOptions, Qt::Key_Up); // "NIE"
    EXPECT_EQ(Names(), (QStringList{"Nowak Anna", "Zieliński Piotr"}));
}

TEST_F(FilterWindowsTest, PeriodsOfADateColumn)
{
    TListPeriodFilterWnd period;
    TListDateRangeFilterWnd range;
    Frame.AddFilter(kFwDate, TListFilter::fkDateRange, &period, 0);
    Frame.LoadResult();
    period.show();
    // The months are listed by date and not in row order: December 2023 comes from row 3. The
    // empty date of row 4 adds no earlier month.
    QTest::mouseClick(period.SBCheck, Qt::LeftButton); // December 2023, the first month
    EXPECT_EQ(Names(), QStringList{"Kowalska Ewa"});
    period.CBMonths->setFocus();
    QTest::keyClick(period.CBMonths, Qt::Key_Down);
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
    QTest::mouseClick(period.SBCheck, Qt::LeftButton);
    EXPECT_EQ(Names().size(), 4);

    // Both windows filter the same column, so the first is unbound before the second is added.
    // FillRows then rebuilds the rows without loading the result again.
    Frame.RemoveFilter(kFwDate);
    Frame.AddFilter(kFwDate, TListFilter::fkDateRange, &range, 0);
    Frame.FillRows();
    // The two days are given in reverse. Once switched on, the range still finds 2024-02-10 and
    // 2024-02-28, so the bounds are put in order and the last day counts as inside.
    range.SetValue(QStringLiteral("2024-02-28;2024-01-01"));
    EXPECT_EQ(Names().size(), 4); // off
    range.show();
    QTest::mouseClick(range.SBCheck, Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
}

TEST_F(FilterWindowsTest, ThePeriodTreeNarrowsOnAClick)
{
    TPanelPeriodFilterFrame host;
    TPanelPeriodFilterWnd& window = *host.GetFilterWnd();
    host.resize(320, 560);
    Frame.AddFilter(kFwDate, TListFilter::fkDateRange, &window, 0);
    Frame.LoadResult();
    host.show();
    QStringList years;
    for (int i = 0; i < window.YearNode->childCount(); ++i)
        years << window.YearNode->child(i)->text(0);
    // The empty date of row 4 shows up as 1899, the year of the zero date in VCL. It is therefore
    // child 0 and shifts 2023 to child 1 and 2024 to child 2.
    EXPECT_EQ(years, (QStringList{"1899", "2023", "2024"}));
    // visualItemRect gives a place within the viewport, so the node has to be scrolled into view
    // first or the click would miss it. Scrolling to a node also opens its closed parents.
    const auto click = [&](QTreeWidgetItem* node) {
        window.TreeView->scrollToItem(node);
        QTest::mouseClick(window.TreeView->viewport(), Qt::LeftButton, {}, window.TreeView->visualItemRect(node).center());
    };
    click(window.YearNode->child(1)); // 2023
    EXPECT_EQ(Names(), QStringList{"Kowalska Ewa"});
    // Months count from 0 for January, which is listed although no row falls in it; child 1 is
    // therefore February.
    click(window.YearNode->child(2)->child(1)); // February 2024
    EXPECT_EQ(Names(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
    click(window.YearNode); // every date, the empty one included
    EXPECT_EQ(Names().size(), 4);
    click(window.YearNode->child(2)->child(2)); // March 2024: nothing
    EXPECT_EQ(Names().size(), 0);
    // Shows the same four rows as the click on YearNode, but by switching the filter off.
    click(window.AllNode);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(Names().size(), 4);
}

} // namespace
