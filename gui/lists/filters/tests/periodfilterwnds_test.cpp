/*
 * Drives the period filter windows of a list - the period tree in its panel, the month list, the
 * month or quarter list and its always active variant - and checks which periods they offer and
 * which dates they give. Most tests freeze the clock, build a window, load a one-column date
 * result or set a range, choose a period by code or by input, and read the two ends back through
 * Span. Changes counts the calls of a window's OnChange after Count has been called for it, so a
 * test sees both missing and repeated notifications. The clock has to be frozen before the window
 * is filled, because today's date decides the current year, the special periods and the entry for
 * today.
 */
#include "gui/lists/filters/listmonthfilterwnd.h"

#include "datacore/selectresult.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/lists/filters/listperiodfilterexframe.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/listperiodfilterwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "platform/os/clock.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QTreeWidget>

namespace {

// A result of one date column (symbol 3) holding the given store texts.
void PeriodDatesResult(TSelectResult& result, const QStringList& dates)
{
    QList<QByteArray> values;
    for (const QString& date : dates)
        values << date.toUtf8();
    // With a single column each value is a row of its own. The symbol "3" given here is the one
    // the tests pass to LoadValues to find the column; another number, as 99 in the tree test,
    // finds none.
    result.LoadFromServerLists({"3"}, {"Data"}, {"8"}, values);
}

// The entries come in the order of the box, so comparing the list checks the sorting as well as
// the content.
QStringList PeriodItems(Vcl::TComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class PeriodFilterTest : public WindowTestFixture {
protected:
    void TearDown() override
    {
        // The fixed time belongs to the platform layer and not to the test object, so it has to be
        // given up here, or the next test would start with this one's date.
        Platform::ResetClock();
        WindowTestFixture::TearDown();
    }
    static void FreezeOn(int year, int month, int day)
    {
        Platform::SetFixedDateTime(QDateTime(QDate(year, month, day), QTime(10, 30)));
    }
    // Counting starts with this call: whatever the window did before is not in Changes. The
    // handler keeps a pointer to the fixture, and it replaces a handler set earlier.
    void Count(TListFilterBaseFrame& window)
    {
        window.OnChange = [this](TListFilterBaseFrame*) { ++Changes; };
    }
    // Joins both ends of the chosen period, as in "2019-02-01/2019-02-28", so that one comparison
    // covers the start and the end.
    static QString Span(TListFilterBaseFrame& window) { return window.GetValue(0) + u'/' + window.GetValue(1); }

    // Googletest makes a new fixture for each test, so the count begins at 0; within a test it
    // runs on unless the test sets it back.
    int Changes = 0;
};

TEST_F(PeriodFilterTest, EverySpecialPeriodOfTheTreeCountsFromToday)
{
    struct Case {
        QDate Today;
        int8_t Kind;
        const char* Span;
    };
    using W = TPanelPeriodFilterWnd;
    // The two days sit on opposite edges. Sunday 10 February 2019 ends its week, which shows that
    // weeks run from Monday to Sunday: 4 to 10 February. Monday 1 January 2024 begins a week, a
    // month, a quarter and a year at once, so each past period, and yesterday too, falls in 2023.
    const QDate sunday(2019, 2, 10), monday(2024, 1, 1);
    const Case cases[] = {
        {sunday, W::pkCurrentYear, "2019-01-01/2019-12-31"},
        {sunday, W::pkCurrentQuarter, "2019-01-01/2019-03-31"},
        {sunday, W::pkCurrentMonth, "2019-02-01/2019-02-28"},
        {sunday, W::pkCurrentWeek, "2019-02-04/2019-02-10"},
        {sunday, W::pkToday, "2019-02-10/2019-02-10"},
        {sunday, W::pkPastYear, "2018-01-01/2018-12-31"},
        {sunday, W::pkPastQuarter, "2018-10-01/2018-12-31"},
        {sunday, W::pkPastMonth, "2019-01-01/2019-01-31"},
        {sunday, W::pkPastWeek, "2019-01-28/2019-02-03"},
        {sunday, W::pkYesterday, "2019-02-09/2019-02-09"},
        {monday, W::pkCurrentYear, "2024-01-01/2024-12-31"},
        {monday, W::pkCurrentQuarter, "2024-01-01/2024-03-31"},
        {monday, W::pkCurrentMonth, "2024-01-01/2024-01-31"},
        {monday, W::pkCurrentWeek, "2024-01-01/2024-01-07"},
        {monday, W::pkToday, "2024-01-01/2024-01-01"},
        {monday, W::pkPastYear, "2023-01-01/2023-12-31"},
        {monday, W::pkPastQuarter, "2023-10-01/2023-12-31"},
        {monday, W::pkPastMonth, "2023-12-01/2023-12-31"},
        {monday, W::pkPastWeek, "2023-12-25/2023-12-31"},
        {monday, W::pkYesterday, "2023-12-31/2023-12-31"},
    };
    for (const Case& c : cases) {
        FreezeOn(c.Today.year(), c.Today.month(), c.Today.day());
        // A new window for each case is needed because a built tree keeps its special periods when
        // the clock moves on. The clock is set first, and LoadCurrentYear then builds the nodes
        // from it.
        TPanelPeriodFilterWnd window;
        window.LoadCurrentYear();
        window.SelectKind(c.Kind);
        EXPECT_EQ(window.GetSelectedKind(), c.Kind);
        // The kind is an int8_t, which a stream would print as a character; the cast shows it as a
        // number.
        EXPECT_EQ(Span(window), QString::fromLatin1(c.Span)) << c.Today.toString(Qt::ISODate).toStdString() << " kind "
                                                             << int(c.Kind);
    }
}

TEST_F(PeriodFilterTest, YearNodesHoldTheirMonthsAndQuartersLeapYearsIncluded)
{
    FreezeOn(2019, 2, 10);
    TPanelPeriodFilterWnd window;
    TSelectResult dates;
    PeriodDatesResult(dates, {"2000-05-05", "2020-01-01", "2100-12-31", ""});
    window.LoadValues(&dates, 3);
    QStringList years;
    for (int i = 0; i < window.YearNode->childCount(); ++i)
        years << window.YearNode->child(i)->text(0);
    // The empty date reads as day 0 and gives the year 1899; the current year is always there.
    EXPECT_EQ(years, (QStringList{"1899", "2000", "2019", "2020", "2100"}));
    struct Case {
        const char* Year;
        int Child;
        const char* Text;
        const char* Span;
    };
    // Children 0 to 11 of a year are its months and 12 to 15 its quarters, so child 1 is February
    // and child 12 the first quarter. The three Februaries cover the century rule: 2000 divides by
    // 400 and has 29 days, 2100 divides by 100 but not by 400 and has 28, and 2020 is a plain leap
    // year.
    const Case cases[] = {
        {"2000", 1, "Luty", "2000-02-01/2000-02-29"},     {"2020", 1, "Luty", "2020-02-01/2020-02-29"},
        {"2100", 1, "Luty", "2100-02-01/2100-02-28"},     {"2019", 12, "I kwartał", "2019-01-01/2019-03-31"},
        {"2019", 15, "IV kwartał", "2019-10-01/2019-12-31"}, {"2019", 3, "Kwiecień", "2019-04-01/2019-04-30"},
    };
    for (const Case& c : cases) {
        // The place of a year node depends on which years the data holds, so the node is looked up
        // by its text.
        QTreeWidgetItem* year = nullptr;
        for (int i = 0; i < window.YearNode->childCount(); ++i)
            if (window.YearNode->child(i)->text(0) == QLatin1String(c.Year))
                year = window.YearNode->child(i);
        // A fatal check, because the lines below go through the pointer.
        ASSERT_TRUE(year);
        ASSERT_EQ(year->childCount(), 16);
        QTreeWidgetItem* node = year->child(c.Child);
        EXPECT_EQ(node->text(0), QString::fromUtf8(c.Text));
        window.TreeView->setCurrentItem(node);
        EXPECT_EQ(Span(window), QString::fromLatin1(c.Span)) << c.Year << " " << c.Text;
    }
}

QStringList PanelYears(TPanelPeriodFilterWnd& window)
{
    QStringList years;
    for (int i = 0; i < window.YearNode->childCount(); ++i)
        years << window.YearNode->child(i)->text(0);
    return years;
}

TEST_F(PeriodFilterTest, TheYearsOfASpanAreGivenInEitherOrder)
{
    FreezeOn(2019, 2, 10);
    struct Case {
        TDateTime From, To;
        QStringList Years;
    };
    // Years run from the earlier bound to the later one, and the current year 2019 joins them
    // once. From 2016 to 2014 gives 2014, 2015 and 2016 plus 2019, while 2018 to 2020 already
    // holds 2019 and gets no second node. A bound of 0 means there is no span, so the current year
    // stands alone.
    const Case cases[] = {
        {EncodeDate(2016, 5, 1), EncodeDate(2014, 3, 1), {"2014", "2015", "2016", "2019"}},
        {0, EncodeDate(2014, 3, 1), {"2019"}},
        {EncodeDate(2018, 1, 1), EncodeDate(2020, 3, 1), {"2018", "2019", "2020"}},
    };
    for (const Case& c : cases) {
        TPanelPeriodFilterWnd window;
        // With YearsFromData off the years come from RangeFrom and RangeTo, which must be set
        // before LoadValues. An empty result is therefore enough here.
        window.YearsFromData = false;
        window.RangeFrom = c.From;
        window.RangeTo = c.To;
        TSelectResult none;
        window.LoadValues(&none, 3);
        EXPECT_EQ(PanelYears(window), c.Years);
    }
}

TEST_F(PeriodFilterTest, TheTreeStartsOnEverythingAndTellsItsChangesOnce)
{
    FreezeOn(2019, 2, 10);
    TPanelPeriodFilterFrame frame;
    TPanelPeriodFilterWnd& window = *frame.GetFilterWnd();
    EXPECT_EQ(frame.size(), QSize(320, 240));
    Count(window);
    TSelectResult dates;
    PeriodDatesResult(dates, {"2018-03-03", "2019-01-01"});
    window.LoadValues(&dates, 99); // a column the result lacks builds nothing
    EXPECT_EQ(window.TreeView->topLevelItemCount(), 0);
    EXPECT_FALSE(window.IsActive());
    window.SetActive(true); // nothing to select yet
    window.LoadValues(&dates, 3);
    // Neither the load that found no column, nor switching on an empty tree, nor the first real
    // load counts as a change: nobody has chosen anything yet.
    EXPECT_EQ(Changes, 0);
    const QStringList roots{window.TreeView->topLevelItem(0)->text(0), window.TreeView->topLevelItem(1)->text(0),
                            window.TreeView->topLevelItem(2)->text(0)};
    EXPECT_EQ(roots, (QStringList{"Wszystkie", "Rok", "Specjalne"}));
    EXPECT_EQ(PanelYears(window), (QStringList{"2018", "2019"}));
    QStringList specials;
    for (int i = 0; i < window.TreeView->topLevelItem(2)->childCount(); ++i)
        specials << window.TreeView->topLevelItem(2)->child(i)->text(0);
    EXPECT_EQ(specials, (QStringList{"Poprzedni rok", "Poprzedni kwartał", "Poprzedni miesiąc", "Poprzedni tydzień",
                                     "Bieżący rok", "Bieżący kwartał", "Bieżący miesiąc", "Bieżący tydzień", "Wczoraj",
                                     "Dzisiaj"}));
    EXPECT_FALSE(window.IsActive());
    // While the filter is off the span still has both ends. It starts at 1899-12-30, day 0 of
    // TDateTime, so it takes in the empty dates that read as that day.
    EXPECT_EQ(Span(window), QStringLiteral("1899-12-30/2100-01-01"));

    // Kind 0 names none of the periods here and leaves the count alone, whereas choosing today's
    // node counts once.
    window.SelectKind(0);
    EXPECT_EQ(Changes, 0);
    window.SelectKind(TPanelPeriodFilterWnd::pkToday);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.TreeView->currentItem()->text(0), QStringLiteral("Dzisiaj"));
    // Switching off moves the mark to the node for everything but remembers the choice, and
    // switching on brings the same node back. The count stays at 1 through both.
    window.SetActive(false);
    EXPECT_EQ(window.TreeView->currentItem(), window.AllNode);
    window.SetActive(true);
    EXPECT_EQ(window.TreeView->currentItem(), window.TodayNode);
    EXPECT_EQ(Changes, 1);
    // "Rok" is a choice too: every date up to 2100, the empty one included.
    window.TreeView->setCurrentItem(window.YearNode);
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(Span(window), QStringLiteral("1899-12-30/2100-01-01"));

    // A reload whose data lost a year drops that node and keeps the choice.
    window.TreeView->setCurrentItem(window.YearNode->child(1)->child(0));
    const int changes = Changes;
    PeriodDatesResult(dates, {"2019-05-05"});
    window.LoadValues(&dates, 3);
    EXPECT_EQ(PanelYears(window), (QStringList{"2019"}));
    EXPECT_EQ(Span(window), QStringLiteral("2019-01-01/2019-01-31"));
    EXPECT_EQ(Changes, changes);
    // The special periods stay those of the first build until the tree is cleared.
    FreezeOn(2019, 3, 20);
    window.LoadValues(&dates, 3);
    window.SelectKind(TPanelPeriodFilterWnd::pkToday);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2019-02-10"));
    window.ClearTree();
    window.LoadCurrentYear();
    window.SelectKind(TPanelPeriodFilterWnd::pkToday);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2019-03-20"));
}

TEST_F(PeriodFilterTest, AYearThatGoesWithTheChoicePassesItOnAndTellsIt)
{
    // The choice moves as the classic tree moves it: to the next year, else to "Rok"; and
    // the list hears of it once, whether the year itself or a month of it was chosen.
    FreezeOn(2019, 2, 10);
    struct Case {
        QStringList Before;
        const char* Year;
        int Child; // -1: the year node itself
        QStringList After;
        const char* Chosen;
        const char* Span;
    };
    // The current year 2019 is in the tree before and after each reload. When 2018 goes, 2019
    // follows it and is chosen; when 2017 goes, 2018 is. A month or quarter is not carried over:
    // the second quarter of 2017, child 13, becomes the whole of 2018. After 2020 comes no year,
    // so the choice falls to "Rok" and its span of all dates.
    const Case cases[] = {
        {{"2017-01-01", "2018-01-01"}, "2018", -1, {"2017-01-01"}, "2019", "2019-01-01/2019-12-31"},
        {{"2017-01-01", "2018-01-01"}, "2018", 2, {"2017-01-01"}, "2019", "2019-01-01/2019-12-31"},
        {{"2017-01-01", "2018-01-01"}, "2017", 13, {"2018-01-01"}, "2018", "2018-01-01/2018-12-31"},
        {{"2020-01-01"}, "2020", -1, {}, "Rok", "1899-12-30/2100-01-01"},
        {{"2020-01-01"}, "2020", 5, {}, "Rok", "1899-12-30/2100-01-01"},
    };
    for (const Case& c : cases) {
        TPanelPeriodFilterWnd window;
        TSelectResult dates;
        PeriodDatesResult(dates, c.Before);
        window.LoadValues(&dates, 3);
        QTreeWidgetItem* year = nullptr;
        for (int i = 0; i < window.YearNode->childCount(); ++i)
            if (window.YearNode->child(i)->text(0) == QLatin1String(c.Year))
                year = window.YearNode->child(i);
        ASSERT_TRUE(year);
        window.TreeView->setCurrentItem(c.Child < 0 ? year : year->child(c.Child));
        // The counter is shared by all cases, and selecting the year above is not what is
        // measured. Setting it to 0 and hooking the handler here leaves just the reload to be
        // counted.
        Changes = 0;
        Count(window);
        PeriodDatesResult(dates, c.After);
        window.LoadValues(&dates, 3);
        // The tree may end up with no current node; the check below then compares an empty text
        // and fails instead of going through a null pointer.
        const QTreeWidgetItem* chosen = window.TreeView->currentItem();
        EXPECT_EQ(chosen ? chosen->text(0) : QString(), QLatin1String(c.Chosen)) << c.Year << " " << c.Child;
        EXPECT_EQ(Span(window), QLatin1String(c.Span)) << c.Year << " " << c.Child;
        EXPECT_TRUE(window.IsActive());
        EXPECT_EQ(Changes, 1) << c.Year << " " << c.Child;
    }
}

TEST_F(PeriodFilterTest, ThePeriodTreesFrameFillsThePanelItsOwnerGivesIt)
{
    // A side panel narrower than the frame's design and higher than it, as a list window's is.
    for (const QSize panelSize : {QSize(200, 600), QSize(400, 150)}) {
        QWidget panel;
        panel.resize(panelSize);
        auto* frame = new TPanelPeriodFilterFrame(nullptr, &panel);
        auto* layout = new QHBoxLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame);
        panel.show();
        // Qt lays the children out while it handles events, so the geometry is compared after they
        // have been processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->geometry(), panel.rect()) << panelSize.width();
        TPanelPeriodFilterWnd& window = *frame->GetFilterWnd();
        EXPECT_EQ(window.geometry(), frame->rect()) << panelSize.width();
        EXPECT_EQ(window.TreeView->geometry(), window.rect()) << panelSize.width();
        // Deleting the frame takes it out of the panel's children, so the panel does not delete it
        // a second time. The window reference belongs to the frame's lifetime and must not be used
        // past this point.
        delete frame;
    }
}

TEST_F(PeriodFilterTest, TheMonthWindowsDescriptionKeepsItsPlaceWhereverItIsHosted)
{
    // Hosted wider than its design, the window stretches its list alone.
    for (int width : {300, 400}) {
        QWidget host;
        host.resize(width, 52);
        // The window is a local object with the host as its parent. Declared after the host, it is
        // destroyed first and leaves the host's children; in the opposite order the host would try
        // to delete an object on the stack.
        TListMonthFilterWnd window(nullptr, &host);
        window.setGeometry(host.rect());
        auto* layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&window);
        host.show();
        QCoreApplication::processEvents();
        // Resizing after the first layout shows that the list follows later changes too, not just
        // the size it was first given.
        host.resize(width + 50, 52);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.LDescription->geometry(), QRect(0, 0, 265, 17)) << width;
        // The design is a list 297 wide in a window 327 wide, and the list takes up the whole
        // difference. In a window of 350 that makes 297 + 350 - 327 = 320, and in one of 450 it
        // makes 420.
        EXPECT_EQ(window.CBMonths->width(), 297 + window.width() - 327) << width;
    }
}

TEST_F(PeriodFilterTest, ARightClickChoosesANodeToo)
{
    TPanelPeriodFilterFrame frame;
    frame.resize(320, 520);
    TPanelPeriodFilterWnd& window = *frame.GetFilterWnd();
    Count(window);
    window.LoadCurrentYear();
    frame.show();
    // The tree holds the current year alone, so child 0 is that year and its child 3 is April. The
    // clock is not frozen here, which is why the expected date below takes the year from the
    // node's text.
    QTreeWidgetItem* april = window.YearNode->child(0)->child(3);
    window.TreeView->scrollToItem(april);
    QTest::mouseClick(window.TreeView->viewport(), Qt::RightButton, {}, window.TreeView->visualItemRect(april).center());
    EXPECT_EQ(window.TreeView->currentItem(), april);
    // Count was called before LoadCurrentYear, so the single change also shows that building the
    // tree tells nothing.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("%1-04-01").arg(window.YearNode->child(0)->text(0)));
}

// The period tree of the current year in its frame, with a field standing for the list beside
// it, in a window shown and active.
struct TPeriodTreeBesideList {
    explicit TPeriodTreeBesideList(int height)
    {
        Form.resize(440, height);
        auto* frame = new TPanelPeriodFilterFrame(&Form);
        frame->setGeometry(0, 0, 320, height);
        List = new Vcl::TEdit(&Form);
        List->setGeometry(330, 10, 100, 22);
        Window = frame->GetFilterWnd();
        // The tree is filled before the form is shown, so that the tests find nodes with a place
        // on the screen to click.
        Window->LoadCurrentYear();
        Form.show();
        // This only asks for activation. A test has to wait until the window is active before it
        // relies on focus or sends keys through the form.
        Form.activateWindow();
    }
    Vcl::TForm Form;
    Vcl::TEdit* List = nullptr;
    TPanelPeriodFilterWnd* Window = nullptr;
};

// The tree keeps the chosen period marked, on the button face, while the user works in the list
// beside it; Backspace takes him from a month to its whole year.
TEST_F(PeriodFilterTest, TheChosenPeriodStaysMarkedBesideTheListAndBackspaceTakesTheYear)
{
    FreezeOn(2024, 5, 15);
    TPeriodTreeBesideList beside(520);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beside.Form));
    Vcl::TForm& form = beside.Form;
    Vcl::TEdit* list = beside.List;
    TPanelPeriodFilterWnd& window = *beside.Window;
    Count(window);
    QTreeWidgetItem* march = window.YearNode->child(0)->child(2);
    window.TreeView->scrollToItem(march);
    Testing::ClickThroughWindowAt(window.TreeView->viewport(), window.TreeView->visualItemRect(march).center());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Span(window), QStringLiteral("2024-03-01/2024-03-31"));
    // Reads the colour a row is painted with from a fresh picture of the viewport. The point lies
    // 3 pixels inside the right end of the row, at half its height, away from the node's text at
    // the left.
    const auto ground = [&window](QTreeWidgetItem* node) {
        const QRect row = window.TreeView->visualItemRect(node);
        return window.TreeView->viewport()->grab().toImage().pixelColor(row.right() - 3, row.center().y());
    };
    // The style shades a selection lightly: within a few steps of the colour.
    const auto near = [](const QColor& shown, const QColor& expected) { return Testing::NearColour(shown, expected, 4); };
    // Both expected colours come from the Active group: the form stays the active window when the
    // focus goes to the field, and the tree then changes from the highlight to the button colour.
    const QPalette colours = window.TreeView->palette();
    EXPECT_TRUE(near(ground(march), colours.color(QPalette::Active, QPalette::Highlight)));
    Testing::ClickThroughWindow(list);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(near(ground(march), colours.color(QPalette::Active, QPalette::Button)))
        << ground(march).name().toStdString();
    // Clicking the node that is already chosen gives the focus back to the tree without a second
    // change. Without this click the Backspace would go to the edit field.
    Testing::ClickThroughWindowAt(window.TreeView->viewport(), window.TreeView->visualItemRect(march).center());
    EXPECT_EQ(Changes, 1);
    Testing::KeyThroughWindow(&form, Qt::Key_Backspace);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(window.TreeView->currentItem(), window.YearNode->child(0));
    EXPECT_EQ(Span(window), QStringLiteral("2024-01-01/2024-12-31"));
}

// The tree beside a list always shows the period the list is filtered by: Ctrl with a click or
// with Space, or a click below the nodes, leaves the chosen node selected and the list as it is.
TEST_F(PeriodFilterTest, TheChosenPeriodCannotBeUnmarkedWhileTheListStaysFiltered)
{
    FreezeOn(2024, 5, 15);
    TPeriodTreeBesideList beside(900); // room below the nodes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beside.Form));
    Vcl::TForm& form = beside.Form;
    TPanelPeriodFilterWnd& window = *beside.Window;
    Count(window);
    QWidget* nodes = window.TreeView->viewport();
    QTreeWidgetItem* march = window.YearNode->child(0)->child(2);
    Testing::ClickThroughWindowAt(nodes, window.TreeView->visualItemRect(march).center());
    ASSERT_EQ(Changes, 1);
    // Checks the selection and the current node separately, because Qt can clear the selection and
    // still keep the current item. The count of 1 is the first click on March; anything above it
    // would mean the list was told again.
    const auto stillMarch = [&] {
        EXPECT_EQ(window.TreeView->selectedItems(), QList<QTreeWidgetItem*>{march});
        EXPECT_EQ(window.TreeView->currentItem(), march);
        EXPECT_TRUE(window.IsActive());
        EXPECT_EQ(Span(window), QStringLiteral("2024-03-01/2024-03-31"));
        EXPECT_EQ(Changes, 1);
    };
    // In Qt's item views Ctrl with a click, and Ctrl with Space on the current item, can take a
    // selected item out of the selection, so both ways are tried on the chosen node.
    Testing::ClickThroughWindowAt(nodes, window.TreeView->visualItemRect(march).center(), Qt::LeftButton,
                                  Qt::ControlModifier);
    stillMarch();
    Testing::KeyThroughWindow(&form, Qt::Key_Space, Qt::ControlModifier);
    stillMarch();
    QTreeWidgetItem* today = window.TodayNode;
    const QRect last = window.TreeView->visualItemRect(today);
    // Today's node is the last of the special periods and so the lowest row. The click goes 30
    // pixels below it, and this makes sure that the point still lies inside the viewport.
    ASSERT_LT(last.bottom() + 30, nodes->height());
    Testing::ClickThroughWindowAt(nodes, QPoint(40, last.bottom() + 30));
    stillMarch();
}

TEST_F(PeriodFilterTest, ThePeriodWindowsKeepTheirDesignCaptionsAndTheTypeButtonItsOwnFont)
{
    TListPeriodFilterWnd list;
    TPanelPeriodFilterWnd panel;
    Translate(&list);
    Translate(&panel);
    // The captions stay as they were designed even after Translate. The type button's Tahoma
    // differs from the window's Arial, so a font set on the window must not be passed down to it.
    EXPECT_EQ(list.Caption(), QStringLiteral("ListPeriodFilterWnd"));
    EXPECT_EQ(panel.Caption(), QStringLiteral("PanelPeriodFilterWnd"));
    EXPECT_EQ(list.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(list.SBPeriodType->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(list.SBPeriodType->font().pixelSize(), 13);
}

TEST_F(PeriodFilterTest, ThePeriodTreeAsTheBookkeeperSeesIt)
{
    TPanelPeriodFilterFrame frame;
    Translate(&frame);
    frame.resize(320, 520);
    TPanelPeriodFilterWnd& window = *frame.GetFilterWnd();
    Count(window);
    window.LoadCurrentYear();
    frame.show();
    QTreeWidgetItem* year = window.YearNode->child(0);
    // The year has to be open for the click below: in a closed node the months have no row and
    // visualItemRect gives an empty rectangle.
    EXPECT_TRUE(year->isExpanded());
    EXPECT_EQ(year->text(0), QString::number(Platform::CurrentDate().year()));
    QTreeWidgetItem* march = year->child(2);
    const QRect place = window.TreeView->visualItemRect(march);
    QTest::mouseClick(window.TreeView->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.GetSelectedKind(), TPanelPeriodFilterWnd::pkMonth);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("%1-03-01").arg(year->text(0)));
    Testing::SaveScreenshot(&frame, QStringLiteral("panelperiodfilterwnd.png"));
}

TEST_F(PeriodFilterTest, TheMonthListComesFromTheColumnsDates)
{
    FreezeOn(2024, 5, 15);
    TListMonthFilterWnd window;
    Count(window);
    TSelectResult dates;
    // Five texts make two entries. Both February dates share one, and the empty text and the one
    // that is no date give none, unlike in the tree, where an empty date adds the year 1899.
    // December 2023 stands first although it comes third in the data.
    PeriodDatesResult(dates, {"2024-02-10", "2024-02-28", "2023-12-31", "", "nie data"});
    window.LoadValues(&dates, 3);
    EXPECT_EQ(PeriodItems(window.CBMonths), (QStringList{"Grudzień 2023", "Luty 2024"}));
    EXPECT_EQ(window.CBMonths->currentIndex(), 0);
    // A day anywhere in a listed month chooses that month: 5 February is not among the dates, yet
    // it gives the whole of February 2024, up to the 29th.
    window.SetValue(QStringLiteral("2024-02-05"));
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Span(window), QStringLiteral("2024-02-01/2024-02-29"));
    window.SetValue(QStringLiteral("2024-03-05")); // not listed
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(window.CBMonths->currentIndex(), 1);

    // Each of the two switches tells a change, which takes the count from 1 to 3. The reload, the
    // choice made by index and the choice made while inactive add nothing up to the next check.
    window.SetAddAll(true);
    window.SetAddToday(true);
    EXPECT_EQ(Changes, 3);
    window.LoadValues(&dates, 3); // February stays chosen
    EXPECT_EQ(PeriodItems(window.CBMonths), (QStringList{"Wszystkie", "Grudzień 2023", "Luty 2024", "Maj 2024"}));
    EXPECT_EQ(window.CBMonths->currentText(), QStringLiteral("Luty 2024"));
    window.CBMonths->setCurrentIndex(0);
    // This list's span for everything starts one day later than the tree's, on day 1 and not on
    // day 0.
    EXPECT_EQ(Span(window), QStringLiteral("1899-12-31/2100-01-01"));
    window.SelectCurrentPeriod(); // inactive: chosen but not told
    EXPECT_EQ(window.CBMonths->currentText(), QStringLiteral("Maj 2024"));
    EXPECT_EQ(Changes, 3);
    window.SetActive(true);
    // May was already chosen, yet switching on and choosing it again tell one change between them.
    window.SelectCurrentPeriod();
    EXPECT_EQ(Changes, 4);
    QStringList mine{"2024-01-01"};
    window.FillPeriods(mine);
    EXPECT_EQ(mine, QStringList{"2024-01-01"}); // the caller's list is left as it was
    EXPECT_EQ(window.CBMonths->currentText(), QStringLiteral("Maj 2024"));
    PeriodDatesResult(dates, {"2022-07-07"});
    window.SetAddAll(false);
    window.SetAddToday(false);
    window.CBMonths->setCurrentIndex(1);
    window.LoadValues(&dates, 3); // January 2024 is gone: the first entry
    EXPECT_EQ(PeriodItems(window.CBMonths), QStringList{"Lipiec 2022"});
    EXPECT_EQ(window.CBMonths->currentIndex(), 0);
    window.ClearValue();
    EXPECT_EQ(window.GetValue(0), QString());

    // From here the months come from the range and the result's July 2022 is ignored. A month
    // touched by either end counts in full, so 15 November to 3 February gives four entries.
    window.DatesFromData = false;
    window.RangeFrom = EncodeDate(2023, 11, 15);
    window.RangeTo = EncodeDate(2024, 2, 3);
    window.LoadValues(&dates, 3);
    EXPECT_EQ(PeriodItems(window.CBMonths),
              (QStringList{"Listopad 2023", "Grudzień 2023", "Styczeń 2024", "Luty 2024"}));
    // Unlike the years of the tree, this range is not turned round when its start lies after its
    // end.
    window.RangeFrom = EncodeDate(2024, 3, 1); // after the end: nothing
    window.LoadValues(&dates, 3);
    EXPECT_EQ(window.CBMonths->count(), 0);
}

TEST_F(PeriodFilterTest, QuartersAndTheirSwitch)
{
    FreezeOn(2019, 5, 15);
    TListPeriodFilterWnd window;
    Count(window);
    int typeChanges = 0;
    TSelectResult dates;
    PeriodDatesResult(dates, {"2019-01-15", "2019-03-02", "2019-11-30"});
    // The handler loads the same result again once the type has changed, which fills the box with
    // the periods of the new type. It runs inside SetPeriodType, so the list can be read right
    // after that call.
    window.OnPeriodTypeChange = [&](TListPeriodFilterWnd*) {
        ++typeChanges;
        window.LoadValues(&dates, 3);
    };
    // Type 1 stands for quarters and 0 for months. The dates of 15 January and 2 March fall in one
    // quarter and 30 November in another, hence two entries.
    window.SetPeriodType(1);
    EXPECT_EQ(typeChanges, 1);
    EXPECT_TRUE(window.SBPeriodType->isChecked());
    EXPECT_EQ(PeriodItems(window.CBMonths), (QStringList{"I kwartał 2019", "IV kwartał 2019"}));
    window.CBMonths->setCurrentIndex(1);
    EXPECT_EQ(Span(window), QStringLiteral("2019-10-01/2019-12-31"));
    // No loaded date lies in February, but the 14th belongs to the first quarter, which is listed,
    // so that entry is chosen.
    window.SetValue(QStringLiteral("2019-02-14"));
    EXPECT_EQ(window.CBMonths->currentIndex(), 0);
    EXPECT_EQ(Changes, 1);
    window.SetPeriodType(1); // no switch, nothing told
    EXPECT_EQ(typeChanges, 1);

    // Months with March chosen, then quarters: the first period after "Wszystkie".
    window.SetAddAll(true);
    window.SetPeriodType(0);
    window.SetValue(QStringLiteral("2019-03-09"));
    EXPECT_EQ(window.CBMonths->currentText(), QStringLiteral("Marzec 2019"));
    // The calls above have told changes of their own, so the count is noted here and the click is
    // measured against it.
    const int changes = Changes;
    QTest::mouseClick(window.SBPeriodType, Qt::LeftButton);
    EXPECT_EQ(window.PeriodType, 1);
    EXPECT_EQ(PeriodItems(window.CBMonths), (QStringList{"Wszystkie", "I kwartał 2019", "IV kwartał 2019"}));
    EXPECT_EQ(window.CBMonths->currentIndex(), 1);
    EXPECT_EQ(Changes, changes); // the type switch tells OnPeriodTypeChange only
    window.CBMonths->setCurrentIndex(0);
    EXPECT_EQ(Span(window), QStringLiteral("1899-12-31/2100-01-01"));

    // A span fills both lists, today's quarter included.
    window.DatesFromData = false;
    window.SetAddAll(false);
    window.SetAddToday(true);
    window.RangeFrom = EncodeDate(2018, 11, 20);
    window.RangeTo = EncodeDate(2019, 2, 3);
    window.LoadValues(&dates, 3);
    EXPECT_EQ(PeriodItems(window.CBMonths), (QStringList{"IV kwartał 2018", "I kwartał 2019", "II kwartał 2019"}));
    // The span gives November, December, January and February, and today adds May, which makes
    // five. The months are filled even though quarters are shown. The check is fatal because the
    // next line reads the first element.
    ASSERT_EQ(window.Months.size(), 5u);
    EXPECT_EQ(window.Months[0].Month, 11);
    window.SelectCurrentPeriod();
    EXPECT_EQ(window.CBMonths->currentText(), QStringLiteral("II kwartał 2019"));
    window.SetLocked(true);
    EXPECT_FALSE(window.SBPeriodType->isEnabled());
    EXPECT_FALSE(window.CBMonths->isEnabled());
}

TEST_F(PeriodFilterTest, TheReceiptListsPeriodIsAlwaysOn)
{
    TListPeriodFilterExFrame frame;
    TListPeriodFilterExWnd& window = *frame.GetFilterWnd();
    EXPECT_EQ(frame.size(), QSize(320, 61));
    // Switching off has no effect in this window, which is why its check button is hidden.
    window.SetActive(false);
    EXPECT_TRUE(window.IsActive());
    // The frame is not shown in this test, so isVisible would be false in any case; isVisibleTo
    // tells whether the button itself was hidden.
    EXPECT_FALSE(window.SBCheck->isVisibleTo(&window));
    EXPECT_EQ(window.CBMonths->width(), 298);
}

} // namespace
