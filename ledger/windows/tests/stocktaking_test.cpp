// The stock-taking kinds and a book's stock-taking table, built from the book in memory.
#include "datacore/dataobjectfactory.h"
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "foundation/datetime.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/stocktakingtableslistwnd.h"
#include "ledger/windows/stocktakingtypeframe.h"
#include "platform/os/ansicodec.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "printing/export/printreportwnd.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tablescript.h"

#include "ledgerwindowtest.h"

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Each test fills the 2019 book with AddEntry and points a window at it.
class StockTakingTest : public LedgerWindowTest {
protected:
    void SetUp() override
    {
        LedgerWindowTest::SetUp();
        book.Year.SetValue(2019);
    }
    // The month's list must already exist in the book, as the result of FindByMonth is used
    // unchecked. The new item is returned so that a test can change it further, for example mark
    // it deleted.
    Qmdataspace::TBookItem* AddEntry(int month, int day, const char* description, int64_t grosze, unsigned kind,
                                     bool stockTaking = true)
    {
        Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->EventDate.SetValue(EncodeDate(2019, month, day));
        item->Description.SetValue(QString::fromUtf8(description));
        // A raw Currency unit is a ten-thousandth, so grosze are multiplied by 100: 120050 grosze
        // become 12005000 raw, which the table shows as 1200.5.
        item->Amount.SetValue(Currency::FromRaw(grosze * 100));
        item->StockTaking.SetValue(stockTaking);
        item->StockTakingType.SetValue(kind);
        return item;
    }
    // "date|description|value|kind" of every row the window shows, in its order.
    QStringList Shown(TStockTakingTablesListWnd& window) const
    {
        QStringList rows;
        TSelectResultFrame* frame = window.SelectResultFrame;
        for (int i = 0; i < frame->GetRowCount(); ++i) {
            TSelectRecord* row = frame->GetRow(i);
            QStringList cells;
            // Cells are fetched by symbol and not by position, so this text keeps its order even
            // if the list's columns are rearranged; the caption check covers the column order.
            for (uint32_t column : {1105u, 1106u, 1107u, 1108u})
                cells << row->FieldBySymbol(column)->GetValue();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Windows keep a pointer to this book. They are locals of the test bodies, so they are gone
    // before it is.
    Qmdataspace::TBook book;
    TRecordingDialogService dialogs;
};

TEST_F(StockTakingTest, TheKindFrameOffersTheThreeKindsInOrder)
{
    std::unique_ptr<TStockTakingTypeFrame> frame(TStaticDictionaryListFrame::Create<TStockTakingTypeFrame>());
    ASSERT_EQ(frame->CBDictionary->count(), 3);
    EXPECT_EQ(frame->CBDictionary->itemText(0), QStringLiteral("na początek roku / działalności"));
    EXPECT_EQ(frame->CBDictionary->itemText(1), QStringLiteral("w ciągu roku"));
    EXPECT_EQ(frame->CBDictionary->itemText(2), QStringLiteral("na koniec roku / działalności"));
    // Ids start at 1 while positions start at 0: id 3 is the entry at index 2.
    frame->SelectId(3);
    EXPECT_EQ(frame->GetSelectedId(), 3);
    // An unknown kind gives an empty text, which the table shows as an empty last cell.
    EXPECT_EQ(StockTakingKindText(7), QString());
}

// Of seven entries, four must remain. December is added first, so the expected order cannot come
// from the order of adding.
TEST_F(StockTakingTest, TheTableListsLiveStockTakingEntriesOnlyByDate)
{
    AddEntry(12, 31, "Remanent końcowy", 700000, 3);
    AddEntry(1, 1, "Remanent początkowy", 500000, 1);
    AddEntry(6, 30, "Spis w ciągu roku", 120050, 2);
    AddEntry(3, 15, "Zwykły zakup", 10000, 0, false);
    AddEntry(4, 2, "Usunięty spis", 99900, 2)->SetDeleted(true);
    AddEntry(5, 5, "Spis w usuniętym miesiącu", 88800, 2);
    // Here only the month is marked deleted and its entry is not, unlike the April entry above,
    // which is deleted itself within a live month.
    book.GetMonths()->FindByMonth(5)->SetDeleted(true);
    AddEntry(8, 8, "Nieznany rodzaj", 100, 9);

    TStockTakingTablesListWnd window;
    Translate(&window);
    window.Book = &book;
    // Book is set before RunQuery, and FillResult follows it, because the rows are read from the
    // frame only after both steps.
    window.RunQuery();
    window.FillResult();
    EXPECT_EQ(Shown(window), (QStringList{QStringLiteral("2019-01-01|Remanent początkowy|5000|na początek roku / działalności"),
                                          QStringLiteral("2019-06-30|Spis w ciągu roku|1200.5|w ciągu roku"),
                                          QStringLiteral("2019-08-08|Nieznany rodzaj|1|"),
                                          QStringLiteral("2019-12-31|Remanent końcowy|7000|na koniec roku / działalności")}));
    QStringList captions;
    // Captions are trimmed, so padding around them is not part of the check.
    for (int c = 0; c < window.SelectResultFrame->List->ColumnCount(); ++c)
        captions << window.SelectResultFrame->List->ColumnCaption(c).trimmed();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Data"), QStringLiteral("Opis"), QStringLiteral("Wartość"),
                                     QStringLiteral("Rodzaj")}));
    EXPECT_EQ(window.Caption(), QStringLiteral("Tabela spisów z natury (remanentów)"));
    // No column is given an alignment of its own: all stand as the list sets them, to the left.
    std::vector<Vcl::TAlignment> alignments;
    window.SelectResultFrame->GetColumnAlignments(alignments);
    for (const Vcl::TAlignment alignment : alignments)
        EXPECT_EQ(alignment, Vcl::taLeftJustify);
    window.resize(900, 400);
    window.show();
    Testing::SaveScreenshot(&window, QStringLiteral("stocktakingtableslistwnd.png"));

    // Settings outlive this test, so the company's name and VAT number are saved here and put back
    // as soon as the title is built, ahead of the comparison.
    const QString savedName = Settings()->CompanyFullName();
    const QString savedVatid = Settings()->CompanyVatid();
    Settings()->SetCompanyFullName(QStringLiteral("Piekarnia Łęcka"));
    Settings()->SetCompanyVatid(QStringLiteral("5260250274"));
    TTableScriptParams table;
    window.BeforeMakeTableScript(table);
    Settings()->SetCompanyFullName(savedName);
    Settings()->SetCompanyVatid(savedVatid);
    // The title is held as ANSI bytes and must be decoded before its Polish letters can be
    // compared.
    EXPECT_EQ(Platform::AnsiToString(table.Title),
              QStringLiteral("Tabela spisów z natury (remanentów) dla Piekarnia Łęcka NIP 5260250274"));
}

TEST_F(StockTakingTest, ABookWithoutStockTakingsShowsAnEmptyTable)
{
    AddEntry(2, 3, "Zakup", 1000, 0, false);
    TStockTakingTablesListWnd window;
    window.Book = &book;
    window.RunQuery();
    window.FillResult();
    EXPECT_EQ(window.SelectResultFrame->GetRowCount(), 0);
    // The columns are built even when there are no rows to put in them.
    EXPECT_EQ(window.SelectResultFrame->List->ColumnCount(), 4);
}

// "Podgląd..." shows the table with the columns last chosen in the print dialog of this same
// table; a table that never printed, whose dialog was last prepared for another table, or
// whose dialog was left with no column ticked, previews all its columns.
TEST_F(StockTakingTest, ThePreviewTakesTheColumnsLastChosenForPrintingThisTable)
{
    AddEntry(1, 1, "Remanent początkowy", 500000, 1);
    TFakePrintingServices printing;
    TStockTakingTablesListWnd window;
    // A second window of the same class over the same book: only the instance differs, so a column
    // choice tied to the class would show up in its preview.
    TStockTakingTablesListWnd other;
    for (TStockTakingTablesListWnd* table : {&window, &other}) {
        Translate(table);
        table->Book = &book;
        table->RunQuery();
        table->FillResult();
    }
    window.show();
    const QString kind = QStringLiteral("na początek roku / działalności");
    // takeLast removes the preview it reads, so a click that produces none cannot return an older
    // one; it returns an empty text instead.
    auto previewOf = [&](TStockTakingTablesListWnd& table) {
        Testing::ClickThroughWindow(table.BPreview);
        return printing.Previewed.isEmpty()
                   ? QString()
                   : QString::fromUtf8(Folioviewscript::JoinMarkupLines(printing.Previewed.takeLast()));
    };

    const QString neverPrinted = previewOf(window);
    EXPECT_TRUE(neverPrinted.contains(QStringLiteral("Rodzaj")));
    EXPECT_TRUE(neverPrinted.contains(kind));

    // "Drukuj..." with "Rodzaj" ticked off, printed from the dialog.
    TPrintReportWnd* dialog = PrintReportWnd();
    // The handler runs while the click on the window's print button is still being handled, so the
    // job can be counted right after that click. Forms other than the print dialog are left alone.
    dialogs.OnModal = [dialog](Vcl::TForm& form) {
        if (&form != dialog)
            return;
        for (Vcl::TCheckBox* box : dialog->ColumnBoxes())
            if (box->text() == QStringLiteral("Rodzaj"))
                Testing::ClickThroughWindow(box);
        Testing::ClickThroughWindow(dialog->BPrint);
    };
    Testing::ClickThroughWindow(window.BPrint);
    ASSERT_EQ(printing.Printed.size(), 1);
    // The search is for the cell's text, which shows that the column's data is gone and not just
    // its heading.
    EXPECT_FALSE(QString::fromUtf8(Folioviewscript::JoinMarkupLines(printing.Printed[0])).contains(kind));

    const QString afterPrinting = previewOf(window);
    // An empty preview would pass the two negative checks below; these two prove that a table was
    // really shown.
    EXPECT_TRUE(afterPrinting.contains(QStringLiteral("Opis")));
    EXPECT_TRUE(afterPrinting.contains(QStringLiteral("Remanent początkowy")));
    EXPECT_FALSE(afterPrinting.contains(QStringLiteral("Rodzaj")));
    EXPECT_FALSE(afterPrinting.contains(kind));

    // Every column ticked off and the dialog closed: no empty table, all columns again.
    dialogs.OnModal = [dialog](Vcl::TForm& form) {
        if (&form != dialog)
            return;
        // A click toggles a box, so only ticked ones are clicked; clicking one that is already
        // clear would tick it again.
        for (Vcl::TCheckBox* box : dialog->ColumnBoxes())
            if (box->isChecked())
                Testing::ClickThroughWindow(box);
        Testing::ClickThroughWindow(dialog->BClose);
    };
    Testing::ClickThroughWindow(window.BPrint);
    // Still one job, the earlier one: closing the dialog prints nothing.
    EXPECT_EQ(printing.Printed.size(), 1);
    const QString nothingTicked = previewOf(window);
    EXPECT_TRUE(nothingTicked.contains(QStringLiteral("Rodzaj")));
    EXPECT_TRUE(nothingTicked.contains(kind));

    // The buttons are clicked through the window on screen, so the second table is shown before
    // its preview is asked for.
    window.hide();
    other.show();
    const QString anotherTable = previewOf(other);
    EXPECT_TRUE(anotherTable.contains(QStringLiteral("Rodzaj")));
    EXPECT_TRUE(anotherTable.contains(kind));
    other.hide();
}

// The stock-taking table and the annual report share their bottom buttons: the list's outputs,
// whose save button carries the PDF action's caption and opens the menu of all four exports.
TEST_F(StockTakingTest, TheSaveButtonShowsPdfAndOpensTheMenuOfAllFourExports)
{
    TStockTakingTablesListWnd stockTakings;
    TAnnualBookReportWnd annualReport;
    // The two window classes name their button panels differently, so the struct puts the matching
    // parts under common names. It holds plain pointers into the two local windows, which outlive
    // the loop.
    struct TWindowCase {
        const char* Name;
        Vcl::TForm* Window;
        QWidget* Panel;
        Vcl::TButton* Save;
        Vcl::TPopupMenu* Menu;
    };
    const TWindowCase cases[] = {
        {"stock-takings", &stockTakings, stockTakings.ButtonsPanel, stockTakings.BSave, stockTakings.SaveMenu},
        {"annual report", &annualReport, annualReport.PButtons, annualReport.BSave, annualReport.SaveMenu}};
    for (const TWindowCase& c : cases) {
        Translate(c.Window);
        c.Window->show();
        QStringList captions;
        for (QPushButton* button : c.Panel->findChildren<QPushButton*>())
            captions << button->text();
        // findChildren follows the object tree and not the screen, so both lists are sorted before
        // comparing. This checks which buttons exist, with a missing, extra or doubled one
        // failing; their places are checked next.
        captions.sort();
        QStringList expected{QStringLiteral("PDF..."),    QStringLiteral("Drukuj..."),   QStringLiteral("Podgląd..."),
                             QStringLiteral("Format..."), QStringLiteral("Drukarka..."), QStringLiteral("Zamknij")};
        expected.sort();
        // Joined into one std::string, a mismatch is printed by the test framework as readable
        // text.
        EXPECT_EQ(captions.join(u'|').toStdString(), expected.join(u'|').toStdString()) << c.Name;
        // Both rows read alike from left to right.
        QList<QPushButton*> row = c.Panel->findChildren<QPushButton*>();
        // Positions come from the layout, which is why the window is shown before the row is
        // sorted by x.
        std::sort(row.begin(), row.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        QStringList leftToRight;
        for (QPushButton* button : row)
            leftToRight << button->text();
        EXPECT_EQ(leftToRight.join(u'|').toStdString(), "Drukarka...|Format...|Podgląd...|Drukuj...|PDF...|Zamknij")
            << c.Name;
        EXPECT_EQ(c.Save->text().toStdString(), "PDF...") << c.Name;
        QTest::mouseClick(c.Save, Qt::LeftButton);
        // The click has to return with the menu still open, otherwise neither this check nor the
        // reading of its items could run.
        EXPECT_TRUE(c.Menu->Menu()->isVisible()) << c.Name;
        QStringList items;
        for (QAction* item : c.Menu->Menu()->actions())
            items << item->text();
        // The items are compared in menu order, so "PDF..." has to be third here although it is
        // the button's own caption.
        EXPECT_EQ(items.join(u'|').toStdString(), "XLS...|CSV...|PDF...|HTML...") << c.Name;
        // An open popup takes the mouse input, so the menu is closed before the next window has
        // its turn.
        c.Menu->Menu()->hide();
        c.Window->hide();
    }
}

} // namespace
