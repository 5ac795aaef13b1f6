/*
 * Drives the export dialogs as a user would and checks their controls, their modal results and the
 * program-wide report settings they change. The fixture provides three columns, the two shared
 * sub-dialogs and lists of notification senders. Modal forms do not wait for a person: the
 * recording dialog service calls the OnModal handler with the form, and the handler does the
 * clicking and checking. Because the settings outlive a test, the fixture puts them back and
 * removes its listeners afterwards.
 */
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfexportparamswnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"

#include "datacore/selectresult.h"
#include "gui/framework/dateformatframe.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/charsetframe.h"
#include "gui/framework/reportformat.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The notifications of the program's report settings, counted by sender.
struct ReportChangeSenders {
    // Senders are kept in order of arrival, so a test can check who told the listeners and how
    // often.
    QList<Vcl::TComponent*> FormatSenders;
    QList<Vcl::TComponent*> PageSenders;
};

// Answers the save-file chooser with a preset path and keeps the request for inspection.
class ExportSaveService : public TRecordingDialogService {
public:
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        // Copied before FileName is overwritten below, so Asked still holds the name the dialog
        // proposed.
        Asked = choice;
        // An empty Answer plays the user who cancels.
        if (Answer.isEmpty())
            return false;
        choice.FileName = Answer;
        return true;
    }
    Vcl::TFileChoice Asked;
    QString Answer;
};

void ExportColumns(TSelectResult& result, int count)
{
    // Column 0 becomes "Pole 1" with 11 as its second argument, column 2 "Pole 3" with 13.
    for (int i = 0; i < count; ++i)
        result.InsertColumn(unsigned(i), 11 + uint32_t(i), 6, QStringLiteral("Pole %1").arg(i + 1));
}

class ExportDialogsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        // Fixed at 96 so that the pixel sizes the tests compare, such as 142 x 38, do not depend
        // on the machine's screen.
        Vcl::SetScreenPixelsPerInch(96);
        ExportColumns(Columns, 3);
        // Both handlers capture this fixture, which is why TearDown has to take them out again.
        Objectlistbaseform::SetOnReportFormatChange([this](Vcl::TComponent* s) { Changes.FormatSenders << s; });
        Objectlistbaseform::SetOnPdfParamsChange([this](Vcl::TComponent* s) { Changes.PageSenders << s; });
        // The fixture owns the two sub-dialogs; the PDF and print windows keep plain pointers to
        // them and, being locals of a test, are destroyed first.
        Format = std::make_unique<TPrintReportFormatWnd>();
        Params = std::make_unique<TPdfExportParamsWnd>();
    }
    void TearDown() override
    {
        // The program's settings as it starts with them.
        Objectlistbaseform::SetReportFormat(Objectlistbaseform::GetDefaultReportFormat());
        // The settings are shared by the whole program, so a value left behind would reach the
        // next test. The initial page is portrait, 210 x 297 mm, 600 dpi.
        Objectlistbaseform::SetPdfPage(TPdfPageSettings{});
        Objectlistbaseform::SetOnReportFormatChange(nullptr);
        Objectlistbaseform::SetOnPdfParamsChange(nullptr);
        Vcl::SetScreenPixelsPerInch(0);
        WindowTestFixture::TearDown();
    }
    // Shows the dialog with the test's columns; `act` plays the user.
    int Show(TExportReportBaseWnd& wnd, std::function<void(Vcl::TForm&)> act)
    {
        wnd.FColumnSource = &Columns;
        // The handler stays installed after Show returns and would also run for a sub-dialog
        // opened later, so tests that click such a button set their own. For the same reason `act`
        // is captured by value.
        Dialogs.OnModal = [this, act](Vcl::TForm& form) {
            Shown << form.Name();
            act(form);
        };
        return wnd.ShowModal();
    }
    static void Screenshot(QWidget& wnd, const char* name)
    {
        Testing::SaveScreenshot(&wnd, QStringLiteral("%1.png").arg(QString::fromLatin1(name)));
    }

    ExportSaveService Dialogs;
    TSelectResult Columns;
    ReportChangeSenders Changes;
    std::unique_ptr<TPrintReportFormatWnd> Format;
    std::unique_ptr<TPdfExportParamsWnd> Params;
    QStringList Shown;
};

TEST_F(ExportDialogsTest, EachDialogShowsItsTexts)
{
    TCsvReportWnd csv;
    TXlsReportWnd xls;
    TPdfReportWnd pdf(Format.get(), Params.get());
    TPrintReportWnd print(Format.get());
    for (Vcl::TComponent* wnd : {static_cast<Vcl::TComponent*>(&csv), static_cast<Vcl::TComponent*>(&xls),
                                 static_cast<Vcl::TComponent*>(&pdf), static_cast<Vcl::TComponent*>(&print),
                                 static_cast<Vcl::TComponent*>(Format.get()),
                                 static_cast<Vcl::TComponent*>(Params.get())})
        Translate(wnd);
    EXPECT_EQ(csv.Caption(), QStringLiteral("Zapisz zestawienie jako CSV"));
    EXPECT_EQ(csv.RBAll->Caption(), QStringLiteral("Wszystkie widoczne"));
    EXPECT_EQ(csv.RBSemicolon->Caption(), QStringLiteral("Średnik"));
    EXPECT_EQ(xls.Caption(), QStringLiteral("Zapisz zestawienie jako arkusz Excela"));
    EXPECT_EQ(xls.GBTitle->Caption(), QStringLiteral("Tytuł arkusza:"));
    EXPECT_EQ(xls.GBFile->Caption(), QStringLiteral("Plik docelowy:"));
    EXPECT_EQ(pdf.BParams->Caption(), QStringLiteral("Parametry..."));
    EXPECT_EQ(pdf.GBTitle->Caption(), QStringLiteral("Tytuł zestawienia:"));
    EXPECT_EQ(print.Caption(), QStringLiteral("Drukuj zestawienie"));
    EXPECT_EQ(print.BPrinter->Caption(), QStringLiteral("Drukarka..."));
    // Printing writes no file, so this window is built without the file box and the pointer is
    // null.
    EXPECT_EQ(print.GBFile, nullptr);
    EXPECT_EQ(Format->LPageMargins->Caption(), QStringLiteral("Marginesy strony:"));
    EXPECT_EQ(Params->RBLandscape->Caption(), QStringLiteral("Poziomy"));

    Show(csv, [](Vcl::TForm& form) { Screenshot(form, "csvreportwnd"); });
    Show(pdf, [](Vcl::TForm& form) { Screenshot(form, "pdfreportwnd"); });
    Show(print, [](Vcl::TForm& form) { Screenshot(form, "printreportwnd"); });
    Objectlistbaseform::SetReportFormat({QStringLiteral("DejaVu Sans"), 10, 15, 15, 15, 15});
    // One handler serves both sub-dialogs and tells them apart by the form's name; it replaces the
    // one left by Show.
    Dialogs.OnModal = [](Vcl::TForm& form) {
        Screenshot(form, form.Name() == QStringLiteral("PrintReportFormatWnd") ? "printreportformatwnd"
                                                                                : "pdfexportparamswnd");
    };
    pdf.BFormat->click();
    pdf.BParams->click();
}

// Runs the four saving dialogs through the same cases: checked columns and a file name that is not
// blank are needed together.
TEST_F(ExportDialogsTest, SaveNeedsACheckedColumnAndAFileName)
{
    TCsvReportWnd csv;
    THtmlReportWnd html;
    TXlsReportWnd xls;
    TPdfReportWnd pdf(Format.get(), Params.get());
    struct Case {
        const char* Name;
        bool Columns;
        const char* File;
        bool Enabled;
    };
    // Three spaces count as no name, while the spaces around a real path are accepted and trimmed
    // off.
    const Case cases[] = {
        {"no column", false, "/tmp/lista.csv", false},
        {"empty file", true, "", false},
        {"blank file", true, "   ", false},
        {"column and file", true, " /tmp/lista ", true},
    };
    for (TExportReportBaseWnd* wnd : {static_cast<TExportReportBaseWnd*>(&csv), static_cast<TExportReportBaseWnd*>(&html),
                                      static_cast<TExportReportBaseWnd*>(&xls), static_cast<TExportReportBaseWnd*>(&pdf)})
        for (const Case& c : cases) {
            SCOPED_TRACE(wnd->Name().toStdString() + ": " + c.Name);
            Show(*wnd, [&](Vcl::TForm&) {
                // A click toggles, so boxes already in the wanted state are left alone; the same
                // window goes through the cases in turn and keeps its state between showings.
                for (Vcl::TCheckBox* box : wnd->ColumnBoxes())
                    if (box->isChecked() != c.Columns)
                        box->click();
                wnd->EFile->setText(QString::fromLatin1(c.File));
                EXPECT_EQ(wnd->BSave->isEnabled(), c.Enabled);
            });
        }
    // The preview of a PDF needs neither.
    EXPECT_EQ(pdf.GetCheckedCount(), 3);
    // The last case left all three boxes checked, so one click on each unchecks them all.
    Show(pdf, [&](Vcl::TForm&) {
        for (Vcl::TCheckBox* box : pdf.ColumnBoxes())
            box->click();
        pdf.EFile->clear();
        EXPECT_FALSE(pdf.BSave->isEnabled());
        EXPECT_TRUE(pdf.BPreview->isEnabled());
        EXPECT_TRUE(pdf.BParams->isEnabled());
        EXPECT_TRUE(pdf.BFormat->isEnabled());
    });
    // The text of the last case comes back without its outer spaces, and no extension is added.
    EXPECT_EQ(csv.GetFileName(), QStringLiteral("/tmp/lista"));
    EXPECT_TRUE(csv.GetTitle().isEmpty());
}

// Checks the modal result together with FPreview or FAction, because OK alone does not tell saving
// or printing from previewing.
TEST_F(ExportDialogsTest, TheClosingButtonsSayHowTheDialogEnded)
{
    TPdfReportWnd pdf(Format.get(), Params.get());
    TPrintReportWnd print(Format.get());
    // Stands in for the program's printing services and has to be alive while the printer button
    // is clicked.
    TFakePrintingServices printing;
    // Without a file name BSave would be disabled, and clicking a disabled button does nothing.
    pdf.SetFileName(QStringLiteral("/tmp/lista.pdf"));
    EXPECT_EQ(Show(pdf, [&](Vcl::TForm&) { pdf.BPreview->click(); }), Vcl::mrOk);
    EXPECT_TRUE(pdf.FPreview);
    // Follows the preview on the same window to show that saving clears the flag.
    EXPECT_EQ(Show(pdf, [&](Vcl::TForm&) { pdf.BSave->click(); }), Vcl::mrOk);
    EXPECT_FALSE(pdf.FPreview);
    EXPECT_EQ(Show(pdf, [&](Vcl::TForm&) { pdf.BClose->click(); }), Vcl::mrCancel);

    struct Case {
        Vcl::TButton* TPrintReportWnd::*Button;
        int Result;
        int Action;
    };
    for (const Case& c : {Case{&TPrintReportWnd::BPrint, Vcl::mrOk, 1}, Case{&TPrintReportWnd::BPreview, Vcl::mrOk, 2},
                          Case{&TPrintReportWnd::BClose, Vcl::mrCancel, 2}})
        EXPECT_EQ(Show(print, [&](Vcl::TForm&) { (print.*c.Button)->click(); }), c.Result);
    // The close button ran last and left FAction at the 2 set by the preview.
    EXPECT_EQ(print.FAction, 2);
    EXPECT_FALSE(print.GetShowSaved());
    EXPECT_TRUE(print.GetFileName().isEmpty());
    // Printing needs a column; the printer and the format do not.
    Show(print, [&](Vcl::TForm&) {
        for (Vcl::TCheckBox* box : print.ColumnBoxes())
            box->click();
        EXPECT_FALSE(print.BPrint->isEnabled());
        EXPECT_FALSE(print.BPreview->isEnabled());
        EXPECT_TRUE(print.BPrinter->isEnabled());
        print.BPrinter->click();
    });
    EXPECT_EQ(printing.PrinterSetups, 1);
    // The printer set-up stands over the dialog that opened it.
    EXPECT_EQ(printing.PrinterSetupOwners, QList<QWidget*>{&print});
}

TEST_F(ExportDialogsTest, TheRangeAndTitleCrossAsTheUserLeftThem)
{
    THtmlReportWnd html;
    html.SetTitle(QStringLiteral("Kontrahenci"));
    html.SetSelectedOnly(true);
    EXPECT_TRUE(html.GetSelectedOnly());
    EXPECT_TRUE(html.RBSelected->isChecked());
    html.SetSelectedOnly(false);
    EXPECT_FALSE(html.GetSelectedOnly());
    // The choice is clicked while the dialog is shown and read after it has closed; the title set
    // before showing has to survive as well.
    Show(html, [&](Vcl::TForm&) { html.RBSelected->click(); });
    EXPECT_TRUE(html.GetSelectedOnly());
    EXPECT_EQ(html.GetTitle(), QStringLiteral("Kontrahenci"));
}

// "Inny:" gives the low 8 bits of the typed character's code: "|" itself, "ą" (U+0105) 0x05.
TEST_F(ExportDialogsTest, CsvOptionsWithTheOtherSeparatorsLowEightBits)
{
    TCsvReportWnd csv;
    // The defaults of a fresh window: comma for both separators, UTF-8, no heading row.
    EXPECT_EQ(csv.GetSeparator(), ',');
    EXPECT_EQ(csv.GetDecimalSeparator(), ',');
    EXPECT_EQ(csv.GetCharset(), int(TCharsetFrame::UTF8Charset));
    EXPECT_EQ(csv.GetDateFormat(), QByteArray("DD-MM-YYYY"));
    EXPECT_FALSE(csv.GetIncludeHeadingRow());
    struct Case {
        Vcl::TRadioButton* TCsvReportWnd::*Button;
        const char* Other;
        char Separator;
    };
    // The first three cases leave a different character in the "Inny:" field to show that it is
    // ignored unless its button is chosen. An empty field falls back to the comma, and U+0105 cut
    // to its low 8 bits gives 0x05.
    const Case cases[] = {
        {&TCsvReportWnd::RBTabulator, ",", '\t'}, {&TCsvReportWnd::RBSemicolon, ",", ';'},
        {&TCsvReportWnd::RBComma, "|", ','},      {&TCsvReportWnd::RBOther, "", ','},
        {&TCsvReportWnd::RBOther, "|", '|'},      {&TCsvReportWnd::RBOther, "ą", '\x05'},
    };
    for (const Case& c : cases) {
        // Read as UTF-8 because "ą" takes two bytes there; as Latin-1 it would turn into two
        // characters.
        csv.EOther->setText(QString::fromUtf8(c.Other));
        (csv.*c.Button)->click();
        EXPECT_EQ(csv.GetSeparator(), c.Separator) << c.Other;
    }
    csv.CBDecimalSeparator->setCurrentIndex(1);
    EXPECT_EQ(csv.GetDecimalSeparator(), '.');
    csv.CBIncludeHeadingRow->click();
    EXPECT_TRUE(csv.GetIncludeHeadingRow());
    EXPECT_EQ(csv.EOther->MaxLength(), 1);
}

TEST_F(ExportDialogsTest, TheCsvDialogFitsItsPagesAndShowsTheReportPageFirst)
{
    TCsvReportWnd csv;
    // Leaves the other page in front so that showing the window has to bring the report page back.
    csv.PageControl->setCurrentWidget(csv.TSCSV);
    Show(csv, [&](Vcl::TForm&) {
        EXPECT_EQ(csv.PageControl->currentWidget(), csv.TSReport);
        const int bottom = std::max(csv.GBColumns->y() + csv.GBColumns->height(), csv.GBFile->y() + csv.GBFile->height());
        // With a button 33 pixels high, for example, the page control is 66 taller than the lower
        // edge of the boxes, the buttons start 16 below it (33 / 2 in whole numbers) and the
        // window ends 49 below the top of the buttons (49.5 cut down).
        EXPECT_EQ(csv.PageControl->height(), bottom + 2 * csv.BSave->height());
        EXPECT_EQ(csv.BSave->y(), csv.PageControl->y() + csv.PageControl->height() + csv.BSave->height() / 2);
        EXPECT_EQ(csv.BClose->y(), csv.BSave->y());
        EXPECT_EQ(csv.height(), int(csv.BSave->y() + 1.5 * csv.BSave->height()));
    });
}

// The date-format and charset frames keep their design sizes, 142 x 38 and 254 x 42, their
// lists at the top; each frame stands whole above what follows it.
TEST_F(ExportDialogsTest, TheCsvPagesFramesKeepTheirDesignSizes)
{
    TCsvReportWnd csv;
    Show(csv, [&](Vcl::TForm&) {
        // The frames stand on this page, and childAt below finds visible widgets only, so the page
        // is brought to the front and pending events are handled first.
        csv.PageControl->setCurrentWidget(csv.TSCSV);
        QApplication::processEvents();
        EXPECT_EQ(csv.DateFormatFrame->size(), QSize(142, 38));
        EXPECT_EQ(csv.CharsetFrame->size(), QSize(254, 42));
        for (QComboBox* list : {static_cast<QComboBox*>(csv.DateFormatFrame->CBDateFormat),
                                static_cast<QComboBox*>(csv.CharsetFrame->CBCharset)}) {
            EXPECT_EQ(list->pos(), QPoint(0, 0));
            EXPECT_EQ(list->width(), list->parentWidget()->width());
            // Looks up what the user would hit at the middle of the list; a neighbour lying over
            // it would be found instead. A child of the list counts as the list.
            QWidget* hit = csv.childAt(list->mapTo(&csv, list->rect().center()));
            EXPECT_TRUE(hit == list || list->isAncestorOf(hit)) << list->objectName().toStdString();
        }
        EXPECT_GE(csv.CharsetFrame->y(), csv.DateFormatFrame->y() + 38);
        EXPECT_GE(csv.CBIncludeHeadingRow->y(), csv.CharsetFrame->y() + 42);
        // The click goes in through the window at the box's place, so a frame reaching down over
        // the box would make the next check fail.
        Testing::ClickThroughWindow(csv.CBIncludeHeadingRow);
        EXPECT_TRUE(csv.GetIncludeHeadingRow());
    });
}

TEST_F(ExportDialogsTest, TheFileChooserOffersTheFormatAndTakesAnExistingFileWithoutAsking)
{
    QTemporaryDir dir;
    // The file must really exist, otherwise the absence of an overwrite question would prove
    // nothing.
    const QString existing = dir.filePath(QStringLiteral("lista.xls"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TXlsReportWnd xls;
    // The outer spaces are gone by the time the chooser is asked, as the check of Asked.FileName
    // shows.
    xls.SetFileName(QStringLiteral(" stara.xls "));
    Dialogs.Answer = existing;
    xls.SBFile->click();
    EXPECT_EQ(Dialogs.Asked.DefaultExt, QStringLiteral("xls"));
    EXPECT_EQ(Dialogs.Asked.Filter,
              QStringLiteral("Excel 2003 XML (*.xls)|*.xls|Pliki XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(Dialogs.Asked.FileName, QStringLiteral("stara.xls"));
    // Only a path is chosen here: neither the chooser nor the window asks about the file
    // already there, and hidden files are listed.
    EXPECT_FALSE(Dialogs.Asked.ConfirmOverwrite);
    EXPECT_TRUE(Dialogs.Asked.ShowHidden);
    // A file in a folder that is not there is not taken.
    EXPECT_TRUE(Dialogs.Asked.PathMustExist);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(xls.GetFileName(), existing);
    // A cancelled chooser leaves the path as it was.
    Dialogs.Answer.clear();
    xls.SBFile->click();
    EXPECT_EQ(xls.GetFileName(), existing);
}

TEST_F(ExportDialogsTest, TheReportFormatChangesOnlyWithOkAndTellsTheListeners)
{
    TPdfReportWnd pdf(Format.get(), Params.get());
    TPrintReportWnd print(Format.get());
    Objectlistbaseform::SetReportFormat({QStringLiteral("Arial"), 11, 10, 15, 25, 30});
    const TReportFormat before = Objectlistbaseform::GetReportFormat();
    // "Domyślne" and then "Anuluj": nothing changes, nobody is told.
    Dialogs.OnModal = [this](Vcl::TForm& form) {
        if (&form != Format.get())
            return;
        EXPECT_EQ(Format->GetFontSize(), 11);
        EXPECT_EQ(Format->GetMarginBottom(), 30);
        Format->BDefault->click();
        // The default bottom margin is 20, so the field differs from the stored 30 at the moment
        // of cancelling.
        EXPECT_EQ(Format->GetMarginBottom(), 20);
        Format->BCancel->click();
    };
    pdf.BFormat->click();
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().FontSize, before.FontSize);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginBottom, before.MarginBottom);
    EXPECT_TRUE(Changes.FormatSenders.isEmpty());

    Dialogs.OnModal = [this](Vcl::TForm& form) {
        // This size and the margin after it lie beyond the limits and are brought to the nearest
        // one, 20 and 0, before OK stores them.
        Format->SetFontSize(25);
        Format->SetMarginLeft(-3);
        Format->EMarginTop->setText(QStringLiteral("44"));
        // setText does not emit textEdited, so the signal that typing would cause is sent by hand.
        emit Format->EMarginTop->textEdited(QStringLiteral("44"));
        static_cast<TPrintReportFormatWnd&>(form).BOK->click();
    };
    print.BFormat->click();
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().FontSize, 20);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginLeft, 0);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginTop, 44);
    EXPECT_EQ(Changes.FormatSenders, QList<Vcl::TComponent*>{&print});
    // The same handler enters the same values again; the listeners are told all the same, since
    // nothing compares them with what was stored.
    pdf.BFormat->click();
    EXPECT_EQ(Changes.FormatSenders, (QList<Vcl::TComponent*>{&print, &pdf}));
}

// The margin fields take whatever is typed; the spin control behind each keeps its last
// position for text that is no number within 0 to 100, and OK stores the positions.
TEST_F(ExportDialogsTest, AMarginTypedAsNoNumberOrBeyondTheRangeKeepsItsLastPosition)
{
    TPrintReportWnd print(Format.get());
    Objectlistbaseform::SetReportFormat({QStringLiteral("Arial"), 11, 10, 15, 25, 30});
    // "x" and "1000" leave the margins at the stored 10 and 15, "35" is taken, and the bottom
    // margin stays untouched at 30.
    const struct {
        Vcl::TEdit* TPrintReportFormatWnd::*Field;
        const char* Typed;
    } typing[] = {{&TPrintReportFormatWnd::EMarginLeft, "x"},
                  {&TPrintReportFormatWnd::EMarginTop, "1000"},
                  {&TPrintReportFormatWnd::EMarginRight, "35"}};
    Dialogs.OnModal = [&](Vcl::TForm& form) {
        form.activateWindow();
        // Keyboard input needs the active window. A failed ASSERT leaves the handler, not the
        // whole test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const auto& t : typing) {
            Vcl::TEdit* field = Format.get()->*t.Field;
            Testing::ClickThroughWindow(field);
            ASSERT_EQ(QApplication::focusWidget(), field);
            // Selects the old text so that the typing replaces it instead of adding to it.
            Testing::KeyThroughWindow(&form, Qt::Key_A, Qt::ControlModifier);
            Testing::TypeThroughWindow(&form, QString::fromLatin1(t.Typed));
            EXPECT_EQ(field->text(), QString::fromLatin1(t.Typed));
        }
        Testing::ClickThroughWindow(Format->BOK);
    };
    // Shown without ShowModal, so the click on the format button comes from the test itself and
    // the handler sees just the format dialog.
    print.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&print));
    Testing::ClickThroughWindow(print.BFormat);
    print.hide();
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginLeft, 10);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginTop, 15);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginRight, 35);
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().MarginBottom, 30);
    EXPECT_EQ(Changes.FormatSenders, QList<Vcl::TComponent*>{&print});
}

TEST_F(ExportDialogsTest, AReportFontMissingOnTheSystemShowsNoneAndOkStoresAnEmptyName)
{
    Format->SetFontName(QStringLiteral("Czcionka Której Nie Ma"));
    EXPECT_EQ(Format->CBFonts->currentIndex(), -1);
    EXPECT_EQ(Format->GetFontName(), QString());
    Format->SetFontName(QString());
    EXPECT_EQ(Format->GetFontName(), QString());

    TPrintReportWnd print(Format.get());
    Objectlistbaseform::SetReportFormat({QStringLiteral("Czcionka Której Nie Ma"), 11, 10, 15, 25, 30});
    // OK alone, with nothing edited, is enough to replace the missing name by an empty one; the
    // size beside it is kept.
    Dialogs.OnModal = [](Vcl::TForm& form) { static_cast<TPrintReportFormatWnd&>(form).BOK->click(); };
    print.BFormat->click();
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().FontName, QString());
    EXPECT_EQ(Objectlistbaseform::GetReportFormat().FontSize, 11);

    ASSERT_GT(Format->CBFonts->count(), 0);
    const QString installed = Format->CBFonts->itemText(0);
    // An upper-case name finds the item, and what comes back is the list's spelling.
    Format->SetFontName(installed.toUpper());
    EXPECT_EQ(Format->GetFontName(), installed);
}

// The classic names of the faces that stand in for them are installed fonts, as on the classic
// desktop: "Domyślne" and a layout of "Arial" choose "Arial", and OK stores it.
TEST_F(ExportDialogsTest, TheDefaultsAndALayoutOfArialChooseArialAndOkStoresIt)
{
    TPrintReportWnd print(Format.get());
    // Layout is the stored font; Defaults tells whether "Domyślne" is clicked before OK. With it a
    // case ends at Arial, without it the stored font remains.
    const struct {
        const char* Layout;
        bool Defaults;
    } cases[] = {{"Courier New", true}, {"Arial", false}, {"times new roman", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Layout);
        Objectlistbaseform::SetReportFormat({QString::fromLatin1(c.Layout), 11, 10, 15, 25, 30});
        QString shown;
        QString chosen;
        Dialogs.OnModal = [&](Vcl::TForm& form) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            // The handler runs twice, one call inside the other: for the print window it clicks
            // the format button, which opens the format dialog and calls the handler again.
            if (&form == &print) {
                Testing::ClickThroughWindow(print.BFormat);
                return;
            }
            // Read before and after the optional click, to separate what was loaded from what OK
            // stores.
            shown = Format->CBFonts->currentText();
            if (c.Defaults)
                Testing::ClickThroughWindow(Format->BDefault);
            chosen = Format->CBFonts->currentText();
            Testing::ClickThroughWindow(Format->BOK);
        };
        print.ShowModal();
        // Letter case is ignored because the list answers "times new roman" in its own spelling.
        EXPECT_EQ(shown.toLower(), QString::fromLatin1(c.Layout).toLower());
        EXPECT_EQ(chosen, c.Defaults ? QStringLiteral("Arial") : shown);
        EXPECT_EQ(Objectlistbaseform::GetReportFormat().FontName, chosen);
    }
}

TEST_F(ExportDialogsTest, EscLeavesThePdfPageDialogOpen)
{
    TPdfReportWnd pdf(Format.get(), Params.get());
    // Staying at -1 would mean that the handler did not get as far as the key; 0 is a dialog still
    // without a result.
    int afterEsc = -1;
    Dialogs.OnModal = [&](Vcl::TForm& form) {
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
        afterEsc = form.ModalResult();
        Testing::ClickThroughWindow(Params->BCancel);
    };
    pdf.show();
    Testing::ClickThroughWindow(pdf.BParams);
    pdf.hide();
    EXPECT_EQ(afterEsc, 0);
}

TEST_F(ExportDialogsTest, ThePdfPageShowsTheStoredPaperAndResolutionAndStoresTheChoice)
{
    TPdfReportWnd pdf(Format.get(), Params.get());
    struct Case {
        const char* Name;
        TPdfPageSettings Stored;
        const char* Paper;
        const char* Resolution;
        bool Landscape;
    };
    // 279 x 216 is Letter with its sides exchanged and matches no paper, since sizes are those of
    // the portrait sheet; it shows as "A4". 1000 dpi falls back to "600", while 900 dpi shows
    // nothing.
    const Case cases[] = {
        {"letter", {false, 216, 279, 300}, "Letter", "300", false},
        {"exchanged sides", {true, 279, 216, 150}, "A4", "150", true},
        {"A2", {false, 420, 594, 600}, "A2", "600", false},
        {"unknown resolution", {false, 210, 297, 1000}, "A4", "600", false},
        {"900 dpi", {false, 210, 297, 900}, "A4", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Objectlistbaseform::SetPdfPage(c.Stored);
        Dialogs.OnModal = [&](Vcl::TForm&) {
            EXPECT_EQ(Params->CBFormat->currentText(), QString::fromLatin1(c.Paper));
            EXPECT_EQ(Params->CBResolution->currentText(), QString::fromLatin1(c.Resolution));
            EXPECT_EQ(Params->RBLandscape->isChecked(), c.Landscape);
            EXPECT_EQ(Params->RBPortrait->isChecked(), !c.Landscape);
            Params->BCancel->click();
        };
        pdf.BParams->click();
        // Cancelling keeps the stored values even where the dialog showed something else: a width
        // of 279 stays 279 although "A4" was on display.
        EXPECT_EQ(Objectlistbaseform::GetPdfPage().PaperWidth, c.Stored.PaperWidth);
        EXPECT_EQ(Objectlistbaseform::GetPdfPage().Resolution, c.Stored.Resolution);
    }
    EXPECT_TRUE(Changes.PageSenders.isEmpty());

    // "A5" and "Poziomy": the portrait sheet with the landscape flag.
    Objectlistbaseform::SetPdfPage({false, 210, 297, 900});
    Dialogs.OnModal = [&](Vcl::TForm&) {
        Params->CBFormat->setCurrentIndex(Params->CBFormat->findText(QStringLiteral("A5")));
        Params->RBLandscape->click();
        Params->BOK->click();
    };
    pdf.BParams->click();
    // A5 stays 148 x 210 with the landscape flag set: the orientation is stored apart and does not
    // exchange the sides.
    EXPECT_TRUE(Objectlistbaseform::GetPdfPage().Landscape);
    EXPECT_EQ(Objectlistbaseform::GetPdfPage().PaperWidth, 148);
    EXPECT_EQ(Objectlistbaseform::GetPdfPage().PaperHeight, 210);
    // A stored 900 dpi shows no resolution, and OK stores 600.
    EXPECT_EQ(Objectlistbaseform::GetPdfPage().Resolution, 600);
    EXPECT_EQ(Changes.PageSenders, QList<Vcl::TComponent*>{&pdf});
    Dialogs.OnModal = [&](Vcl::TForm&) {
        Params->CBResolution->setCurrentIndex(1);
        Params->BOK->click();
    };
    pdf.BParams->click();
    EXPECT_EQ(Objectlistbaseform::GetPdfPage().Resolution, 300);
    // Each of the two OKs sent one notification; the cancelled showings before them sent none.
    EXPECT_EQ(Changes.PageSenders.size(), 2);
}

} // namespace
