/*
 * Keeps the preview page at the size of the PDF paper: SetPageSizeMm stores it in pixels, and
 * SetPage passes that to the base whatever size the preview run gives, so the paper must be set
 * before the run.
 */
#include "printing/output/pdfpreviewwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TPdfPreviewWnd, TPrintPreviewWnd::StaticClass())

TPdfPreviewWnd::TPdfPreviewWnd(Vcl::TComponent* owner, QWidget* parent) : TPrintPreviewWnd(owner, parent)
{
    BPrint->SetCaption(QStringLiteral("Zapisz"));
    BPrinter->hide();
    BPrinter->move(135, BPrinter->y());
    BClose->move(892, BClose->y());
}

void TPdfPreviewWnd::SetPageSizeMm(std::uint32_t width, std::uint32_t height)
{
    const double ppi = Vcl::ScreenPixelsPerInch();
    // At 96 pixels an inch, 210 mm gives 793.7, cut to 793.
    FPageWidth = int(ppi * width / 25.4);
    FPageHeight = int(ppi * height / 25.4);
}

void TPdfPreviewWnd::SetPage(int, int)
{
    TPrintPreviewWnd::SetPage(FPageWidth, FPageHeight);
}

TPdfPreviewWnd* PdfPreviewWnd()
{
    return WindowMadeOnce<TPdfPreviewWnd>();
}
