#pragma once
// The application's printer object: one per process, shared by every printout. Its sheet is
// measured by the print scripts when they lay out a document, so its orientation persists
// from one printout to the next. Behind it stands the system's default printer (QPrinter on
// CUPS); when CUPS offers none it is a virtual A4 sheet at 600 dpi, which can be measured but
// not printed on, so a page is never 0 x 0.
#include "platform/os/exception.h"
#include "platform/vcl/vclexport.h"

#include <QList>
#include <QPicture>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace Vcl {

enum TPrinterOrientation { poPortrait, poLandscape };

// A printing operation out of turn (begin while printing, a new page while not) or a printer
// that cannot start a job.
class VCL_EXPORT EPrinter : public Exception {
public:
    using Exception::Exception;
    ~EPrinter() override;
};

// A sheet measured in the portrait orientation: device pixels and dots per inch per axis.
struct TPrinterSheet {
    int Width = 0;
    int Height = 0;
    int DpiX = 0;
    int DpiY = 0;
};

class VCL_EXPORT TPrinter {
public:
    // The system's default printer, or the virtual A4 sheet when CUPS offers no printer.
    TPrinter();
    // A printer without a device, of the given sheet. With `recordsPages` its pages are drawn
    // into pictures that RecordedPages() keeps (the tests' printer); without, BeginDoc fails
    // as on a system with no printer installed.
    explicit TPrinter(const TPrinterSheet& portraitSheet, bool recordsPages = true);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The virtual printer's sheet: A4 at 600 dpi.
    static TPrinterSheet VirtualA4Sheet();

    // A system printer answers what its device holds, so a choice made in the printer set-up
    // dialog counts.
    TPrinterOrientation Orientation() const;
    // Raises EPrinter while a job runs.
    void SetOrientation(TPrinterOrientation orientation);
    // The job's name in the print queue.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }

    // The whole physical sheet, unprintable edges included, in the current orientation.
    int PhysicalWidth() const;
    int PhysicalHeight() const;
    int DpiX() const;
    int DpiY() const;

    // False for the virtual printer that stands in when no printer is installed.
    bool CanPrint() const;
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    // The page being drawn, from 1; 0 outside a job.
    int PageNumber() const { return FPageNumber; }

    // Starts a job on its first page; raises EPrinter while another runs or when the printer
    // cannot start one.
    void BeginDoc();
    // Both raise EPrinter outside a job.
    void NewPage();
    void EndDoc();
    // Drops the job; nothing happens outside one.
    void Abort();
    // The painter of the current page; null outside a job.
    QPainter* Canvas() { return FCanvas.get(); }

    // The system printer behind the object (for the printer set-up dialog); null for a printer
    // without a device.
    QPrinter* Device() { return FDevice.get(); }
    // The pages of the last job of a recording printer.
    const QList<QPicture>& RecordedPages() const { return FRecordedPages; }

private:
    void RequirePrinting(bool printing) const;
    void FinishRecordedPage();

    std::unique_ptr<QPrinter> FDevice;
    TPrinterSheet FSheet;
    bool FRecordsPages = false;
    TPrinterOrientation FOrientation = poPortrait;
    QString FTitle;
    bool FPrinting = false;
    bool FAborted = false;
    int FPageNumber = 0;
    std::unique_ptr<QPainter> FCanvas;
    QPicture FCurrentPage;
    QList<QPicture> FRecordedPages;
};

// The process's printer, created on first use.
VCL_EXPORT TPrinter* Printer();
// Puts another printer in its place (tests install a sheet of their own) and hands back the
// one it replaces, which may be null when none was made yet.
VCL_EXPORT std::unique_ptr<TPrinter> SetPrinter(std::unique_ptr<TPrinter> printer);

} // namespace Vcl
