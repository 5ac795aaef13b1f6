#include "printing/output/printoutput.h"
#include "printing/output/previewprogresswnd.h"
#include "printing/output/tests/outputtestenv.h"

#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace {

using Outputtest::PagesMarkup;
using Testing::RunPdfTool;

class PrintOutputTest : public Outputtest::OutputFixture {
protected:
    QTemporaryDir Dir;
    QString Target(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // Presses "Anuluj" of the progress window at the run's first question.
    static void CancelAtFirstPoll()
    {
        QTimer::singleShot(0, [] { PreviewProgressWnd()->BCancel->click(); });
    }
};

TEST_F(PrintOutputTest, ThreePagesInDrawingModeAreMergedTextWithTitleAndLeaveNoTemporaryFile)
{
    TPDFParams params;
    InitPDFParams(params);
    const QString target = Target("faktura.pdf");
    // The run asks whether to go on between its steps: by the last question the first two pages
    // stand as temporary files of the run's list.
    int mostListed = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        mostListed = std::max(mostListed, QuickPDF()->FileListCount(QString::fromLatin1(kPdfRunFileList)));
    });
    watcher.start(0);
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(3), target, params, true));
    watcher.stop();
    EXPECT_GE(mostListed, 1);
    EXPECT_LE(mostListed, 2);
    int code = -1;
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {target}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Faktura 3/2026"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();
    RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &code);
    EXPECT_EQ(code, 0);
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Strona %1: zażółć gęślą jaźń, kwota 1 234,%2 zł").arg(page).arg(page * 11)))
            << text.toStdString();
    EXPECT_TRUE(KitLeftovers().isEmpty()) << KitLeftovers().join(u' ').toStdString();
    EXPECT_EQ(QuickPDF()->FileListCount(QString::fromLatin1(kPdfRunFileList)), 0);
    EXPECT_EQ(QuickPDF()->DocumentCount(), 0);
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

// A table over two pages as the book prints its months: cells bordered by fills, a head of light
// cells, texts in two colours, wrapped and aligned, and the page's number.
QStringList BorderedTableMarkup()
{
    QByteArray text = "<document><head><title>Księga</title><style><class name=\"table\" border-top=\"0.1mm\" "
                      "border-right=\"0.1mm\" /><class name=\"tcell\" border-bottom=\"0.1mm\" border-left=\"0.1mm\" "
                      "padding=\"0.15ln\" /></style></head><page autodimensions=\"off\" width=\"210mm\" height=\"297mm\" "
                      "padding-left=\"15mm\" padding-top=\"20mm\" padding-right=\"15mm\" padding-bottom=\"15mm\" "
                      "fontface=\"Times New Roman\" fontsize=\"9\"/><body>"
                      "<div position=\"absolute\" top=\"0mm\" left=\"15mm\" width=\"180mm\" height=\"20mm\"><textfield "
                      "valign=\"bottom\" textalign=\"right\" filltype=\"pagenum\" fillpattern=\"Strona #\"/></div>"
                      "<table><columns><col width=\"10%\" textalign=\"center\"/><col width=\"60%\"/>"
                      "<col width=\"30%\" textalign=\"right\"/></columns><trow name=\"hdr1\">"
                      "<tcell bcgcolor=\"#c0c0c0\"><text valign=\"middle\">L.p.</text></tcell><tcell bcgcolor=\"#c0c0c0\">"
                      "<text valign=\"middle\">Opis zdarzenia gospodarczego</text></tcell><tcell bcgcolor=\"#c0c0c0\">"
                      "<text valign=\"middle\">Kwota</text></tcell></trow>";
    for (int k = 1; k <= 60; ++k)
        text += "<trow name=\"item" + QByteArray::number(k) + "\"><tcell><text valign=\"middle\">" + QByteArray::number(k) +
                "</text></tcell><tcell><text valign=\"middle\">Zakup materiałów biurowych nr " + QByteArray::number(k) +
                QByteArray(" wraz z dostawą, montażem i szkoleniem personelu").repeated(k % 3) +
                "</text></tcell><tcell" + (k % 5 == 0 ? " fontcolor=\"#c00000\"" : "") + "><text valign=\"middle\">" +
                QByteArray::number(k * 977) + ",50</text></tcell></trow>";
    QStringList lines;
    Folioviewscript::AppendMarkupLine(lines, text + "</table></body></document>");
    return lines;
}

// The pages the renderer draws of the markup on bitmaps of the sheet at the resolution, in gray.
QList<QImage> RendererPages(const QStringList& markup, int dpi)
{
    const QByteArray bytes = Folioviewscript::JoinMarkupLines(markup);
    FOLIOVIEW params{};
    params.lpXMLBuffer = bytes.constData();
    params.nXMLBufferSize = std::uint32_t(bytes.size());
    params.uResolution = std::uint32_t(dpi);
    params.uPhysicalWidth = std::uint32_t(210 * dpi / 25.4);
    params.uPhysicalHeight = std::uint32_t(297 * dpi / 25.4);
    QList<QImage> pages;
    const std::uint32_t handle = Folioviewer::Folioview_CreateObject();
    if (Folioviewer::Folioview_LoadXML(handle, &params) && Folioviewer::Folioview_BuildTree(handle, &params) &&
        Folioviewer::Folioview_Paginate(handle, &params))
        for (std::uint32_t page = 1; page <= Folioviewer::Folioview_GetPageCount(handle); ++page) {
            QImage image(int(params.uPhysicalWidth), int(params.uPhysicalHeight), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            params.hCanvas = &painter;
            params.uFirstPage = params.uLastPage = page;
            if (!Folioviewer::Folioview_RenderRange(handle, &params))
                break;
            painter.end();
            pages << image.convertToFormat(QImage::Format_Grayscale8);
        }
    Folioviewer::Folioview_FreeObject(handle);
    return pages;
}

// The dark pixels of one picture with nothing dark about them in the other, either way: two
// rasterizers shade the edges of the same shapes and glyphs their own ways and may place a line
// a pixel apart, but a line, a fill or a letter that one shows and the other lacks counts.
int UnmatchedDarkPixels(const QImage& a, const QImage& b)
{
    const int width = std::min(a.width(), b.width()), height = std::min(a.height(), b.height());
    auto unmatched = [&](const QImage& from, const QImage& in) {
        int count = 0;
        for (int y = 1; y + 1 < height; ++y)
            for (int x = 1; x + 1 < width; ++x) {
                if (from.constScanLine(y)[x] >= 96)
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = in.constScanLine(y + dy)[x + dx] < 192;
                count += near ? 0 : 1;
            }
        return count;
    };
    return unmatched(a, b) + unmatched(b, a);
}

// A drawn PDF shows each page as the renderer draws it on a bitmap: every border, background,
// text and number where the renderer puts them.
TEST_F(PrintOutputTest, ADrawnPdfShowsThePagesAsTheRendererDrawsThemOnABitmap)
{
    TPDFParams params;
    InitPDFParams(params);
    params.Resolution = 150;
    const QStringList markup = BorderedTableMarkup();
    const QString target = Target("ksiega.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(markup, target, params, false));
    const QList<QImage> drawn = RendererPages(markup, 150);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdfinfo"), {target}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    for (int page = 1; page <= 2; ++page) {
        // The viewer rounds the sheet's points up to whole pixels, the renderer its pixels down.
        const QImage shown = Testing::PdfPageImage(target, page, 150);
        ASSERT_LE(std::abs(shown.height() - drawn[page - 1].height()), 2) << "page " << page;
        ASSERT_EQ(shown.width(), drawn[page - 1].width()) << "page " << page;
        EXPECT_EQ(UnmatchedDarkPixels(shown, drawn[page - 1]), 0) << "page " << page;
    }
}

TEST_F(PrintOutputTest, OnePageIsSavedDirectly)
{
    TPDFParams params;
    InitPDFParams(params);
    const QString target = Target("one.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(1), target, params, false));
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdfinfo"), {target}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(KitLeftovers().isEmpty());
}

TEST_F(PrintOutputTest, ImageModeLandscapePlacesFullPageImagesOnLandscapePages)
{
    TPDFParams params;
    InitPDFParams(params);
    params.Orientation = Vcl::poLandscape;
    params.AsGraphics = true;
    const QString target = Target("obrazy.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(3), target, params, false));
    const QString list = RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target});
    EXPECT_EQ(list.count(QRegularExpression(QStringLiteral(" 3507 +2480 "))), 3) << list.toStdString();
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {target});
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    EXPECT_TRUE(info.contains(QStringLiteral("Faktura 3/2026")));
    EXPECT_TRUE(KitLeftovers().isEmpty()) << KitLeftovers().join(u' ').toStdString();
    EXPECT_EQ(QuickPDF()->DocumentCount(), 0);
}

TEST_F(PrintOutputTest, CancelAtTheFirstPollWritesNoFile)
{
    TPDFParams params;
    InitPDFParams(params);
    const QString target = Target("anulowany.pdf");
    CancelAtFirstPoll();
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(3), target, params, true));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(KitLeftovers().isEmpty());
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

// A run of many pages, in each mode.
class PrintOutputLongRunTest : public PrintOutputTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr int KPages = 40;
    TPDFParams Params() const
    {
        TPDFParams params;
        InitPDFParams(params);
        params.AsGraphics = GetParam();
        return params;
    }
};

TEST_P(PrintOutputLongRunTest, EveryPageLandsInOrderAndNothingIsLeftBeside)
{
    TPDFParams params = Params();
    const QString target = Target("dlugi.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(KPages), target, params, true));
    int code = -1;
    RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &code);
    EXPECT_EQ(code, 0);
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {target});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(KPages)))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Faktura 3/2026"))) << info.toStdString();
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
    if (params.AsGraphics) {
        const QString list = RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target});
        EXPECT_EQ(list.count(QRegularExpression(QStringLiteral(" 2480 +3507 "))), KPages) << list.toStdString();
        EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
    } else {
        qsizetype at = -1;
        for (int page = 1; page <= KPages; ++page) {
            const qsizetype next = text.indexOf(QStringLiteral("Strona %1: zażółć gęślą jaźń").arg(page));
            EXPECT_GT(next, at) << "page " << page;
            at = next;
        }
        // The file carries each face of the pages once, embedded, not once a page.
        const QStringList fonts = RunPdfTool(QStringLiteral("pdffonts"), {target})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QStringList faces;
        for (const QString& font : fonts) {
            EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(" yes +\\w+ +yes ")))) << font.toStdString();
            faces << font.section(QLatin1Char(' '), 0, 0);
        }
        EXPECT_FALSE(faces.isEmpty());
        faces.removeDuplicates();
        EXPECT_EQ(faces.size(), fonts.size()) << fonts.join(u'\n').toStdString();
    }
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dlugi.pdf")});
    EXPECT_TRUE(KitLeftovers().isEmpty());
    EXPECT_EQ(QuickPDF()->DocumentCount(), 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

TEST_P(PrintOutputLongRunTest, CancelWhileThePagesAreMadeWritesNoFile)
{
    TPDFParams params = Params();
    const QString target = Target("przerwany.pdf");
    // "Anuluj" once the pages are being made: in image mode the run's document is begun before
    // the pages are laid out, in drawing mode the first page is closed as a temporary file at
    // the first page break.
    int polls = 0;
    QTimer poller;
    QObject::connect(&poller, &QTimer::timeout, [&] {
        const bool making = QuickPDF()->DocumentCount() > 0 ||
                            QuickPDF()->FileListCount(QString::fromLatin1(kPdfRunFileList)) > 0;
        if (making && ++polls == 2)
            PreviewProgressWnd()->BCancel->click();
    });
    poller.start(0);
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(KPages), target, params, true));
    poller.stop();
    EXPECT_GE(polls, 2);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(KitLeftovers().isEmpty());
    EXPECT_EQ(QuickPDF()->DocumentCount(), 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintOutputLongRunTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Images" : "Drawing"; });

// A run started from a modal window: its progress window takes the keyboard with "Anuluj"
// focused; the window system's close request and minimise leave it shown while the run goes
// on; Space, typed where the keyboard goes, stops the run.
TEST_F(PrintOutputTest, TheProgressWindowOverAModalWindowTakesTheKeyboardAndOnlyItsButtonStopsTheRun)
{
    const QString target = Target("z-okna.pdf");
    Vcl::TForm modal;
    modal.resize(400, 300);
    auto* start = new Vcl::TButton(&modal);
    start->setGeometry(10, 10, 120, 25);
    bool written = true;
    QObject::connect(start, &QPushButton::clicked, &modal, [&] {
        TPDFParams params;
        InitPDFParams(params);
        written = SaveDocumentToPDF(PagesMarkup(40), target, params, true);
        modal.SetModalResult(Vcl::mrOk);
    });
    struct TSeen {
        bool Active = false;
        bool ButtonFocused = false;
        bool ShownAfterClose = false;
        bool ShownAfterMinimise = false;
        bool StoppedBySpace = false;
    } seen;
    // At the run's first question with the window shown: everything in one go, the run waiting.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        TPreviewProgressWnd* progress = PreviewProgressWnd();
        if (!progress->isVisible())
            return;
        watcher.stop();
        seen.Active = QTest::qWaitForWindowActive(progress, 2000);
        seen.ButtonFocused = progress->focusWidget() == progress->BCancel;
        Testing::CloseBoxThroughWindow(progress);
        QApplication::processEvents();
        seen.ShownAfterClose = progress->isVisible() && progress->Status();
        progress->windowHandle()->setWindowState(Qt::WindowMinimized);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        seen.ShownAfterMinimise = progress->isVisible() && !progress->isMinimized() && progress->Status() &&
                                  QGuiApplication::focusWindow() == progress->windowHandle();
        if (QWindow* keyboard = QGuiApplication::focusWindow())
            QTest::keyClick(keyboard, Qt::Key_Space);
        seen.StoppedBySpace = !progress->Status() && !progress->isVisible();
    });
    QTimer::singleShot(0, &modal, [&] {
        watcher.start(0);
        Testing::ClickThroughWindow(start);
    });
    EXPECT_EQ(modal.ExecModal(), Vcl::mrOk);
    EXPECT_TRUE(seen.Active);
    EXPECT_TRUE(seen.ButtonFocused);
    EXPECT_TRUE(seen.ShownAfterClose);
    EXPECT_TRUE(seen.ShownAfterMinimise);
    EXPECT_TRUE(seen.StoppedBySpace);
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(KitLeftovers().isEmpty());
}

TEST_F(PrintOutputTest, PrintsEveryPageOnThePrinterUnderTheTitle)
{
    ASSERT_TRUE(PrintDocument(PagesMarkup(3), true));
    EXPECT_EQ(Vcl::Printer()->RecordedPages().size(), 3);
    EXPECT_FALSE(Vcl::Printer()->Printing());
    EXPECT_EQ(Vcl::Printer()->Title(), QStringLiteral("Faktura 3/2026"));
    ASSERT_TRUE(PrintDocument(PagesMarkup(3), false, 2, 3));
    EXPECT_EQ(Vcl::Printer()->RecordedPages().size(), 2);
}

// A job the printer cannot begin (another holds it) fails the run: the printer's exception passes
// to the caller once the run has let go of what it made, and the next run prints.
TEST_F(PrintOutputTest, AJobThePrinterCannotBeginPassesItsErrorToTheCaller)
{
    Vcl::Printer()->BeginDoc();
    EXPECT_THROW(PrintDocument(PagesMarkup(1), true), Vcl::EPrinter);
    Vcl::Printer()->Abort();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
    ASSERT_TRUE(PrintDocument(PagesMarkup(1), false));
    EXPECT_EQ(Vcl::Printer()->RecordedPages().size(), 1);
}

// An error raised while the pages are drawn passes to the caller; the job it began is ended,
// not aborted: only a stop in the progress window aborts it.
Folioview_RenderRangeFn gDrawingRange = nullptr;
bool DrawThenFail(std::uint32_t handle, FOLIOVIEW* params)
{
    gDrawingRange(handle, params);
    throw std::runtime_error("printer trouble");
}

TEST_F(PrintOutputTest, AJobAnErrorInterruptsIsEndedWithThePagesDrawn)
{
    gDrawingRange = Folioviewer::Folioview_RenderRange;
    Folioviewer::Folioview_RenderRange = DrawThenFail;
    bool raised = false;
    try {
        PrintDocument(PagesMarkup(2), false);
    } catch (const std::runtime_error&) {
        raised = true;
    }
    Folioviewer::Folioview_RenderRange = gDrawingRange;
    EXPECT_TRUE(raised);
    EXPECT_FALSE(Vcl::Printer()->Printing());
    EXPECT_FALSE(Vcl::Printer()->Aborted());
    EXPECT_EQ(Vcl::Printer()->RecordedPages().size(), 2);
}

TEST_F(PrintOutputTest, CancelAtTheFirstPollAbortsThePrintJob)
{
    CancelAtFirstPoll();
    EXPECT_FALSE(PrintDocument(PagesMarkup(3), true));
    // The poll after loading stops the run before a job is begun: nothing reaches the printer.
    EXPECT_FALSE(Vcl::Printer()->Printing());
    EXPECT_TRUE(Vcl::Printer()->RecordedPages().isEmpty());
    // Stopped at the page break, after the job began: the job is aborted.
    int polls = 0;
    QTimer poller;
    QObject::connect(&poller, &QTimer::timeout, [&] {
        if (Vcl::Printer()->Printing() && ++polls == 1)
            PreviewProgressWnd()->BCancel->click();
    });
    poller.start(0);
    EXPECT_FALSE(PrintDocument(PagesMarkup(3), true));
    EXPECT_TRUE(Vcl::Printer()->Aborted());
    EXPECT_TRUE(Vcl::Printer()->RecordedPages().isEmpty());
}

TEST_F(PrintOutputTest, MarkupTheRendererCannotReadEndsTheRunQuietlyAndMakesNothing)
{
    const QStringList broken{QStringLiteral("<document><body><p>bez końca")};
    EXPECT_FALSE(PrintDocument(broken, false));
    EXPECT_FALSE(Vcl::Printer()->Printing());
    TPDFParams params;
    InitPDFParams(params);
    EXPECT_FALSE(SaveDocumentToPDF(broken, Target("zly.pdf"), params, false));
    EXPECT_FALSE(QFile::exists(Target("zly.pdf")));
    EXPECT_EQ(PreviewDocument(QByteArray("<nie xml"), false), 2);
    // The result alone tells the failure; the callers then neither print nor report.
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

TEST_F(PrintOutputTest, APrinterWithoutADeviceEndsThePrintQuietly)
{
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
    EXPECT_FALSE(PrintDocument(PagesMarkup(1), true));
    const bool printing = Vcl::Printer()->Printing();
    Vcl::SetPrinter(std::move(previous));
    EXPECT_FALSE(printing);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

TEST_F(PrintOutputTest, AFileThatCannotBeWrittenIsAQuietFailureAndLeavesNothing)
{
    // Drawn pages and page images alike: false, so the caller neither signs nor opens a file
    // that is not there.
    for (const bool images : {false, true}) {
        TPDFParams params;
        InitPDFParams(params);
        params.AsGraphics = images;
        const QString target = Target("brak/folderu.pdf");
        EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(2), target, params, true)) << images;
        EXPECT_FALSE(QFile::exists(target)) << images;
        EXPECT_TRUE(Dialogs.Boxes.isEmpty()) << images;
        EXPECT_TRUE(PreviewProgressWnd()->isHidden()) << images;
        EXPECT_TRUE(KitLeftovers().isEmpty()) << images;
    }
}

TEST_F(PrintOutputTest, TheSaveDialogProposesTheTitleAndReturnsTheChoice)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AskForPath = true;
    Dialogs.SavePath = Target("wybrany.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(1, QStringLiteral("Rachunek 5/2026: maj\\")), QString(), params, false));
    EXPECT_EQ(Dialogs.Proposed.FileName, QStringLiteral("Rachunek 5_2026_ maj_.pdf"));
    EXPECT_EQ(Dialogs.Proposed.DefaultExt, QStringLiteral("pdf"));
    EXPECT_EQ(Dialogs.Proposed.Filter, QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*"));
    EXPECT_TRUE(Dialogs.Proposed.ShowHidden);
    EXPECT_TRUE(Dialogs.Proposed.PathMustExist);
    EXPECT_EQ(params.UsersPath, Dialogs.SavePath);
    EXPECT_TRUE(QFile::exists(Dialogs.SavePath));

    // The folder of the last choice is where the dialog opens next; a given name is proposed.
    Dialogs.SavePath = Target("drugi.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(1), QStringLiteral("zestawienie"), params, false));
    EXPECT_EQ(Dialogs.Proposed.FileName, QStringLiteral("zestawienie.pdf"));
    EXPECT_EQ(Dialogs.Proposed.InitialDir, Dir.path());
    // ".pdf" is appended to a given name even when it ends in one.
    Dialogs.SavePath = Target("trzeci.pdf");
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(1), QStringLiteral("zestawienie.pdf"), params, false));
    EXPECT_EQ(Dialogs.Proposed.FileName, QStringLiteral("zestawienie.pdf.pdf"));
}

TEST_F(PrintOutputTest, TheProgressWindowIsShownBeforeTheSaveDialogAndItsCancelHoldsThroughout)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AskForPath = true;
    const QString target = Target("postep.pdf");
    Dialogs.SavePath = target;
    int asked = 0;
    bool progressAtDialog = false;
    QString captionAtDialog;
    Dialogs.OnSaveDialog = [&] {
        ++asked;
        progressAtDialog = PreviewProgressWnd()->isVisible();
        captionAtDialog = PreviewProgressWnd()->windowTitle();
    };
    ASSERT_TRUE(SaveDocumentToPDF(PagesMarkup(3), QString(), params, true));
    EXPECT_TRUE(progressAtDialog);
    EXPECT_EQ(captionAtDialog, QStringLiteral("Dokument PDF"));
    EXPECT_EQ(PreviewProgressWnd()->LMessage->text(), QStringLiteral("Trwa generowanie dokumentu PDF..."));
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
    QFile::remove(target);

    // "Anuluj" of the progress window while the save dialog is open: the file is chosen, but
    // the run ends without writing it.
    Dialogs.OnSaveDialog = [&asked] {
        ++asked;
        PreviewProgressWnd()->BCancel->click();
    };
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(3), QString(), params, true));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(KitLeftovers().isEmpty());

    // "Anuluj" while the markup is read: the save dialog never comes.
    asked = 0;
    CancelAtFirstPoll();
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(3), QString(), params, true));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(target));

    // Cancelled at the dialog: the progress window goes with the run.
    Dialogs.OnSaveDialog = nullptr;
    Dialogs.SavePath.clear();
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(3), QString(), params, true));
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());

    // A failure after the dialog ends the run quietly, and the progress window goes with it.
    Dialogs.SavePath = Target("brak/folderu.pdf");
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(2), QString(), params, true));
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
}

// The program's own save dialog, kept from run to run: the second run's opens in the folder of the
// file chosen in the first, on the file type the user picked there, "Wszystkie pliki".
TEST_F(PrintOutputTest, TheSaveDialogOpensWhereTheLastFileWasChosenOnTheTypeLeftShown)
{
    const QString folder = Target("wybrane");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct TShown {
        QString Folder;
        QString Type;
    };
    QList<TShown> shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible())
            return;
        auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            ADD_FAILURE() << "the chooser lacks its type list or name field";
            chooser->reject();
            return;
        }
        shown.append({chooser->directory().absolutePath(), types->currentText()});
        if (shown.size() == 1) {
            types->setFocus();
            Testing::KeyThroughWindow(chooser, Qt::Key_Down);
            name->setText(folder + QStringLiteral("/pierwszy.pdf"));
        } else {
            name->setText(QStringLiteral("drugi.pdf"));
        }
        QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
    });
    Vcl::SetDialogService(nullptr);
    const auto standInBack = qScopeGuard([this] { Vcl::SetDialogService(&Dialogs); });
    user.start(20);
    for (int run = 0; run < 2; ++run) {
        TPDFParams params;
        InitPDFParams(params);
        params.AskForPath = true;
        EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(1), QString(), params, true));
    }
    user.stop();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Type, QStringLiteral("Pliki PDF (*.pdf)")) << shown[0].Type.toStdString();
    EXPECT_EQ(shown[1].Folder, QDir(folder).absolutePath()) << shown[1].Folder.toStdString();
    EXPECT_EQ(shown[1].Type, QStringLiteral("Wszystkie pliki (*.*)")) << shown[1].Type.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/pierwszy.pdf")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/drugi.pdf")));
}

TEST_F(PrintOutputTest, AnExistingFileChosenInTheDialogIsReplacedWithoutAQuestion)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AskForPath = true;
    Dialogs.SavePath = Target("jest.pdf");
    QFile existing(Dialogs.SavePath);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("stary");
    existing.close();
    // Neither the chooser nor the run asks: the file chosen is the answer.
    Dialogs.BoxAnswer = Vcl::IDNO;
    EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(1), QString(), params, false));
    EXPECT_FALSE(Dialogs.Proposed.ConfirmOverwrite);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(existing.readAll().startsWith("%PDF"));
    // A cancelled dialog ends the run.
    Dialogs.SavePath.clear();
    EXPECT_FALSE(SaveDocumentToPDF(PagesMarkup(1), QString(), params, false));
}

TEST_F(PrintOutputTest, ARunAskedForDuringAnotherDoesNothing)
{
    bool nested = true;
    int nestedPreview = 0;
    QTimer::singleShot(0, [&] {
        nested = PrintDocument(PagesMarkup(1), false);
        nestedPreview = PreviewDocument(QByteArray("<document/>"), false);
    });
    TPDFParams params;
    InitPDFParams(params);
    EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(2), Target("pierwszy.pdf"), params, true));
    EXPECT_FALSE(nested);
    EXPECT_EQ(nestedPreview, 2);
    EXPECT_TRUE(Vcl::Printer()->RecordedPages().isEmpty());
}

TEST_F(PrintOutputTest, PdfParamsFromDefaultsAndFromThePrinter)
{
    TPDFParams params;
    params.UsersPath = QStringLiteral("zostaje.pdf");
    params.AsGraphics = params.AskForPath = true;
    InitPDFParams(params);
    EXPECT_EQ(params.Orientation, 0);
    EXPECT_EQ(params.PageWidth, 210u);
    EXPECT_EQ(params.PageHeight, 297u);
    EXPECT_EQ(params.Resolution, 300u);
    EXPECT_FALSE(params.AsGraphics);
    EXPECT_FALSE(params.AskForPath);
    EXPECT_EQ(params.UsersPath, QStringLiteral("zostaje.pdf"));

    // The scanner's A4 (4960 x 7016 at 600 dpi) measures 209 x 297 mm, in the portrait sense
    // also when the printer is in landscape.
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    InitPDFParamsFromPrinter(params);
    EXPECT_EQ(params.Orientation, 1);
    EXPECT_EQ(params.PageWidth, 209u);
    EXPECT_EQ(params.PageHeight, 297u);
    EXPECT_EQ(params.Resolution, 300u);
    EXPECT_EQ(params.UsersPath, QStringLiteral("zostaje.pdf"));
}

TEST(PrintOutputNames, TheProposalReplacesPathSeparatorsOnlyInTheTitle)
{
    EXPECT_EQ(ProposedPdfFileName(QString(), QStringLiteral("A/B\\C:D")), QStringLiteral("A_B_C_D.pdf"));
    EXPECT_EQ(ProposedPdfFileName(QStringLiteral("  "), QStringLiteral("Tytuł")), QStringLiteral("Tytuł.pdf"));
    EXPECT_EQ(ProposedPdfFileName(QStringLiteral("raport"), QStringLiteral("x/y")), QStringLiteral("raport.pdf"));
    EXPECT_EQ(ProposedPdfFileName(QStringLiteral("raport.PDF"), QString()), QStringLiteral("raport.PDF.pdf"));
}

TEST(PrintOutputKit, CanRunOnLinuxAndAMissingLibraryRaises)
{
    EXPECT_TRUE(CanRunQuickPDF());
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    EXPECT_THROW(InitQuickPDF(QStringLiteral("/nonexistent/libquickpdf.so")), Exception);
    EXPECT_EQ(QuickPDF(), nullptr);
    InitQuickPDF(Platform::ProgramFile(QStringLiteral("quickpdf.dll")));
}

} // namespace
