#include "printing/output/printoutput.h"

#include "foundation/strutils.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"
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
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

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
    // A PDF run. Image mode: the kit document that takes the page images, and the one page
    // bitmap the renderer draws on. Drawing mode: the pages go through the kit's canvas into
    // temporary one-page files of kPdfRunFileList.
    bool PdfRun = false;
    bool AsGraphics = false;
    int KitDocument = 0;
    int Width = 0;
    int Height = 0;
    double PageWidthMm = 0;
    double PageHeightMm = 0;
    double Resolution = 0;
    QByteArray PageSaveDir;
    // The page bitmap's pixels: every fresh bitmap of the run takes the block of the one
    // before, which the system need not hand out and map anew, page after page.
    std::unique_ptr<uchar[]> PageBitmapPixels;
    std::unique_ptr<QImage> PageBitmap;
    std::unique_ptr<QPainter> PageBitmapCanvas;
    bool PdfFailed = false;
};

OutputRunState gOutputRun;

// The save dialog of the runs, made on first use and kept until the program ends: it opens in the
// folder of the file chosen in it last, on the file type the user left shown then.
struct TPdfSaveDialog {
    QString Chosen;
    int FilterIndex = 1;
};

TPdfSaveDialog& PdfSaveDialog()
{
    static TPdfSaveDialog dialog;
    return dialog;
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
        if (gOutputRun.PdfRun)
            DeletePdfRunFiles();
        if (gOutputRun.Handle && Folioviewer::Folioview_FreeObject)
            Folioviewer::Folioview_FreeObject(gOutputRun.Handle);
        gOutputRun.PageBitmapCanvas.reset();
        gOutputRun.PageBitmap.reset();
        gOutputRun.PageBitmapPixels.reset();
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
    // Image mode: the renderer's saved page files; drawing mode: the files of the run's list,
    // which is cleared. Only entries of the kit's private folder go, one by one (a link is
    // unlinked, never followed), never recursively; a failure is ignored.
    static void DeletePdfRunFiles()
    {
        TQuickPDF* kit = QuickPDF();
        if (!kit)
            return;
        if (gOutputRun.AsGraphics) {
            const std::uint32_t count =
                gOutputRun.Handle ? Folioviewer::Folioview_GetSavedPagesFileCount(gOutputRun.Handle) : 0;
            char file[4096];
            for (std::uint32_t i = 0; i < count; ++i)
                if (Folioviewer::Folioview_GetSavedPagesFiles(gOutputRun.Handle, i, file, sizeof file))
                    kit->DeleteTempFile(QString::fromUtf8(file).trimmed());
        } else {
            const QString list = QString::fromLatin1(kPdfRunFileList);
            for (int i = 1; i <= kit->FileListCount(list); ++i)
                kit->DeleteTempFile(kit->FileListItem(list, i));
            kit->ClearFileList(list);
        }
    }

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

// Makes the selected kit page the run's paper.
void PreparePdfPage(TQuickPDF& kit, int page)
{
    kit.SelectPage(page);
    kit.SetMeasurementUnits(1);
    kit.SetPageDimensions(gOutputRun.PageWidthMm, gOutputRun.PageHeightMm);
}

// Image mode: a fresh W x H page bitmap in place of the one before (one exists at a time); its
// canvas.
QPainter* NewPageBitmap()
{
    gOutputRun.PageBitmapCanvas.reset();
    gOutputRun.PageBitmap.reset();
    const qsizetype rowBytes = qsizetype(gOutputRun.Width) * 4;
    if (gOutputRun.Width <= 0 || gOutputRun.Height <= 0 || rowBytes > std::numeric_limits<int>::max())
        return nullptr;
    if (!gOutputRun.PageBitmapPixels) {
        gOutputRun.PageBitmapPixels.reset(new (std::nothrow) uchar[std::size_t(rowBytes) * std::size_t(gOutputRun.Height)]);
        if (!gOutputRun.PageBitmapPixels)
            return nullptr;
    }
    gOutputRun.PageBitmap = std::make_unique<QImage>(gOutputRun.PageBitmapPixels.get(), gOutputRun.Width,
                                                     gOutputRun.Height, rowBytes, QImage::Format_RGB32);
    if (gOutputRun.PageBitmap->isNull())
        return nullptr;
    gOutputRun.PageBitmap->fill(Qt::white);
    gOutputRun.PageBitmapCanvas = std::make_unique<QPainter>(gOutputRun.PageBitmap.get());
    return gOutputRun.PageBitmapCanvas.get();
}

// Image mode: the newest page file the renderer saved fills the last page of the run's
// document.
void PlacePageImage(TQuickPDF& kit)
{
    const std::uint32_t count = Folioviewer::Folioview_GetSavedPagesFileCount(gOutputRun.Handle);
    if (count == 0)
        return;
    char file[4096];
    if (!Folioviewer::Folioview_GetSavedPagesFiles(gOutputRun.Handle, count - 1, file, sizeof file))
        return;
    kit.SelectDocument(gOutputRun.KitDocument);
    kit.SelectPage(kit.PageCount());
    const int image = kit.AddImageFromFile(QString::fromUtf8(file).trimmed(), 0);
    // A page whose image the kit cannot take would be saved blank and the run told a success:
    // the run fails instead.
    if (image == 0) {
        gOutputRun.PdfFailed = true;
        return;
    }
    kit.SelectImage(image);
    kit.SetMeasurementUnits(1);
    kit.DrawImage(0, gOutputRun.PageHeightMm, gOutputRun.PageWidthMm, gOutputRun.PageHeightMm);
}

// Drawing mode: the drawing on the canvas becomes a temporary one-page PDF of the run's list.
bool ClosePageAsTempPdf(TQuickPDF& kit)
{
    const QString file = kit.GetTempFile(QStringLiteral("PDF"));
    if (file.isEmpty())
        return false;
    if (kit.LoadFromCanvasDC(gOutputRun.Resolution, 0) == 0) {
        // Not listed yet: the end of the run would leave it behind.
        kit.DeleteTempFile(file);
        return false;
    }
    const int id = kit.GetDocumentID(kit.DocumentCount());
    kit.SelectDocument(id);
    kit.SetInformation(2, gOutputRun.Title);
    const bool saved = kit.SaveToFile(file) != 0;
    kit.RemoveDocument(id);
    kit.AddToFileList(QString::fromLatin1(kPdfRunFileList), file);
    return saved;
}

// The page break of a PDF run: the page made goes to the kit, and the next one's canvas comes.
bool PdfRunBreak(PAGEBREAKPARAMS* params)
{
    if (!KeepGoing())
        return false;
    TQuickPDF& kit = *QuickPDF();
    if (gOutputRun.AsGraphics) {
        PlacePageImage(kit);
        kit.SelectDocument(gOutputRun.KitDocument);
        PreparePdfPage(kit, kit.NewPage());
        params->hCanvas = NewPageBitmap();
    } else {
        // A page that could not be closed would be missing from a file told written.
        if (!ClosePageAsTempPdf(kit))
            gOutputRun.PdfFailed = true;
        params->hCanvas = kit.GetCanvasDC(gOutputRun.Width, gOutputRun.Height);
    }
    if (!params->hCanvas)
        gOutputRun.PdfFailed = true;
    return !gOutputRun.PdfFailed;
}

// The save dialog; true with the chosen file in `target`.
bool AskForPdfPath(const QString& fileName, QString& target)
{
    TPdfSaveDialog& dialog = PdfSaveDialog();
    Vcl::TFileChoice choice;
    choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
    choice.FilterIndex = dialog.FilterIndex;
    choice.DefaultExt = QStringLiteral("pdf");
    choice.FileName = ProposedPdfFileName(fileName, gOutputRun.Title);
    if (!dialog.Chosen.isEmpty())
        choice.InitialDir = QFileInfo(dialog.Chosen).absolutePath();
    choice.ShowHidden = true;
    choice.PathMustExist = true;
    if (!Vcl::DialogService().ChooseSaveFile(choice) || Trim(choice.FileName).isEmpty())
        return false;
    dialog.Chosen = choice.FileName;
    dialog.FilterIndex = choice.FilterIndex;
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
    // A job begun is ended, also when an error passes through; only a stop asked for in the
    // progress window aborts it.
    struct JobEnd {
        Vcl::TPrinter* Printer;
        bool Stopped = false;
        ~JobEnd()
        {
            if (Printer->Printing())
                Stopped ? Printer->Abort() : Printer->EndDoc();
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
    const bool paginated = Folioviewer::Folioview_Paginate(gOutputRun.Handle, &params);
    if (!KeepGoing()) {
        job.Stopped = true;
        return false;
    }
    if (!paginated)
        return false;
    params.lpPageBreakProc = PrintRunBreak;
    params.uFirstPage = std::uint32_t(std::max(0, firstPage));
    params.uLastPage = std::uint32_t(std::max(0, lastPage));
    params.bCountPages = 0;
    const bool rendered = Folioviewer::Folioview_RenderRange(gOutputRun.Handle, &params);
    if (!KeepGoing()) {
        job.Stopped = true;
        return false;
    }
    PreviewProgressWnd()->hide();
    return rendered;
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

    const QString tempDir = kit->GetTempPath();
    if (tempDir.isEmpty())
        return false;
    gOutputRun.PdfRun = true;
    gOutputRun.AsGraphics = pdf.AsGraphics;
    gOutputRun.PageSaveDir = tempDir.toUtf8();
    FOLIOVIEW& params = gOutputRun.Params;
    params.bSavePagesToFiles = pdf.AsGraphics ? 1 : 0;
    params.bPageFileFormat = 2;
    params.lpPageSaveDir = gOutputRun.PageSaveDir.constData();

    const double r = pdf.Resolution;
    const bool landscape = pdf.Orientation == Vcl::poLandscape;
    const double wMm = landscape ? pdf.PageHeight : pdf.PageWidth;
    const double hMm = landscape ? pdf.PageWidth : pdf.PageHeight;
    gOutputRun.Resolution = r;
    gOutputRun.Width = int(std::floor(wMm * r / 25.4));
    gOutputRun.Height = int(std::floor(hMm * r / 25.4));
    gOutputRun.PageWidthMm = wMm;
    gOutputRun.PageHeightMm = hMm;

    if (pdf.AsGraphics) {
        kit->NewDocument();
        gOutputRun.KitDocument = kit->GetDocumentID(kit->DocumentCount());
        kit->SelectDocument(gOutputRun.KitDocument);
        PreparePdfPage(*kit, 1);
        params.hCanvas = NewPageBitmap();
    } else {
        params.hCanvas = kit->GetCanvasDC(gOutputRun.Width, gOutputRun.Height);
    }
    if (!params.hCanvas)
        return false;
    params.hDevice = nullptr;
    params.uPhysicalWidth = std::uint32_t(gOutputRun.Width);
    params.uPhysicalHeight = std::uint32_t(gOutputRun.Height);
    params.uResolution = std::uint32_t(r);
    params.bCountPages = 0;
    params.lpPageBreakProc = nullptr;
    if (!Folioviewer::Folioview_Paginate(gOutputRun.Handle, &params) || !KeepGoing())
        return false;
    params.lpPageBreakProc = PdfRunBreak;
    if (pdf.AsGraphics)
        params.hCanvas = NewPageBitmap();
    const bool rendered = Folioviewer::Folioview_Render(gOutputRun.Handle, &params);
    if (!KeepGoing() || !rendered || gOutputRun.PdfFailed)
        return false;

    // A file that could not be written is a failure: true would have the caller sign, open or
    // send a file that is not there.
    bool saved = false;
    if (pdf.AsGraphics) {
        PlacePageImage(*kit);
        kit->SelectDocument(gOutputRun.KitDocument);
        kit->SetInformation(2, gOutputRun.Title);
        saved = !gOutputRun.PdfFailed && kit->SaveToFile(target) != 0;
    } else if (kit->FileListCount(QString::fromLatin1(kPdfRunFileList)) == 0) {
        // A one-page document is saved directly.
        if (kit->LoadFromCanvasDC(r, 0) != 0) {
            const int id = kit->GetDocumentID(kit->DocumentCount());
            kit->SelectDocument(id);
            kit->SetInformation(2, gOutputRun.Title);
            saved = kit->SaveToFile(target) != 0;
            kit->RemoveDocument(id);
        }
    } else {
        saved = ClosePageAsTempPdf(*kit) && kit->MergeFileListFast(QString::fromLatin1(kPdfRunFileList), target) != 0;
    }
    if (!saved)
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
