// The review of converted entries: ticks, the confirmation, and sorting by a column's header
// with amounts, dates and Polish texts each in their own order.
#include "fvimporttest.h"

#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistvalue.h"
#include "gui/framework/smartlistview.h"
#include "invoices/import/importedbookitemsframe.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/testing/classicorder.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

using Qmdataspace::TBookItem;

class ImportedBookItemsWndTest : public FvImportFixture {
protected:
    void SetUp() override
    {
        FvImportFixture::SetUp();
        struct Row {
            const char* Number;
            int Day;
            const char* Customer; // null: none
            int64_t Amount;       // grosze
        };
        const Row rows[] = {{"FV 10/2024", 12, "Łukasz Bąk", 1000},
                            {"FV 9/2024", 3, nullptr, 10000},
                            {"FV 100/2024", 20, "Zenon Wrona", 900},
                            {"R 1/2024", 7, "Lucyna Mazur", 900}};
        for (const Row& row : rows) {
            TBookItem* item = items.AddNewTyped();
            item->DocumentNumber.SetValue(QString::fromUtf8(row.Number));
            item->EventDate.SetValue(EncodeDate(2024, 3, row.Day));
            item->Amount.SetValue(Currency::FromRaw(row.Amount * 100));
            item->Description.SetValue(QStringLiteral("Drewno"));
            if (row.Customer)
                item->GetCustomer()->Name.SetValue(QString::fromUtf8(row.Customer));
            else
                item->UndefinedCustomer.SetValue(true);
            Qmdataspace::TVatItem* line = item->GetVatRecord()->GetItems()->AddNewTyped();
            line->Net.SetValue(Currency::FromRaw(row.Amount * 100));
            line->Vat.SetValue(Currency::FromRaw(row.Amount * 23));
            line->Gross.SetValue(Currency::FromRaw(row.Amount * 123));
        }
        window = std::make_unique<TImportedBookItemsWnd>();
        Translate(window.get());
        window->FBookItems = &items;
        window->LoadItems();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        FvImportFixture::TearDown();
    }
    TImportedBookItemsFrame* Frame() const { return window->ImportedBookItemsFrame; }
    TSmartListItem* Row(int i) const { return Frame()->ListView->Items()->Items(i); }
    void Tick(int row, bool ticked) { Row(row)->DoValueChanged(TSmartListValue(ticked), 0); }
    void ClickHeader(int column)
    {
        Frame()->ListView->DoColumnClicked(Frame()->ListView->Columns()->Columns(column));
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < Frame()->ListView->Items()->Count(); ++i)
            texts << Row(i)->Values(column).AsString();
        return texts;
    }

    Qmdataspace::TBookItemsList items{nullptr};
    std::unique_ptr<TImportedBookItemsWnd> window;
};

TEST_F(ImportedBookItemsWndTest, ShowsEveryEntryUntickedInItsColumns)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dokumenty do zaksięgowania"));
    EXPECT_GE(window->width(), 1000);
    const QStringList captions = {"Nr dowodu",       "Data zdarzenia", "Kontrahent", "Opis zdarzenia",
                                  "Konto księgi",    "Rozliczenie VAT", "Wartość",   "Netto",
                                  "VAT",             "Brutto"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(Frame()->ListView->Columns()->Columns(i + 1)->Caption(), captions[i]);
    EXPECT_EQ(Column(1), QStringList({"FV 10/2024", "FV 9/2024", "FV 100/2024", "R 1/2024"}));
    EXPECT_EQ(Column(3), QStringList({"Łukasz Bąk", "", "Zenon Wrona", "Lucyna Mazur"}));
    EXPECT_EQ(Column(7).at(1), QStringLiteral("100,00"));
    EXPECT_EQ(Column(9).at(1), QStringLiteral("23,00"));
    EXPECT_EQ(Column(10).at(1), QStringLiteral("123,00"));
    EXPECT_FALSE(Column(5).at(0).isEmpty());
    EXPECT_EQ(window->GetCheckedCount(), 0);
    EXPECT_FALSE(window->BImport->isEnabled());
    Tick(0, true);
    Testing::SaveScreenshot(window.get(), QStringLiteral("importedbookitemswnd.png"));
}

TEST_F(ImportedBookItemsWndTest, AtItsDesignSizeTheListFitsItsViewWithoutASideScrollBar)
{
    window->resize(1000, 400);
    QApplication::processEvents();
    TSmartListView* list = Frame()->ListView;
    // The captions longer than their columns are cut; the columns keep their shares.
    EXPECT_LE(list->Columns()->TotalWidth(), list->RowAreaWidth());
    EXPECT_EQ(list->HorzScrollBar()->maximum(), 0);
    EXPECT_FALSE(list->HorzScrollBar()->isVisible());
    TSmartListColumn* last = list->Columns()->Columns(list->Columns()->Count() - 1);
    EXPECT_LE(last->Left() + last->Width(), list->RowAreaWidth());
    Testing::SaveScreenshot(window.get(), QStringLiteral("importedbookitemswnd-designsize.png"));
}

// None of the frame's buttons is shown, so its list takes the frame's whole height, and the
// frame all the room between the two panels.
TEST_F(ImportedBookItemsWndTest, TheListFillsItsFrame)
{
    window->resize(1000, 400);
    QApplication::processEvents();
    EXPECT_EQ(Frame()->ListView->geometry(), Frame()->rect());
    EXPECT_EQ(window->Panel1->geometry().bottom() + 1, Frame()->geometry().top());
    EXPECT_EQ(Frame()->geometry().bottom() + 1, window->Panel2->geometry().top());
}

// Tab goes down the rows; the list is alone on its frame, so from the last row the focus goes
// to the window itself, and the next Tab from there goes to the window's first Tab stop, the
// list, "Importuj" enabled or not.
TEST_F(ImportedBookItemsWndTest, TabFromTheLastRowGivesTheFocusToTheWindow)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TSmartListView* list = Frame()->ListView;
    const auto walk = [&] {
        list->SetFocus();
        QList<QWidget*> reached;
        for (int i = 0; i < 5; ++i) {
            Testing::KeyThroughWindow(window.get(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            reached << (focus && list->isAncestorOf(focus) ? list : focus);
        }
        return reached;
    };
    EXPECT_EQ(walk(), (QList<QWidget*>{list, list, list, window.get(), list}));
    Testing::KeyThroughWindow(window.get(), Qt::Key_Space);
    ASSERT_TRUE(window->BImport->isEnabled());
    EXPECT_EQ(walk(), (QList<QWidget*>{list, list, list, window.get(), list}));
}

// A column is as wide as it was set: sizing the window leaves the widths alone, and the next
// loading of the list fits them to the width the list has then.
TEST_F(ImportedBookItemsWndTest, ColumnsKeepTheirWidthsWhenTheWindowIsSizedUntilTheListIsLoadedAgain)
{
    TSmartListColumns* columns = Frame()->ListView->Columns();
    auto widths = [columns] {
        QList<int> list;
        for (int i = 0; i < columns->Count(); ++i)
            list << columns->Columns(i)->Width();
        return list;
    };
    QApplication::processEvents();
    const QList<int> shown = widths();
    window->resize(1400, 600);
    QApplication::processEvents();
    EXPECT_EQ(widths(), shown);
    window->LoadItems();
    const QList<int> reloaded = widths();
    EXPECT_GT(reloaded.at(3), shown.at(3));
    EXPECT_GT(reloaded.at(10), shown.at(10));
}

TEST_F(ImportedBookItemsWndTest, ImportNeedsATickAndAConfirmation)
{
    Tick(2, true);
    EXPECT_TRUE(window->BImport->isEnabled());
    EXPECT_TRUE(window->IsItemChecked(items.GetTypedItem(2)));
    EXPECT_FALSE(window->IsItemChecked(items.GetTypedItem(0)));
    Tick(2, false);
    EXPECT_FALSE(window->BImport->isEnabled());
    Tick(1, true);

    dialogs.BoxAnswer = Vcl::IDNO;
    QTest::mouseClick(window->BImport, Qt::LeftButton);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Na pewno zaimportować wybrane rekordy?"));
    EXPECT_EQ(window->ModalResult(), Vcl::mrNone) << "No leaves the window open";
    dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(window->BImport, Qt::LeftButton);
    EXPECT_EQ(window->ModalResult(), Vcl::mrOk);
    TBookItem outside;
    EXPECT_FALSE(window->IsItemChecked(&outside));
}

TEST_F(ImportedBookItemsWndTest, AHeaderClickSortsByItsColumnAndAgainTheOtherWay)
{
    Tick(1, true);
    ClickHeader(7);
    EXPECT_EQ(Column(7), QStringList({"9,00", "9,00", "10,00", "100,00"})) << "amounts as amounts";
    ClickHeader(7);
    EXPECT_EQ(Column(7).first(), QStringLiteral("100,00"));
    EXPECT_TRUE(Row(0)->Checked()) << "the tick goes with its row";
    ClickHeader(3);
    EXPECT_EQ(Column(3), QStringList({"", "Lucyna Mazur", "Łukasz Bąk", "Zenon Wrona"})) << "Polish order";
    ClickHeader(2);
    EXPECT_EQ(Column(1), QStringList({"FV 9/2024", "R 1/2024", "FV 10/2024", "FV 100/2024"}));
    ClickHeader(0);
    EXPECT_EQ(Frame()->FSortColumn, 2);
    EXPECT_TRUE(Frame()->FSortAscending);
    // Equal keys are equal in every column.
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(Frame()->CompareColumn(column, Row(0), Row(0)), 0) << column;
}

// Document numbers and contractors sort by the classic comparison of the Polish locale
// (WideCompareStr): a hyphen weighs only between texts otherwise equal, the blank sorts before
// the letters, and a second click turns the order round.
TEST_F(ImportedBookItemsWndTest, AHeaderClickSortsTheTextsInTheClassicOrder)
{
    const QStringList texts = Testing::ClassicOrderEntered();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        TBookItem* item = items.AddNewTyped();
        item->DocumentNumber.SetValue(texts[i]);
        item->EventDate.SetValue(EncodeDate(2024, 3, 1));
        item->GetCustomer()->Name.SetValue(texts[(i + 5) % texts.size()]);
    }
    window->LoadItems();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QHeaderView* header = Frame()->ListView->Header();
    auto clickHeader = [header](int column) {
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        Testing::ClickThroughWindowAt(header->viewport(), middle);
    };
    auto shown = [&](int column) {
        QStringList listed = Column(column);
        listed.removeIf([&texts](const QString& text) { return !texts.contains(text); }); // the fixture's rows
        return listed;
    };
    QStringList descending = Testing::ClassicOrderSorted();
    std::reverse(descending.begin(), descending.end());
    clickHeader(1);
    EXPECT_EQ(shown(1), Testing::ClassicOrderSorted());
    clickHeader(1);
    EXPECT_EQ(shown(1), descending);
    clickHeader(3);
    EXPECT_EQ(shown(3), Testing::ClassicOrderSorted());
}

TEST_F(ImportedBookItemsWndTest, TheLastSortStaysWhenTheWindowIsLoadedAgain)
{
    ClickHeader(7);
    ASSERT_EQ(Column(7).first(), QStringLiteral("9,00"));
    window->LoadItems();
    EXPECT_EQ(Column(1), QStringList({"FV 10/2024", "FV 9/2024", "FV 100/2024", "R 1/2024"})) << "the list's order";
    ClickHeader(7);
    EXPECT_EQ(Column(7), QStringList({"100,00", "10,00", "9,00", "9,00"})) << "the same header turns the order round";
    ClickHeader(1);
    EXPECT_TRUE(Frame()->FSortAscending) << "another header sorts ascending";
}

} // namespace
