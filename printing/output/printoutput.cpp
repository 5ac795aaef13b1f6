#include "printing/output/printoutput.h"

#include "foundation/strutils.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"
#include "printing/output/pdfdrawnparts.h"
#include "printing/output/pdfpageimages.h"
#include "printing/output/previewprogresswnd.h"
#include "printing/output/printpreviewwnd.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/exception.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memorystream.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screenmetrics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// The module state of the one run that may be going.
struct OutputRunState {
    bool Running = false;
    bool ShowProgress = false;
    FOLIOVIEW Params{};
    std::uint32_t Handle = 0;
    QByteArray Buffer;
    QString Title;
    TPrintPreviewWnd* Window = nullptr;
    // A PDF run: the kit's document, written into the target as the pages are made.
    int KitDocument = 0;
    int Width = 0;
    int Height = 0;
    double PageWidthMm = 0;
    double PageHeightMm = 0;
    double Resolution = 0;
    bool PdfFailed = false;
};

OutputRunState gOutputRun;

// The folder of the file last chosen in the save dialog.
QString& LastPdfChoice()
{
    static QString file;
    return file;
}

bool KeepGoing()
{
    if (!gOutputRun.ShowProgress)
        return true;
    QCoreApplication::processEvents();
    return PreviewProgressWnd()->Status();
}

QByteArray StreamBytes(Vcl::TStream& stream)
{
    QByteArray bytes(int(std::max<qint64>(0, stream.Size())), '\0');
    stream.SetPosition(0);
    const qint64 read = stream.Read(bytes.data(), bytes.size());
    bytes.truncate(int(std::max<qint64>(0, read)));
    return bytes;
}


// One run at a time; whatever the run made is released when it ends, however it ends.
class OutputRunScope {
public:
    OutputRunScope() : FEntered(!gOutputRun.Running)
    {
        if (FEntered) {
            gOutputRun = OutputRunState{};
            gOutputRun.Running = true;
        }
    }
    ~OutputRunScope()
    {
        if (!FEntered)
            return;
        if (gOutputRun.Handle && Folioviewer::Folioview_FreeObject)
            Folioviewer::Folioview_FreeObject(gOutputRun.Handle);
        // A document not saved goes with whatever of it was written.
        if (gOutputRun.KitDocument && QuickPDF())
            QuickPDF()->RemoveDocument(gOutputRun.KitDocument);
        if (gOutputRun.Window) {
            gOutputRun.Window->SetRendObj(0);
            gOutputRun.Window->SetRenderParams(nullptr);
        }
        PreviewProgressWnd()->hide();
        gOutputRun = OutputRunState{};
    }
    OutputRunScope(const OutputRunScope&) = delete;
    OutputRunScope& operator=(const OutputRunScope&) = delete;
    bool Entered() const { return FEntered; }

private:
    bool FEntered;
};

// Shows the progress window, prepared for the run, from here to the run's end.
void ShowRunProgress(void (TPreviewProgressWnd::*prepare)())
{
    TPreviewProgressWnd* progress = PreviewProgressWnd();
    gOutputRun.ShowProgress = true;
    (progress->*prepare)();
    progress->show();
    progress->SetStatus(true);
}

// The common start: the renderer object, the progress window when asked for (null: none
// yet), the markup loaded and its tree built. False when the run is to end.
bool StartRun(Vcl::TStream& document, void (TPreviewProgressWnd::*prepare)())
{
    gOutputRun.Handle = Folioviewer::Folioview_CreateObject();
    PreviewProgressWnd()->SetStatus(true);
    gOutputRun.ShowProgress = false;
    if (prepare)
        ShowRunProgress(prepare);
    gOutputRun.Buffer = StreamBytes(document);
    gOutputRun.Params = FOLIOVIEW{};
    gOutputRun.Params.lpXMLBuffer = gOutputRun.Buffer.constData();
    gOutputRun.Params.nXMLBufferSize = std::uint32_t(gOutputRun.Buffer.size());
    if (!gOutputRun.Handle || !Folioviewer::Folioview_LoadXML(gOutputRun.Handle, &gOutputRun.Params))
        return false;
    if (!KeepGoing())
        return false;
    if (!Folioviewer::Folioview_BuildTree(gOutputRun.Handle, &gOutputRun.Params))
        return false;
    if (!KeepGoing())
        return false;
    char16_t title[256] = {};
    Folioviewer::Folioview_GetDocTitle(gOutputRun.Handle, title, 256);
    gOutputRun.Title = Trim(QString::fromUtf16(title));
    return true;
}

bool PreviewRunBreak(PAGEBREAKPARAMS* params)
{
    if (!KeepGoing())
        return false;
    if (gOutputRun.Window)
        params->hCanvas = gOutputRun.Window->GetPageCanvas();
    return true;
}

bool PrintRunBreak(PAGEBREAKPARAMS* params)
{
    if (!KeepGoing())
        return false;
    Vcl::Printer()->NewPage();
    params->hCanvas = Vcl::Printer()->Canvas();
    return true;
}

// Makes the given page of the run's document the current one, on the run's paper.
void PreparePdfPage(TQuickPDF& kit, int page)
{
    kit.SelectDocument(gOutputRun.KitDocument);
    kit.SelectPage(page);
    kit.SetMeasurementUnits(1);
    kit.SetPageDimensions(gOutputRun.PageWidthMm, gOutputRun.PageHeightMm);
}

// Drawing mode: the page drawn goes to the file and the next one's canvas comes.
bool PdfRunBreak(PAGEBREAKPARAMS* params)
{
    if (!KeepGoing())
        return false;
    TQuickPDF& kit = *QuickPDF();
    PreparePdfPage(kit, kit.NewPage());
    params->hCanvas = kit.GetPageCanvas(gOutputRun.Resolution);
    if (!params->hCanvas)
        gOutputRun.PdfFailed = true;
    return !gOutputRun.PdfFailed;
}

// Drawing mode on several threads: runs of pages drawn into parts of the document at once, the
// document taking them in order. False when stopped, or when a part could not be drawn or
// taken (PdfFailed then).
bool DrawPageParts(TQuickPDF& kit, int pages, int parts)
{
    TPdfDrawnParts drawn(gOutputRun.Handle, gOutputRun.Params, gOutputRun.PageWidthMm, gOutputRun.PageHeightMm, pages,
                         parts, kit, gOutputRun.Title);
    if (!drawn.Wait(KeepGoing))
        return false;
    kit.SelectDocument(gOutputRun.KitDocument);
    if (!drawn.GiveTo(kit)) {
        gOutputRun.PdfFailed = true;
        return false;
    }
    return true;
}

// The length of the laid-out sheet the renderer gives the page node, in pixels of the run's
// resolution: a page image covers the sheet the markup set, which may differ a little from
// the paper. `fallback` when the renderer gives none.
int SheetPixels(const char* side, int fallback)
{
    const std::uint32_t handle = gOutputRun.Handle;
    const std::uint32_t children = Folioviewer::Folioview_GetChildNodeCount(handle, 1);
    for (std::uint32_t i = 0; i < children; ++i) {
        const std::uint32_t node = Folioviewer::Folioview_GetChildNodes(handle, 1, i);
        if (Folioviewer::Folioview_GetNodeType(handle, node) != Folioview_NodePage)
            continue;
        const std::int32_t index = Folioviewer::Folioview_FindPropertyIndex(handle, node, side);
        char value[64] = {};
        if (index < 0 || !Folioviewer::Folioview_GetPropertyValue(handle, node, std::uint32_t(index), value, sizeof value))
            return fallback;
        // Hundredths of a millimetre.
        const int hundredths = QByteArray(value).trimmed().toInt();
        return hundredths > 0 ? int(std::lround(hundredths / 2540.0 * gOutputRun.Resolution)) : fallback;
    }
    return fallback;
}

// Image mode: every page is drawn as an image of the whole page on the worker threads and
// placed on its page in order; the run may be stopped at every page. False when stopped or
// when a page could not be drawn (PdfFailed then).
bool PlacePageImages(TQuickPDF& kit, int pages)
{
    TPdfPageImages images(gOutputRun.Handle, gOutputRun.Params, SheetPixels("width", gOutputRun.Width),
                          SheetPixels("height", gOutputRun.Height), pages, kit);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            if (!KeepGoing())
                return false;
            PreparePdfPage(kit, kit.NewPage());
        }
        void* prepared = nullptr;
        if (!images.Take(page, prepared, KeepGoing))
            return false;
        const int image = prepared ? kit.AddPreparedImage(prepared) : 0;
        if (image == 0) {
            gOutputRun.PdfFailed = true;
            return false;
        }
        kit.SelectImage(image);
        kit.SetMeasurementUnits(1);
        kit.DrawImage(0, gOutputRun.PageHeightMm, gOutputRun.PageWidthMm, gOutputRun.PageHeightMm);
    }
    return true;
}

// The save dialog; true with the chosen file in `target`.
bool AskForPdfPath(const QString& fileName, QString& target)
{
    Vcl::TFileChoice choice;
    choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
    choice.DefaultExt = QStringLiteral("pdf");
    choice.FileName = ProposedPdfFileName(fileName, gOutputRun.Title);
    if (!LastPdfChoice().isEmpty())
        choice.InitialDir = QFileInfo(LastPdfChoice()).absolutePath();
    choice.ShowHidden = true;
    choice.PathMustExist = true;
    if (!Vcl::DialogService().ChooseSaveFile(choice) || Trim(choice.FileName).isEmpty())
        return false;
    LastPdfChoice() = choice.FileName;
    target = choice.FileName;
    return true;
}

} // namespace

QString ProposedPdfFileName(const QString& fileName, const QString& title)
{
    // The extension is always appended: a caller proposes a name without it.
    QString name = Trim(fileName).isEmpty() ? title : fileName;
    if (Trim(fileName).isEmpty())
        for (QChar& c : name)
            if (c == u'/' || c == u'\\' || c == u':')
                c = u'_';
    return name + QStringLiteral(".pdf");
}

int PreviewDocument(Vcl::TStream& document, bool showProgress, TPrintPreviewWnd* window, bool precisePreview)
{
    OutputRunScope scope;
    if (!scope.Entered())
        return 2;
    if (!window)
        window = PrintPreviewWnd();
    // The preview is laid out on the printer's sheet: without a printer nothing happens, as
    // for printing, and the caller neither prints nor reports.
    Vcl::TPrinter* printer = Vcl::Printer();
    if (!printer->CanPrint())
        return 2;
    if (!StartRun(document, showProgress ? &TPreviewProgressWnd::SetForPreview : nullptr))
        return 2;
    gOutputRun.Window = window;
    window->SetPrecisePreview(precisePreview);
    const double dpiX = std::max(1, printer->DpiX());
    const double dpiY = std::max(1, printer->DpiY());
    const double ppi = Vcl::ScreenPixelsPerInch();
    const double resolution = precisePreview ? std::min(dpiX, 600.0) : ppi;
    // Each side by its own axis' resolution, so a printer with unequal ones gives no distortion.
    FOLIOVIEW& params = gOutputRun.Params;
    params.uResolution = std::uint32_t(resolution);
    params.uPhysicalWidth = std::uint32_t(std::floor(printer->PhysicalWidth() * resolution / dpiX));
    params.uPhysicalHeight = std::uint32_t(std::floor(printer->PhysicalHeight() * resolution / dpiY));
    window->SetPage(int(std::floor(printer->PhysicalWidth() * ppi / dpiX)),
                    int(std::floor(printer->PhysicalHeight() * ppi / dpiY)));
    window->SetRenderParams(&params);
    params.hDevice = nullptr;
    params.hCanvas = window->GetPageCanvas();
    params.bCountPages = 1;
    params.lpPageBreakProc = PreviewRunBreak;
    if (!Folioviewer::Folioview_Paginate(gOutputRun.Handle, &params) || !KeepGoing())
        return 2;
    PreviewProgressWnd()->hide();
    params.lpPageBreakProc = nullptr;
    window->SetRendObj(gOutputRun.Handle);
    window->SetTitle(gOutputRun.Title);
    return window->ShowModal() == Vcl::mrOk ? 1 : 2;
}

int PreviewDocument(QStringList& document, bool showProgress, TPrintPreviewWnd* window, bool precisePreview)
{
    Vcl::TMemoryStream stream(Folioviewscript::JoinMarkupLines(document));
    (window ? window : PrintPreviewWnd())->SetScript(&document);
    const int result = PreviewDocument(stream, showProgress, window, precisePreview);
    (window ? window : PrintPreviewWnd())->SetScript(nullptr);
    return result;
}

int PreviewDocument(const QByteArray& document, bool showProgress, TPrintPreviewWnd* window, bool precisePreview)
{
    QStringList lines{Folioviewscript::MarkupLine(document)};
    return PreviewDocument(lines, showProgress, window, precisePreview);
}

bool PrintDocument(Vcl::TStream& document, bool showProgress, int firstPage, int lastPage)
{
    OutputRunScope scope;
    if (!scope.Entered())
        return false;
    Vcl::TPrinter* printer = Vcl::Printer();
    if (!printer->CanPrint())
        return false;
    if (!StartRun(document, showProgress ? &TPreviewProgressWnd::SetForPrinting : nullptr))
        return false;
    printer->SetTitle(gOutputRun.Title);
    // A job the printer cannot begin raises its error, which passes to the caller once the
    // run has let go of what it made.
    printer->BeginDoc();
    // A job begun is ended, or aborted when the run does not go through.
    struct JobEnd {
        Vcl::TPrinter* Printer;
        bool Done = false;
        ~JobEnd()
        {
            if (Printer->Printing())
                Done ? Printer->EndDoc() : Printer->Abort();
        }
    } job{printer};
    FOLIOVIEW& params = gOutputRun.Params;
    params.hDevice = printer->Device() ? static_cast<QPaintDevice*>(printer->Device()) : nullptr;
    params.hCanvas = printer->Canvas();
    params.uResolution = std::uint32_t(std::max(1, printer->DpiX()));
    params.uPhysicalWidth = std::uint32_t(printer->PhysicalWidth());
    params.uPhysicalHeight = std::uint32_t(std::floor(double(printer->PhysicalHeight()) * printer->DpiX() /
                                                      std::max(1, printer->DpiY())));
    params.bCountPages = 1;
    // A pagination or a rendering that fails is a run that did not go through: true would
    // tell the caller the pages were printed.
    if (!Folioviewer::Folioview_Paginate(gOutputRun.Handle, &params) || !KeepGoing())
        return false;
    params.lpPageBreakProc = PrintRunBreak;
    params.uFirstPage = std::uint32_t(std::max(0, firstPage));
    params.uLastPage = std::uint32_t(std::max(0, lastPage));
    params.bCountPages = 0;
    const bool rendered = Folioviewer::Folioview_RenderRange(gOutputRun.Handle, &params);
    if (!rendered || !KeepGoing())
        return false;
    PreviewProgressWnd()->hide();
    job.Done = true;
    return true;
}

bool PrintDocument(const QStringList& document, bool showProgress, int firstPage, int lastPage)
{
    Vcl::TMemoryStream stream(Folioviewscript::JoinMarkupLines(document));
    return PrintDocument(stream, showProgress, firstPage, lastPage);
}

bool PrintDocument(const QByteArray& document, bool showProgress, int firstPage, int lastPage)
{
    return PrintDocument(QStringList{Folioviewscript::MarkupLine(document)}, showProgress, firstPage, lastPage);
}

bool SaveDocumentToPDF(Vcl::TStream& document, const QString& fileName, TPDFParams& pdf, bool showProgress)
{
    OutputRunScope scope;
    if (!scope.Entered())
        return false;
    TQuickPDF* kit = QuickPDF();
    if (!kit || pdf.Resolution == 0 || pdf.PageWidth == 0 || pdf.PageHeight == 0)
        return false;
    // The markup is read first, for the title the save dialog proposes; the progress window is
    // there from the start, so its "Anuluj" holds while the dialog is open too.
    if (!StartRun(document, showProgress ? &TPreviewProgressWnd::SetForPDF : nullptr))
        return false;
    QString target = fileName;
    if (pdf.AskForPath) {
        if (!AskForPdfPath(fileName, target))
            return false;
        pdf.UsersPath = target;
    }
    if (Trim(target).isEmpty() || !KeepGoing())
        return false;

    const double r = pdf.Resolution;
    const bool landscape = pdf.Orientation == Vcl::poLandscape;
    const double wMm = landscape ? pdf.PageHeight : pdf.PageWidth;
    const double hMm = landscape ? pdf.PageWidth : pdf.PageHeight;
    gOutputRun.Resolution = r;
    gOutputRun.Width = int(std::floor(wMm * r / 25.4));
    gOutputRun.Height = int(std::floor(hMm * r / 25.4));
    gOutputRun.PageWidthMm = wMm;
    gOutputRun.PageHeightMm = hMm;

    // One document takes every page, written into the target as the pages are made: in image
    // mode each page one image of the whole page, in drawing mode the page's drawing. Until
    // it is saved the target is untouched.
    gOutputRun.KitDocument = kit->NewDocumentToFile(target);
    if (!gOutputRun.KitDocument)
        return false;
    kit->SelectDocument(gOutputRun.KitDocument);
    kit->SetInformation(2, gOutputRun.Title);
    PreparePdfPage(*kit, 1);
    FOLIOVIEW& params = gOutputRun.Params;
    params.hCanvas = nullptr;
    params.hDevice = nullptr;
    params.uPhysicalWidth = std::uint32_t(gOutputRun.Width);
    params.uPhysicalHeight = std::uint32_t(gOutputRun.Height);
    params.uResolution = std::uint32_t(r);
    params.bCountPages = 0;
    params.lpPageBreakProc = nullptr;
    if (!Folioviewer::Folioview_Paginate(gOutputRun.Handle, &params) || !KeepGoing())
        return false;
    bool rendered = false;
    const int pages = int(Folioviewer::Folioview_GetPageCount(gOutputRun.Handle));
    if (pdf.AsGraphics) {
        rendered = PlacePageImages(*kit, pages);
    } else if (const int parts = TPdfDrawnParts::Parts(pages); parts > 1) {
        rendered = DrawPageParts(*kit, pages, parts);
    } else {
        params.hCanvas = kit->GetPageCanvas(r);
        if (!params.hCanvas)
            return false;
        params.lpPageBreakProc = PdfRunBreak;
        rendered = Folioviewer::Folioview_Render(gOutputRun.Handle, &params);
    }
    if (!KeepGoing() || !rendered || gOutputRun.PdfFailed)
        return false;
    // A file that could not be written is a failure: true would have the caller sign, open or
    // send a file that is not there.
    kit->SelectDocument(gOutputRun.KitDocument);
    if (kit->SaveToFile(target) == 0)
        return false;
    PreviewProgressWnd()->hide();
    return true;
}

bool SaveDocumentToPDF(const QStringList& document, const QString& fileName, TPDFParams& params, bool showProgress)
{
    Vcl::TMemoryStream stream(Folioviewscript::JoinMarkupLines(document));
    return SaveDocumentToPDF(stream, fileName, params, showProgress);
}

bool SaveDocumentToPDF(const QByteArray& document, const QString& fileName, TPDFParams& params, bool showProgress)
{
    return SaveDocumentToPDF(QStringList{Folioviewscript::MarkupLine(document)}, fileName, params, showProgress);
}

void InitPDFParams(TPDFParams& params)
{
    params.Orientation = Vcl::poPortrait;
    params.PageWidth = 210;
    params.PageHeight = 297;
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}

void InitPDFParamsFromPrinter(TPDFParams& params)
{
    const bool landscape = Vcl::Printer()->Orientation() == Vcl::poLandscape;
    params.Orientation = landscape ? Vcl::poLandscape : Vcl::poPortrait;
    double width = 0, height = 0;
    Folioviewscript::GetPrintablePageDimensionsMm(width, height);
    params.PageWidth = std::uint32_t(std::floor(landscape ? height : width));
    params.PageHeight = std::uint32_t(std::floor(landscape ? width : height));
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}
