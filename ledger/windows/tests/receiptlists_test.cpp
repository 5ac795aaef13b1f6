// The receipt list and pick windows over a real store: the query by kind and period, the
// caption counts, the title filter, new and cloned receipts, and the pick protocol.
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "gui/framework/xdi.h"
#include "gui/lists/filters/listperiodfilterexframe.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/costupdatereceiptslistwnd.h"
#include "ledger/windows/costupdatereceiptspickwnd.h"
#include "ledger/windows/internalreceiptslistwnd.h"
#include "ledger/windows/internalreceiptspickwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "ledger/windows/productsfilterframe.h"
#include "ledger/windows/productsfilterwnd.h"
#include "ledger/windows/receipttypecomboframe.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/os/clock.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/splitter.h"
#include "platform/vcl/stdctrls.h"
#include "receiptstestfixture.h"

#include <QApplication>
#include <QTest>

namespace {

// Drives the real receipt windows against rows stored by the fixture, and checks the query they
// run, their caption and the rows they show. A test that reads rows calls RunQuery and then
// FillResult once; after that, a change of filter or a saved receipt is expected to refresh the
// list with no further call. Modal windows are answered by the dialogs.OnModal callback, which
// must be set before the call that opens the window. The XDI mode outlives a single window, so the
// tests that change it remember the old value and put it back at the end.
class ReceiptLists : public ReceiptsTestFixture {
protected:
    // Chooses the kind filter's item as the user would.
    static void ChooseKind(TReceiptTypeComboFrame* frame, int index)
    {
        frame->CBType->SetItemIndex(index);
        // Called after the index is set, so that the handler works with the new choice.
        frame->CBTypeSelect();
    }
    // Gives the texts of one column over all rows. They are sorted, so a test does not depend on
    // the row order of the grid, but the expected lists must be written in sorted order too.
    static QStringList Column(TSelectResultFrame* frame, uint32_t column)
    {
        QStringList values;
        for (int i = 0; i < frame->GetRowCount(); ++i)
            values << frame->GetRow(i)->FieldBySymbol(column)->GetValue();
        values.sort();
        return values;
    }
};

TEST_F(ReceiptLists, InternalListCountsAllReceiptsAndShowsThoseOfTheKindAndMonth)
{
    // The first argument is the kind: 1 is a purchase, 2 a sale. June gets one purchase and two
    // sales, May one purchase.
    StoreInternal(1, QStringLiteral("DW/1/06/2021"), QStringLiteral("złom"), EncodeDate(2021, 6, 1));
    StoreInternal(2, QStringLiteral("DW/2/06/2021"), QStringLiteral("Złom"), EncodeDate(2021, 6, 2));
    StoreInternal(2, QStringLiteral("DW/3/06/2021"), QStringLiteral("ZŁOM"), EncodeDate(2021, 6, 3));
    StoreInternal(1, QStringLiteral("DW/1/05/2021"), QStringLiteral("papier"), EncodeDate(2021, 5, 9));
    TInternalReceiptsListWnd list;
    Translate(&list);
    list.ApplyXDIMode();
    list.RunQuery();
    list.FillResult();
    // It opens on the current month.
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody wewnętrzne (łącznie: 4 / widoczne: 3)"));
    // The period reaches the query as two ISO dates, the first and the last day of the month, here
    // 1 and 30 June.
    EXPECT_EQ(list.Query->GetParameters(), QStringList({QStringLiteral("2021-06-01"), QStringLiteral("2021-06-30")}));
    // The total stays at 4 because it ignores both kind and period; the visible count falls to the
    // two June sales.
    ChooseKind(list.TypeFilterFrame, 2);
    EXPECT_EQ(list.Query->GetQueryId(), 34u);
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody wewnętrzne sprzedaży (łącznie: 4 / widoczne: 2)"));
    // Two purchases are stored, but the one from May lies outside the period, so a single row is
    // visible.
    ChooseKind(list.TypeFilterFrame, 1);
    EXPECT_EQ(list.Query->GetQueryId(), 35u);
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody wewnętrzne zakupu (łącznie: 4 / widoczne: 1)"));
    ChooseKind(list.TypeFilterFrame, 0);
    EXPECT_EQ(list.Query->GetQueryId(), 31u);

    // The period list reaches from the first stored month and offers every period.
    TListPeriodFilterExWnd* period = list.PeriodFilter->GetFilterWnd();
    EXPECT_TRUE(period->IsActive());
    // The period filter of this list can't be switched off: the request is ignored and the filter
    // stays active.
    period->SetActive(false);
    EXPECT_TRUE(period->IsActive());
    // A month is named by its first day. The list reloads by itself, and only the May receipt is
    // left.
    period->SetValue(QStringLiteral("2021-05-01"));
    EXPECT_EQ(Column(list.SelectResultFrame, 663), QStringList{QStringLiteral("DW/1/05/2021")});

    // Titles that differ only in letter case are offered once.
    period->SetValue(QStringLiteral("2021-06-01"));
    QStringList offered;
    auto* titles = list.TitleFilter->GetFilterWnd()->CBDictionary;
    // Blank items are passed over so that only titles count. The three spellings from June fold
    // into one, and "papier" is not offered because its only receipt is from May.
    for (int i = 0; i < titles->count(); ++i)
        if (!titles->itemText(i).isEmpty())
            offered << titles->itemText(i);
    EXPECT_EQ(offered.size(), 1) << offered.join(QLatin1Char('|')).toStdString();
}

// The title filter's frame is no stop of Tab: Tab goes from the period filter straight into the
// title filter's window, and Shift+Tab from there leaves the frame.
TEST_F(ReceiptLists, TabPassesOverTheTitleFiltersFrame)
{
    TInternalReceiptsListWnd list;
    Translate(&list);
    list.ApplyXDIMode();
    list.RunQuery();
    list.FillResult();
    list.show();
    list.activateWindow();
    // Focus can only be followed in an active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QWidget* title = list.TitleFilter->GetFilterWnd()->CBDictionary;
    title->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QWidget* before = QApplication::focusWidget();
    // The next checks and the next key press use this widget, so a null must end the test first.
    ASSERT_TRUE(before);
    // A widget is not its own ancestor in Qt, so the frame itself and the controls inside it need
    // separate checks.
    EXPECT_NE(before, list.TitleFilter);
    EXPECT_FALSE(list.TitleFilter->isAncestorOf(before)) << before->objectName().toStdString();
    // One Tab has to lead back to the title box. If the frame took focus itself, this single step
    // would end on the frame.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), title);
}

TEST_F(ReceiptLists, TitlesDifferingOnlyInCaseAreOfferedOnceWhateverStandsBetweenThem)
{
    // The first case is built against comparing neighbours only. A case-sensitive sort gives
    // Paliwo, ZAKUP, Zakup, opłata, zakup: "opłata" parts the last "zakup" from its twins, so it
    // would be offered a second time.
    const struct {
        const char* Name;
        QStringList Titles;
        QStringList Offered; // lower-cased, in any order
    } cases[] = {
        {"capitals sort apart from small letters", {"zakup", "Paliwo", "ZAKUP", "Zakup", "opłata"},
         {"opłata", "paliwo", "zakup"}},
        {"one title", {"Czynsz"}, {"czynsz"}},
        {"distinct titles stay", {"b", "A", "c"}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        TProductsFilterWnd filter;
        filter.SetItems(c.Titles);
        // Compared in lower case, because the test leaves open which of several spellings is kept.
        QStringList offered;
        for (int i = 0; i < filter.CBDictionary->count(); ++i)
            if (!filter.CBDictionary->itemText(i).isEmpty())
                offered << filter.CBDictionary->itemText(i).toLower();
        offered.sort();
        EXPECT_EQ(offered, c.Offered) << c.Name;
    }
}

TEST_F(ReceiptLists, InTheAdvancedViewThePeriodTreeChoosesThePeriod)
{
    StoreInternal(1, QStringLiteral("DW/1/06/2021"), QStringLiteral("a"), EncodeDate(2021, 6, 1));
    StoreInternal(1, QStringLiteral("DW/1/01/2020"), QStringLiteral("b"), EncodeDate(2020, 1, 9));
    // Remembered because the mode belongs to the shared XDI object and would otherwise carry over
    // into later tests.
    const int8_t mode = GetXDI()->Mode();
    GetXDI()->SetMode(1);
    {
        // Lives in an inner block so that the window is destroyed before the old mode is put back.
        TInternalReceiptsListWnd list;
        Translate(&list);
        list.XDIAware = true;
        list.ApplyXDIMode();
        // The window is not shown yet, so isVisible would be false for both panels; isHidden tells
        // which one was hidden explicitly.
        EXPECT_FALSE(list.AdvancedFiltersPanel->isHidden());
        EXPECT_TRUE(list.FiltersPanelControl->isHidden());
        list.RunQuery();
        list.FillResult();
        // The tree opens on the current month.
        EXPECT_EQ(list.Query->GetParameters(),
                  QStringList({QStringLiteral("2021-06-01"), QStringLiteral("2021-06-30")}));
        EXPECT_EQ(Column(list.SelectResultFrame, 663), QStringList{QStringLiteral("DW/1/06/2021")});
        // The past year is the calendar year 2020. Twelve months counted back from June 2021 would
        // miss a receipt of 9 January 2020.
        list.AdvancedPeriodFilter->GetFilterWnd()->SelectKind(TPanelPeriodFilterWnd::pkPastYear);
        EXPECT_EQ(Column(list.SelectResultFrame, 663), QStringList{QStringLiteral("DW/1/01/2020")});
        list.XDIAware = false;
    }
    GetXDI()->SetMode(mode);
}

TEST_F(ReceiptLists, CostUpdateListQueriesByKindAndCaptions)
{
    // Kinds 3 and 5 are both decreases of costs, kind 4 is an increase.
    StoreCostUpdate(3, QStringLiteral("KZM/1"), QStringLiteral("FV 1"), EncodeDate(2021, 6, 1));
    StoreCostUpdate(5, QStringLiteral("KZM/2"), QStringLiteral("FV 2"), EncodeDate(2021, 6, 1));
    StoreCostUpdate(4, QStringLiteral("KZW/1"), QStringLiteral("FV 3"), EncodeDate(2021, 6, 1));
    TCostUpdateReceiptsListWnd list;
    Translate(&list);
    list.RunQuery();
    list.FillResult();
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody aktualizacji kosztów (łącznie: 3 / widoczne: 3)"));
    ChooseKind(list.TypeFilterFrame, 1); // the decrease of art. 22p
    // Query 47 covers kinds 3 and 5 together, hence two rows of the three.
    EXPECT_EQ(list.Query->GetQueryId(), 47u);
    EXPECT_EQ(Column(list.SelectResultFrame, 663), QStringList({QStringLiteral("KZM/1"), QStringLiteral("KZM/2")}));
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody zmniejszenia kosztów (łącznie: 3 / widoczne: 2)"));
    // Item 3 leaves the single receipt of kind 4.
    ChooseKind(list.TypeFilterFrame, 3);
    EXPECT_EQ(list.Query->GetQueryId(), 46u);
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody zwiększenia kosztów (łącznie: 3 / widoczne: 1)"));
    // The update month reads month and year.
    EXPECT_EQ(Column(list.SelectResultFrame, 1072), QStringList{QStringLiteral("06.2021")});
}

// A kind chosen from the keyboard: the internal receipts list runs its query without the
// hourglass, the cost-update list under it.
TEST_F(ReceiptLists, OnlyTheCostUpdateListShowsTheHourglassWhileTheKindFilterRefreshes)
{
    TInternalReceiptsListWnd internal;
    TCostUpdateReceiptsListWnd costUpdate;
    struct Case {
        TReceiptsListBaseWnd* List;
        uint32_t Query; // of the kind after the first, one Down away
        Vcl::TCursor Cursor;
    } const cases[] = {
        {&internal, 35, Vcl::crDefault},
        {&costUpdate, 47, Vcl::crHourGlass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List->Name().toStdString());
        TReceiptsListBaseWnd& list = *c.List;
        Translate(&list);
        list.RunQuery();
        list.FillResult();
        // The cursor as the query runs (loading the rows shows the hourglass in either list).
        QList<Vcl::TCursor> cursors;
        // The handler already in place is kept and called from the new one, so the window's own
        // preparation of the query still runs. Hooking in after the first RunQuery keeps that
        // run's cursor out of the record.
        const TSelectQuery::THandler before = list.Query->FOnBeforeExecute;
        list.Query->FOnBeforeExecute = [&cursors, before](TSelectQuery& query) {
            cursors << Vcl::Screen()->Cursor();
            if (before)
                before(query);
        };
        list.show();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        list.TypeFilterFrame->CBType->setFocus();
        // The kind filter still stands on its first item, so one Down chooses the second: query 35
        // in the internal list, 47 in the cost-update list.
        Testing::KeyThroughWindow(&list, Qt::Key_Down);
        EXPECT_EQ(list.Query->GetQueryId(), c.Query);
        // With nothing recorded the loop below would pass without checking a cursor.
        ASSERT_FALSE(cursors.isEmpty());
        for (Vcl::TCursor cursor : cursors)
            EXPECT_EQ(cursor, c.Cursor);
        // Whatever was shown during the query, the default cursor must be back afterwards.
        EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crDefault);
        list.hide();
    }
}

TEST_F(ReceiptLists, NewAndClonedReceiptsGoThroughTheEditor)
{
    StoreInternal(2, QStringLiteral("DW/1/06/2021"), QStringLiteral("sprzedaż złomu"), EncodeDate(2021, 6, 1),
                  4294967295u);
    StoreInternal(1, QStringLiteral("DW/2/06/2021"), QStringLiteral("zakup"), EncodeDate(2021, 6, 2));
    TInternalReceiptsListWnd list;
    Translate(&list);
    list.RunQuery();
    list.FillResult();

    // Cloning needs exactly one selected row.
    list.SelectResultFrame->SelectAll();
    list.UpdateActionStates();
    EXPECT_FALSE(list.AClone->Enabled());
    // The handler is called directly, past the disabled action, and has to refuse by itself: no
    // modal window may open.
    list.ACloneExecute();
    EXPECT_TRUE(dialogs.Modal.isEmpty());

    list.SelectResultFrame->ClearSelection();
    // Id 1 is the receipt stored first, the sale.
    list.SelectResultFrame->SelectObjectById(1);
    list.UpdateActionStates();
    ASSERT_TRUE(list.AClone->Enabled());
    QString numberShown, titleShown;
    // Starts as true, so the false expected below can only come from reading the editor's box.
    bool bookedShown = true;
    // Runs while the editor is open. It reads what the clone was filled with before typing
    // anything, then saves, which lets ACloneExecute return.
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = *InternalReceiptWnd();
        numberShown = w.SeqNoFrame->GetSeqNo();
        titleShown = w.ETitle->text();
        bookedShown = w.CBBooked->Checked();
        w.SeqNoFrame->ESerialNo->setText(QStringLiteral("DW/3/06/2021"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    };
    list.ACloneExecute();
    // A clone takes over the title but neither the number nor the booked mark, which is why the
    // callback had to type a number.
    EXPECT_TRUE(numberShown.isEmpty());
    EXPECT_EQ(titleShown, QStringLiteral("sprzedaż złomu"));
    EXPECT_FALSE(bookedShown);
    // The caption counts the clone without a new RunQuery in the test, so saving refreshes the
    // list.
    EXPECT_EQ(list.GetCaption(), QStringLiteral("Dowody wewnętrzne (łącznie: 3 / widoczne: 3)"));

    // "dowód zakupu..." makes a purchase receipt.
    unsigned kindShown = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = *InternalReceiptWnd();
        kindShown = w.TypeFrame->GetType();
        w.SeqNoFrame->ESerialNo->setText(QStringLiteral("DW/4/06/2021"));
        w.ETitle->setText(QStringLiteral("zakup biurowy"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    };
    list.NewReceiptActions[0]->Execute();
    EXPECT_EQ(kindShown, 1u);
    EXPECT_EQ(Column(list.SelectResultFrame, 663),
              QStringList({QStringLiteral("DW/1/06/2021"), QStringLiteral("DW/2/06/2021"),
                           QStringLiteral("DW/3/06/2021"), QStringLiteral("DW/4/06/2021")}));
    // One save for the clone and one for the new receipt; the refused clone of two rows added
    // none.
    EXPECT_EQ(saves, 2);
}

TEST_F(ReceiptLists, PickWindowsAnswerTheChosenReceiptWithBookedAsTakNie)
{
    StoreInternal(1, QStringLiteral("DW/1/06/2021"), QStringLiteral("a"), EncodeDate(2021, 6, 1), 4294967295u);
    const uint32_t open = StoreInternal(1, QStringLiteral("DW/2/06/2021"), QStringLiteral("b"), EncodeDate(2021, 6, 2));
    TInternalReceiptsPickWnd pick;
    Translate(&pick);
    EXPECT_EQ(pick.GetCaption(), QStringLiteral("Dowody wewnętrzne"));
    EXPECT_TRUE(pick.IsToolWindow());
    pick.RunQuery();
    pick.FillResult();
    EXPECT_EQ(Column(pick.SelectResultFrame, 665), QStringList({QStringLiteral("NIE"), QStringLiteral("TAK")}));
    // The choice is made as the modal window runs: select the row, refresh the actions, then click
    // the pick button.
    dialogs.OnModal = [&](Vcl::TForm&) {
        pick.SelectResultFrame->SelectObjectById(open);
        pick.UpdateActionStates();
        QTest::mouseClick(pick.BPick, Qt::LeftButton);
    };
    ASSERT_EQ(pick.ShowModal(), Vcl::mrOk);
    // The caller reads the answer from the window after it has closed, so the selection must
    // survive closing.
    EXPECT_EQ(pick.SelectResultFrame->GetSelectedObjectId(0), open);
    // The same window is shown a second time; cancelling must give mrCancel and not the earlier
    // mrOk.
    dialogs.OnModal = [&](Vcl::TForm&) { QTest::mouseClick(pick.BCancel, Qt::LeftButton); };
    EXPECT_EQ(pick.ShowModal(), Vcl::mrCancel);

    const uint32_t cost = StoreCostUpdate(4, QStringLiteral("KZW/1"), QStringLiteral("FV"), EncodeDate(2021, 6, 1));
    TCostUpdateReceiptsPickWnd costPick;
    Translate(&costPick);
    EXPECT_EQ(costPick.GetCaption(), QStringLiteral("Dowody aktualizacji kosztów"));
    costPick.RunQuery();
    costPick.FillResult();
    // Guards the reads of row 0 that follow.
    ASSERT_EQ(costPick.SelectResultFrame->GetRowCount(), 1);
    // Column 1091 carries the receipt's id, the same value the store returned.
    EXPECT_EQ(costPick.SelectResultFrame->GetRow(0)->FieldBySymbol(1091)->AsUnsigned(), cost);
    EXPECT_EQ(costPick.SelectResultFrame->GetRow(0)->FieldBySymbol(665)->GetValue(), QStringLiteral("NIE"));
}

// The cost-update windows filter no title: its room in the filters panel stays empty, and
// "Rodzaj:" with the kind filter stands where it stands in the internal-receipt windows, the
// list and the pick window alike.
TEST_F(ReceiptLists, TheKindFilterStandsWhereItStandsInTheInternalReceiptWindows)
{
    TInternalReceiptsListWnd internalList;
    TCostUpdateReceiptsListWnd costList;
    TInternalReceiptsPickWnd internalPick;
    TCostUpdateReceiptsPickWnd costPick;
    const struct {
        const char* Name;
        TReceiptsListBaseWnd* Internal;
        TReceiptsListBaseWnd* CostUpdate;
    } cases[] = {{"list", &internalList, &costList}, {"pick", &internalPick, &costPick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (TReceiptsListBaseWnd* window : {c.Internal, c.CostUpdate}) {
            Translate(window);
            window->ApplyXDIMode();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        // Positions can only be compared between windows of equal size, so a difference ends the
        // test here.
        ASSERT_EQ(c.CostUpdate->size(), c.Internal->size());
        ASSERT_TRUE(c.Internal->TitleFilter && c.Internal->TitleFilter->isVisible());
        EXPECT_EQ(c.CostUpdate->TitleFilter, nullptr);
        // Maps the control into window coordinates, because its own position is relative to its
        // parent.
        const auto place = [](TReceiptsListBaseWnd* window, QWidget* control) {
            return QRect(control->mapTo(window, QPoint()), control->size());
        };
        EXPECT_EQ(place(c.CostUpdate, c.CostUpdate->LType), place(c.Internal, c.Internal->LType));
        // Only the corner is compared, which leaves the two kind filters free to differ in size.
        EXPECT_EQ(place(c.CostUpdate, c.CostUpdate->TypeFilterFrame).topLeft(),
                  place(c.Internal, c.Internal->TypeFilterFrame).topLeft());
        for (TReceiptsListBaseWnd* window : {c.Internal, c.CostUpdate})
            window->close();
    }
}

// A pick window made once for the run keeps the month it was made in only while that month
// is still offered: once it is gone (no receipts in it, and another month is today) the
// filter moves to a month it offers, and the list shows the receipts of that month.
TEST_F(ReceiptLists, APickWindowMadeInAnEarlierMonthListsThePeriodItShows)
{
    // The clock must be set before the window is made, since the filter takes its month from it on
    // creation.
    Platform::SetFixedDateTime(QDateTime(QDate(2021, 1, 7), QTime(9, 0)));
    TInternalReceiptsPickWnd pick;
    Translate(&pick);
    TListPeriodFilterExWnd* period = pick.PeriodFilter->GetFilterWnd();
    EXPECT_EQ(period->CBMonths->currentText(), QStringLiteral("Styczeń 2021"));
    Platform::SetFixedDateTime(QDateTime(QDate(2021, 3, 31), QTime(9, 0)));
    // March now has a receipt and is the current month, while January has neither, so January is
    // no longer offered.
    StoreInternal(2, QStringLiteral("DW/1/03/2021"), QStringLiteral("otręby"), EncodeDate(2021, 3, 20));
    pick.RunQuery();
    pick.FillResult();
    EXPECT_EQ(period->CBMonths->currentText(), QStringLiteral("Marzec 2021"));
    // The query must follow the month on display; dates kept from creation would run from 1 to 31
    // January and find nothing.
    EXPECT_EQ(pick.Query->GetParameters(), QStringList({QStringLiteral("2021-03-01"), QStringLiteral("2021-03-31")}));
    EXPECT_EQ(Column(pick.SelectResultFrame, 663), QStringList{QStringLiteral("DW/1/03/2021")});
}

TEST_F(ReceiptLists, TheSidePanelOfTheAdvancedViewWidensByItsSplitter)
{
    const int8_t mode = GetXDI()->Mode();
    struct {
        int8_t Mode;
        bool Shown;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode);
        GetXDI()->SetMode(c.Mode);
        TInternalReceiptsListWnd list;
        Translate(&list);
        list.XDIAware = true;
        list.ApplyXDIMode();
        list.resize(1000, 600);
        list.show();
        QApplication::processEvents();
        // The splitter may be missing altogether, so the pointer is tested before its visibility.
        EXPECT_EQ(list.Splitter && list.Splitter->isVisible(), c.Shown);
        if (c.Shown && list.Splitter) {
            // Read after the events are processed, so that the layout has settled and the
            // difference comes from the drag alone.
            const int before = list.AdvancedFiltersPanel->width();
            const QPoint grip = list.Splitter->rect().center();
            QTest::mousePress(list.Splitter, Qt::LeftButton, {}, grip);
            // The points are in the splitter's own coordinates. Move and release name the same
            // spot, 40 pixels right of the grip, and the panel has to grow by 40 in total, not
            // once for each event.
            QTest::mouseMove(list.Splitter, grip + QPoint(40, 0));
            QTest::mouseRelease(list.Splitter, Qt::LeftButton, {}, grip + QPoint(40, 0));
            QApplication::processEvents();
            EXPECT_EQ(list.AdvancedFiltersPanel->width(), before + 40);
        }
        list.XDIAware = false;
    }
    GetXDI()->SetMode(mode);
}

} // namespace
