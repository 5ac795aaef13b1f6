/*
 * Shows the print dialog of a list, in which printing and previewing both close with OK and leave
 * their choice in the inherited FAction. The printer and format buttons work while the dialog
 * stays open. A changed report format goes from the shared format dialog into the program-wide
 * settings and is then announced to the listeners.
 */
#include "printing/export/printreportwnd.h"

#include "gui/framework/printingservices.h"
#include "gui/framework/reportformat.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "printing/export/printreportformatwnd.h"

VCL_DEFINE_CLASS(TPrintReportWnd, TExportReportBaseWnd::StaticClass())

TPrintReportWnd::TPrintReportWnd(TPrintReportFormatWnd* formatWnd, Vcl::TComponent* owner, QWidget* parent)
    : TExportReportBaseWnd(owner, parent), FFormatWnd(formatWnd)
{
    MakeSinglePageForm(QStringLiteral("Drukuj zestawienie"), false, 46);
    const int top = BClose->y();
    BPrint = MakeButton(ButtonsPanel, "BPrint", QStringLiteral("Drukuj"), BClose->x() - 97, top);
    // Placed from BPrint, which must exist first: the row runs leftwards from BClose in steps of
    // 97.
    BPreview = MakeButton(ButtonsPanel, "BPreview", QStringLiteral("Podgląd..."), BPrint->x() - 97, top);
    BPrinter = MakeButton(ButtonsPanel, "BPrinter", QStringLiteral("Drukarka..."), 8, top);
    BFormat = MakeButton(ButtonsPanel, "BFormat", QStringLiteral("Format..."), 105, top);
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BFormat, &QPushButton::clicked, this, [this] { BFormatClick(); });
    UpdateButtons();
}

void TPrintReportWnd::UpdateButtons()
{
    // A preview needs a column here, unlike in the PDF dialog.
    const bool columns = GetCheckedCount() > 0;
    BPrint->setEnabled(columns);
    BPreview->setEnabled(columns);
    BPrinter->setEnabled(true);
    BFormat->setEnabled(true);
}

void TPrintReportWnd::ReportFormatToDialog()
{
    FFormatWnd->SetReportFormat(Objectlistbaseform::GetReportFormat());
}

void TPrintReportWnd::ReportFormatFromDialog()
{
    Objectlistbaseform::SetReportFormat(FFormatWnd->GetReportFormat());
}

void TPrintReportWnd::BPrintClick()
{
    // Cancelling does not reset FAction, so it has meaning after OK alone.
    FAction = 1;
    SetModalResult(Vcl::mrOk);
}

void TPrintReportWnd::BPreviewClick()
{
    FAction = 2;
    SetModalResult(Vcl::mrOk);
}

void TPrintReportWnd::BPrinterClick()
{
    // Without printing services the pointer is null and the click ends here.
    if (TPrintingServices* services = PrintingServicesOrTell())
        services->PrinterSetup(this);
}

void TPrintReportWnd::BFormatClick()
{
    ReportFormatToDialog();
    if (FFormatWnd->ShowModal() != Vcl::mrOk)
        return;
    ReportFormatFromDialog();
    Objectlistbaseform::ReportFormatChanged(this);
}
