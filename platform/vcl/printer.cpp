/*
 * Runs print jobs either on a system printer or on a bare sheet size; whether FDevice is set
 * decides which, for measuring and drawing alike. BeginDoc opens a painter, NewPage moves it on,
 * and EndDoc or Abort closes it, with FPrinting guarding that order. Without a device the pages
 * are drawn into FCurrentPage and gathered in FRecordedPages. One shared printer is made on demand
 * and can be swapped.
 */
#include "platform/vcl/printer.h"

#include "platform/vcl/vcl.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace Vcl {

EPrinter::~EPrinter() = default;

namespace {

std::unique_ptr<TPrinter>& PrinterSlot()
{
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

// CUPS may list printers without naming a default one; any printer is better than none.
bool SystemHasPrinter()
{
    return !QPrinterInfo::defaultPrinterName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

TPrinter::TPrinter()
{
    if (!SystemHasPrinter()) {
        FSheet = VirtualA4Sheet();
        return;
    }
    FDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        FDevice->setPrinterName(QPrinterInfo::availablePrinterNames().constFirst());
    FDevice->setFullPage(false);
    FDevice->setPageOrientation(QPageLayout::Portrait);
    // QPrinter can fall back to PDF output when it finds no usable printer, so being valid is not
    // enough: the format must be native too.
    if (!FDevice->isValid() || FDevice->outputFormat() != QPrinter::NativeFormat) {
        FDevice.reset();
        FSheet = VirtualA4Sheet();
    }
}

TPrinter::TPrinter(const TPrinterSheet& portraitSheet, bool recordsPages)
    : FSheet(portraitSheet)
    , FRecordsPages(recordsPages)
{
}

TPrinter::~TPrinter()
{
    // A job left open is dropped, not sent half-drawn.
    Abort();
}

TPrinterSheet TPrinter::VirtualA4Sheet()
{
    // Rounded to the nearest pixel, so the sheet measures its full 210 x 297 mm.
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // 210 mm comes to 4960.6 and so 4961 pixels, 297 mm to 7015.7 and so 7016.
    return TPrinterSheet{qRound(mm.width() / 25.4 * 600), qRound(mm.height() / 25.4 * 600), 600, 600};
}

TPrinterOrientation TPrinter::Orientation() const
{
    if (FDevice)
        return FDevice->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
    return FOrientation;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    RequirePrinting(false);
    FOrientation = orientation;
    if (FDevice)
        FDevice->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TPrinter::PhysicalWidth() const
{
    if (FDevice)
        return FDevice->pageLayout().fullRectPixels(FDevice->resolution()).width();
    // FSheet stays in portrait, so landscape swaps its sides: 4961 x 7016 then measures 7016 wide.
    return FOrientation == poLandscape ? FSheet.Height : FSheet.Width;
}

int TPrinter::PhysicalHeight() const
{
    if (FDevice)
        return FDevice->pageLayout().fullRectPixels(FDevice->resolution()).height();
    return FOrientation == poLandscape ? FSheet.Width : FSheet.Height;
}

int TPrinter::DpiX() const
{
    if (FDevice)
        return FDevice->resolution();
    // The resolutions turn with the sheet: 600 x 300 dpi in portrait reads 300 across in
    // landscape.
    return FOrientation == poLandscape ? FSheet.DpiY : FSheet.DpiX;
}

int TPrinter::DpiY() const
{
    if (FDevice)
        return FDevice->resolution();
    return FOrientation == poLandscape ? FSheet.DpiX : FSheet.DpiY;
}

bool TPrinter::CanPrint() const
{
    return FDevice || FRecordsPages;
}

// The argument is the state the caller needs; the other state throws.
void TPrinter::RequirePrinting(bool printing) const
{
    if (FPrinting && !printing)
        throw EPrinter(QStringLiteral("Printing in progress"));
    if (!FPrinting && printing)
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
}

void TPrinter::BeginDoc()
{
    RequirePrinting(false);
    if (!CanPrint())
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    FAborted = false;
    FRecordedPages.clear();
    // Held locally until begin succeeds, so a throw leaves FCanvas null and FPrinting false.
    auto canvas = std::make_unique<QPainter>();
    if (FDevice) {
        FDevice->setDocName(FTitle);
        if (!canvas->begin(FDevice.get()))
            throw EPrinter(QStringLiteral("Printer selected is not valid"));
    } else {
        FCurrentPage = QPicture();
        canvas->begin(&FCurrentPage);
    }
    FCanvas = std::move(canvas);
    FPrinting = true;
    FPageNumber = 1;
}

void TPrinter::FinishRecordedPage()
{
    // The painter must end before the picture is copied, as that completes the recording; the
    // painter itself is kept for the next page.
    FCanvas->end();
    FRecordedPages.append(FCurrentPage);
    FCurrentPage = QPicture();
}

void TPrinter::NewPage()
{
    RequirePrinting(true);
    if (FDevice) {
        // The painter stays active on the device across the page break.
        FDevice->newPage();
    } else {
        FinishRecordedPage();
        FCanvas->begin(&FCurrentPage);
    }
    ++FPageNumber;
}

void TPrinter::EndDoc()
{
    RequirePrinting(true);
    if (FDevice)
        FCanvas->end();
    else
        FinishRecordedPage();
    FCanvas.reset();
    FPrinting = false;
    FPageNumber = 0;
}

void TPrinter::Abort()
{
    // The destructor calls this whatever the state, so being outside a job is no error here.
    if (!FPrinting)
        return;
    // Comes before the painter's end, which would otherwise complete the job and let it print.
    if (FDevice)
        FDevice->abort();
    FCanvas->end();
    FCanvas.reset();
    FCurrentPage = QPicture();
    FRecordedPages.clear();
    FPrinting = false;
    FAborted = true;
    FPageNumber = 0;
}

TPrinter* Printer()
{
    auto& printer = PrinterSlot();
    if (!printer) {
        // A QPrinter needs the application object, so that is made first.
        EnsureApplication();
        printer = std::make_unique<TPrinter>();
        // The system printer's plugin goes away with the application object: so does the printer.
        qAddPostRoutine([] { PrinterSlot().reset(); });
    }
    return printer.get();
}

std::unique_ptr<TPrinter> SetPrinter(std::unique_ptr<TPrinter> printer)
{
    // The caller now owns the former printer, and earlier pointers from Printer() refer to that
    // one. Passing null empties the slot, and the next Printer() call makes a new one.
    std::swap(PrinterSlot(), printer);
    return printer;
}

} // namespace Vcl
