// The register window over books stored in the test's store: the query's parameters, the
// caption, the sums that leave out purchases for exempt sales, and what its outputs carry.
#include "vat/register/tests/vatregistertest.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "gui/lists/selectresultframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/virtuallistview.h"
#include "printing/markup/markuplines.h"
#include "printing/output/printoutput.h"
#include "vat/declaration/taxationperiodframe.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/printvatregisterformatwnd.h"
#include "vat/register/vatregisterwnd.h"
#include "vat/vatregisterlayout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// The window with its table outputs at hand.
class TVatRegisterWndProbe : public TVatRegisterWnd {
public:
    using TVatRegisterWnd::MakeListTable;
};

class VatRegisterWndTest : public Vatregtest::VatRegisterFixture {
protected:
    // The purchases of the second quarter of 2026: four rows, one of them for exempt sales.
    uint32_t StorePurchases()
    {
        Qmdataspace::TBook& book = NewVatBook(2026);
        AddVatEntry(book, 4, 3, 1024, QStringLiteral("FV/1/04"), QStringLiteral("Zakład Ślusarski Łukasz Żądło"),
                    {{23, 10000, 2300}, {8, 5000, 400}});
        AddVatEntry(book, 5, 10, 256, QStringLiteral("FV/7/05"), QStringLiteral("Hurtownia \"Pszczółka\" </body> & S-ka"),
                    {{-1, 2000, 0}});
        AddVatEntry(book, 6, 20, 1024, QStringLiteral("FV/9/06"), QStringLiteral("Gęślą Jaźń"), {{23, 100000, 23000}},
                    2);
        // Outside the quarter, and of a kind the register does not take.
        AddVatEntry(book, 3, 31, 1024, QStringLiteral("FV/2/03"), QStringLiteral("Marzec"), {{23, 700, 161}});
        AddVatEntry(book, 4, 5, 1, QStringLiteral("S/1"), QStringLiteral("Sprzedaż"), {{23, 900, 207}});
        return StoreVatBook(book);
    }
    // The dialog of the run set to the purchases of the second quarter of 2026.
    static void ChoosePurchasesOfQ2(bool bookItemPos)
    {
        TNewVatRegisterWnd* dialog = NewVatRegisterWnd();
        dialog->CBType->setCurrentIndex(1);
        dialog->CBTypeSelect();
        dialog->PeriodFrame->RBQuarter->setChecked(true);
        dialog->PeriodFrame->UpdateControls();
        dialog->PeriodFrame->CBQuarter->setCurrentIndex(1);
        dialog->CBShowBookItemPos->setChecked(bookItemPos);
        dialog->LoadBooks();
    }
    void TearDown() override
    {
        NewVatRegisterWnd()->BooksFrame->SetObjectList(nullptr);
        Vatregtest::VatRegisterFixture::TearDown();
    }
    static QByteArray Document(const QStringList& lines) { return Folioviewscript::JoinMarkupLines(lines); }
};

TEST_F(VatRegisterWndTest, PurchasesOfAQuarterHaveTheirParametersCaptionAndSums)
{
    const uint32_t bookId = StorePurchases();
    ChoosePurchasesOfQ2(false);
    TVatRegisterWndProbe wnd;
    // The list's menu has the program's menu painter, owned by the window.
    int painters = 0;
    for (int i = 0; i < wnd.ComponentCount(); ++i)
        painters += wnd.Components(i)->InheritsFrom("TPaintMenu") ? 1 : 0;
    EXPECT_EQ(painters, 1);
    wnd.RunQuery();
    // The shown columns' widths, the "Sprzedaż" text among them, sum to one.
    const std::vector<double> widths = wnd.SelectResultFrame->WidthFractions;
    ASSERT_EQ(widths.size(), 14u);
    double total = 0;
    for (double width : widths)
        total += width;
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_NEAR(widths[3] / widths[0], 0.125 / 0.06, 1e-9);
    wnd.FillResult();
    EXPECT_EQ(wnd.Query->GetQueryId(), 29u);
    EXPECT_EQ(wnd.Query->GetParameters(),
              QStringList({"2", "2026-04-01", "2026-06-30", QString::number(bookId), QString::number(1904)}));
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Rejestr zakupów VAT II kwartał 2026"));
    TSelectResultFrame* frame = wnd.SelectResultFrame;
    ASSERT_EQ(frame->GetRowCount(), 4);
    // The rate texts; the sales type's number and the entry numbers are hidden.
    TSelectResult* result = wnd.Query->GetResult();
    const int rate = result->IndexOfColumn(488);
    QStringList rates;
    for (int i = 0; i < 4; ++i)
        rates << frame->GetRow(i)->GetField(unsigned(rate))->DisplayText;
    EXPECT_EQ(rates, QStringList({"23%", "8%", "zw.", "23%"}));
    EXPECT_TRUE(frame->HiddenColumns.Contains(495));
    EXPECT_TRUE(frame->HiddenColumns.Contains(496));
    // The purchase for exempt sales is listed but in no sum.
    EXPECT_NEAR(frame->SumColumn(489, false), 170.00, 1e-6);
    EXPECT_NEAR(frame->SumColumn(490, false), 27.00, 1e-6);
    EXPECT_NEAR(frame->SumColumn(491, false), 197.00, 1e-6);
}

TEST_F(VatRegisterWndTest, TheHtmlCarriesNumberedRowsASummaryRowAndTheRatesInOrder)
{
    Settings()->SetCompanyFullName(QStringLiteral("Firma <b>Łąka</b>"));
    Settings()->SetCompanyVatid(QStringLiteral("1234563218"));
    StorePurchases();
    ChoosePurchasesOfQ2(true);
    TVatRegisterWndProbe wnd;
    wnd.RunQuery();
    wnd.FillResult();
    EXPECT_FALSE(wnd.SelectResultFrame->HiddenColumns.Contains(496));

    QStringList html;
    ASSERT_TRUE(wnd.MakeListTable(tsHTML, nullptr, html, false, true));
    ASSERT_EQ(html.size(), 1);
    const QString text = QString::fromUtf8(Document(html));
    EXPECT_TRUE(text.contains(QStringLiteral("L.p.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rejestr zakupów VAT II kwartał 2026 dla ")));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>Łąka")));
    // The per-rate table after the list, before the end of the body, exempt after 8 %.
    const qsizetype summary = text.indexOf(QStringLiteral("Podsumowanie wg stawek:"));
    ASSERT_GT(summary, 0);
    EXPECT_LT(summary, text.lastIndexOf(QStringLiteral("</body>")));
    const QString tail = text.mid(summary);
    const qsizetype r23 = tail.indexOf(QStringLiteral(">23%<"));
    const qsizetype r8 = tail.indexOf(QStringLiteral(">8%<"));
    const qsizetype rzw = tail.indexOf(QStringLiteral(">zw.<"));
    const qsizetype sum = tail.indexOf(QStringLiteral(">Razem<"));
    EXPECT_TRUE(r23 > 0 && r8 > r23 && rzw > r8 && sum > rzw) << tail.toStdString();
    // 23 %: 100,00 counted, 1 000,00 for exempt sales left out.
    EXPECT_TRUE(tail.contains(QStringLiteral(">100,00<"))) << tail.toStdString();
    EXPECT_TRUE(tail.contains(QStringLiteral(">170,00<")));
    // The customer's text is escaped, so its "</body>" is data and changes nothing.
    EXPECT_EQ(text.count(QStringLiteral("</body>")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;/body&gt;")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rejestr.html"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Document(html));
    }
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), file});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    // The spreadsheet keeps the rows only.
    QStringList xls;
    ASSERT_TRUE(wnd.MakeListTable(tsXLS, nullptr, xls, false, false));
    const QByteArray sheet = Document(xls);
    EXPECT_FALSE(sheet.contains("L.p."));
    EXPECT_FALSE(sheet.contains("Podsumowanie"));
    const QString sheetFile = dir.filePath(QStringLiteral("rejestr.xls"));
    {
        QFile out(sheetFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(sheet);
    }
    QProcess xmlLint;
    xmlLint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), sheetFile});
    ASSERT_TRUE(xmlLint.waitForFinished(30000));
    EXPECT_EQ(xmlLint.exitCode(), 0) << xmlLint.readAllStandardError().toStdString();
}

TEST_F(VatRegisterWndTest, ThePrintoutUsesTheLayoutAndAnEmptyRegisterSumsToZero)
{
    StorePurchases();
    ChoosePurchasesOfQ2(false);
    NewVatRegisterWnd()->PeriodFrame->CBQuarter->setCurrentIndex(3);
    TVatRegisterWnd wnd;
    wnd.RunQuery();
    wnd.FillResult();
    EXPECT_EQ(wnd.SelectResultFrame->GetRowCount(), 0);
    wnd.PrintList();
    ASSERT_EQ(Printing.Printed.size(), 1);
    const QString page = QString::fromUtf8(Folioviewscript::JoinMarkupLines(Printing.Printed[0]));
    EXPECT_TRUE(page.contains(QStringLiteral("L.p.")));
    EXPECT_TRUE(page.contains(QStringLiteral("Stawka VAT")));
    EXPECT_TRUE(page.contains(QStringLiteral("<trow fontbold=\"on\"><tcell>Razem</tcell><tcell>0,00</tcell>")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromLatin1(Vatregister::GetVatRegisterFontName().toLatin1())));
}

// "PDF..." asks for the file under the register's caption, a single ".pdf" after it, and
// writes the chosen file.
TEST_F(VatRegisterWndTest, ThePdfIsProposedUnderTheCaption)
{
    StorePurchases();
    ChoosePurchasesOfQ2(false);
    TVatRegisterWnd wnd;
    wnd.RunQuery();
    wnd.FillResult();
    wnd.show();
    QApplication::processEvents();
    QTemporaryDir dir;
    Printing.ChosenPath = dir.filePath(QStringLiteral("rejestr.pdf"));
    QTest::mouseClick(wnd.BPdf, Qt::LeftButton);
    ASSERT_EQ(Printing.PdfAsked.size(), 1);
    EXPECT_TRUE(Printing.LastPdfParams.AskForPath);
    EXPECT_EQ(ProposedPdfFileName(Printing.PdfAsked[0], QString()),
              QStringLiteral("Rejestr zakupów VAT II kwartał 2026.pdf"));
    EXPECT_EQ(Printing.PdfWritten, QStringList{Printing.ChosenPath});
    wnd.hide();
}

// The register's format dialog shows the texts of its own language section.
TEST_F(VatRegisterWndTest, TheFormatDialogShowsItsLanguageTexts)
{
    TPrintVatRegisterFormatWnd* dialog = PrintVatRegisterFormatWnd();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Formatowanie wydruku"));
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {{dialog->LFontName, "Czcionka:"},       {dialog->LFontSize, "Rozmiar:"},
                  {dialog->LPageMargins, "Marginesy strony:"}, {dialog->LMarginLeft, "Lewy:"},
                  {dialog->LMarginTop, "Górny:"},         {dialog->LMarginRight, "Prawy:"},
                  {dialog->LMarginBottom, "Dolny:"}};
    for (const auto& l : labels)
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
    EXPECT_EQ(dialog->BDefault->text(), QStringLiteral("Domyślne"));
    EXPECT_EQ(dialog->BOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->BCancel->text(), QStringLiteral("Anuluj"));
}

TEST_F(VatRegisterWndTest, DefaultsThenCancelKeepTheLayout)
{
    Vatregister::SetVatRegisterFontName(QStringLiteral("Liberation Serif"));
    Vatregister::SetVatRegisterFontSize(6);
    Vatregister::SetVatRegisterMarginLeft(25);
    TVatRegisterWnd wnd;
    TPrintVatRegisterFormatWnd* dialog = PrintVatRegisterFormatWnd();
    int shown = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        ++shown;
        EXPECT_EQ(dialog->GetFontSize(), 6);
        dialog->BDefault->click();
        EXPECT_EQ(dialog->GetFontSize(), 8);
        EXPECT_EQ(dialog->GetMarginLeft(), 10);
        // The default font when the system has it; without it nothing is selected.
        const int arial = dialog->CBFonts->findText(QStringLiteral("Arial"), Qt::MatchFixedString);
        EXPECT_EQ(dialog->GetFontName(), arial >= 0 ? dialog->CBFonts->itemText(arial) : QString());
        dialog->BCancel->click();
    };
    wnd.EditReportFormat();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Vatregister::GetVatRegisterFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Vatregister::GetVatRegisterFontSize(), 6);
    EXPECT_EQ(Vatregister::GetVatRegisterMarginLeft(), 25);
    // OK takes the dialog's values; sizes stop at 10.
    dialogs.OnModal = [&](Vcl::TForm&) {
        dialog->SetFontSize(14);
        dialog->BOK->click();
    };
    wnd.EditReportFormat();
    EXPECT_EQ(Vatregister::GetVatRegisterFontSize(), 10);
    Vatregister::SetVatRegisterFontName(Vatregister::GetDefaultVatRegisterFontName());
    Vatregister::SetVatRegisterFontSize(Vatregister::GetDefaultVatRegisterFontSize());
    Vatregister::SetVatRegisterMarginLeft(Vatregister::GetDefaultVatRegisterMarginLeft());
    dialogs.OnModal = nullptr;
}

// "Format..." opens the format dialog over the register window, which is itself modal, and
// the dialog lets go of it when it closes.
TEST_F(VatRegisterWndTest, TheFormatDialogStandsOverTheRegisterWhileShown)
{
    StorePurchases();
    ChoosePurchasesOfQ2(false);
    TVatRegisterWnd wnd;
    wnd.RunQuery();
    wnd.FillResult();
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    TPrintVatRegisterFormatWnd* dialog = PrintVatRegisterFormatWnd();
    int shown = 0;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        ++shown;
        EXPECT_EQ(&form, dialog);
        EXPECT_EQ(dialog->PopupParent(), &wnd);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), wnd.windowHandle());
        Testing::ClickThroughWindow(dialog->BCancel);
    };
    Testing::ClickThroughWindow(wnd.BFormat);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog->PopupParent(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), nullptr);
    dialogs.OnModal = nullptr;
    wnd.hide();
}

TEST_F(VatRegisterWndTest, ScreenshotOfAPurchaseRegister)
{
    StorePurchases();
    ChoosePurchasesOfQ2(true);
    TVatRegisterWnd wnd;
    wnd.RunQuery();
    wnd.FillResult();
    wnd.show();
    wnd.SelectResultFrame->FitColumnsToWidth();
    wnd.SelectResultFrame->SelectAll();
    Testing::SaveScreenshot(&wnd, QStringLiteral("vatregisterwnd.png"));
    wnd.hide();
}

TEST_F(VatRegisterWndTest, At96DotsPerInchTheColumnsFillTheListWithoutASideScrollBar)
{
    Vcl::SetScreenPixelsPerInch(96);
    StorePurchases();
    ChoosePurchasesOfQ2(true);
    {
        TVatRegisterWnd wnd;
        wnd.RunQuery();
        wnd.FillResult();
        wnd.show();
        QApplication::processEvents();
        Vcl::TVirtualListView* list = wnd.SelectResultFrame->List;
        // The purchase register with the book's positions: its widest set of columns, some
        // captions longer than their shares, which the header cuts.
        EXPECT_GE(list->ColumnCount(), 15);
        int total = 0;
        for (int c = 0; c < list->ColumnCount(); ++c)
            total += list->isColumnHidden(c) ? 0 : list->ColumnWidth(c);
        EXPECT_LE(total, list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        Testing::SaveScreenshot(&wnd, QStringLiteral("vatregisterwnd-96dpi.png"));
        wnd.hide();
    }
    Vcl::SetScreenPixelsPerInch(0);
}

} // namespace

namespace {

// Shown, the window keeps the client area it was laid out with, and each column stays the
// share of the list's usable width it was set to, also once the burst of resizes has settled.
TEST_F(VatRegisterWndTest, ShownTheWindowKeepsItsSizeAndEachColumnItsShare)
{
    StorePurchases();
    ChoosePurchasesOfQ2(true);
    const struct {
        int ppi;
        QSize client;
    } cases[] = {{96, {946, 448}}, {120, {1182, 560}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppi);
        Vcl::SetScreenPixelsPerInch(c.ppi);
        {
            TVatRegisterWnd wnd;
            wnd.RunQuery();
            wnd.FillResult();
            wnd.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
            QApplication::processEvents();
            TSelectResultFrame* frame = wnd.SelectResultFrame;
            // The columns are fitted when the list's resize timer has run out: waited for
            // generously, whenever it comes.
            const QDeadlineTimer deadline(10000);
            while ((frame->Resizing || frame->ResizeTimer->Enabled()) && !deadline.hasExpired())
                QTest::qWait(20);
            EXPECT_EQ(wnd.size(), c.client);
            Vcl::TVirtualListView* list = frame->List;
            const std::vector<double> fractions = frame->WidthFractions;
            ASSERT_EQ(int(fractions.size()), list->ColumnCount());
            const int usable = list->UsableWidth();
            int total = 0;
            for (int col = 0; col < list->ColumnCount(); ++col) {
                if (col < list->ColumnCount() - 1)
                    EXPECT_EQ(list->ColumnWidth(col), qRound(usable * fractions[size_t(col)])) << col;
                total += list->ColumnWidth(col);
            }
            EXPECT_EQ(total, usable);
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            wnd.hide();
        }
    }
    Vcl::SetScreenPixelsPerInch(0);
}

} // namespace
