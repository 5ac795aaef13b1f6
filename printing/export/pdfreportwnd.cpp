/*
 * Shows the save dialog of a PDF list and moves report settings between the program-wide store and
 * two shared sub-dialogs. Saving and previewing both close with OK, and FPreview tells which of
 * them it was. The format and page buttons leave the dialog open: each copies the stored settings
 * into its sub-dialog, shows it, and after OK copies them back and then notifies the listeners.
 */
#include "printing/export/pdfreportwnd.h"

#include "gui/framework/reportformat.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "printing/export/pdfexportparamswnd.h"
#include "printing/export/printreportformatwnd.h"

VCL_DEFINE_CLASS(TPdfReportWnd, TExportReportBaseWnd::StaticClass())

TPdfReportWnd::TPdfReportWnd(TPrintReportFormatWnd* formatWnd, TPdfExportParamsWnd* paramsWnd,
                             Vcl::TComponent* owner, QWidget* parent)
    : TExportReportBaseWnd(owner, parent), FFormatWnd(formatWnd), FParamsWnd(paramsWnd)
{
    MakeSinglePageForm(QStringLiteral("Zapisz zestawienie jako PDF"), true, 126);
    const int top = BSave->y();
    BPreview = MakeButton(ButtonsPanel, "BPreview", QStringLiteral("Podgląd..."), BSave->x() - 97, top);
    BParams = MakeButton(ButtonsPanel, "BParams", QStringLiteral("Parametry..."), 8, top);
    BFormat = MakeButton(ButtonsPanel, "BFormat", QStringLiteral("Format..."), 105, top);
    // "Zapisz" of the base closes with OK; here it also says that no preview was asked for.
    disconnect(BSave, nullptr, this, nullptr);
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BParams, &QPushButton::clicked, this, [this] { BParamsClick(); });
    connect(BFormat, &QPushButton::clicked, this, [this] { BFormatClick(); });
    // Runs last because the override touches the three buttons made above; within the constructor
    // the call reaches this class's version.
    UpdateButtons();
}

void TPdfReportWnd::UpdateButtons()
{
    BSave->setEnabled(CanSave());
    BPreview->setEnabled(true);
    BParams->setEnabled(true);
    BFormat->setEnabled(true);
}

void TPdfReportWnd::ReportFormatToDialog()
{
    FFormatWnd->SetReportFormat(Objectlistbaseform::GetReportFormat());
}

void TPdfReportWnd::ReportFormatFromDialog()
{
    Objectlistbaseform::SetReportFormat(FFormatWnd->GetReportFormat());
}

void TPdfReportWnd::PdfParamsToDialog()
{
    const TPdfPageSettings page = Objectlistbaseform::GetPdfPage();
    FParamsWnd->FLandscape = page.Landscape;
    FParamsWnd->FResolution = page.Resolution;
    FParamsWnd->FPaperWidth = page.PaperWidth;
    FParamsWnd->FPaperHeight = page.PaperHeight;
}

void TPdfReportWnd::PdfParamsFromDialog()
{
    // The braces fill TPdfPageSettings by position: landscape, width, height, resolution.
    // Exchanged width and height would compile unnoticed.
    Objectlistbaseform::SetPdfPage({FParamsWnd->FLandscape, FParamsWnd->FPaperWidth, FParamsWnd->FPaperHeight,
                                    FParamsWnd->FResolution});
}

void TPdfReportWnd::BSaveClick()
{
    // Cleared on each save because the same window can be shown again after a preview.
    FPreview = false;
    SetModalResult(Vcl::mrOk);
}

void TPdfReportWnd::BPreviewClick()
{
    FPreview = true;
    SetModalResult(Vcl::mrOk);
}

void TPdfReportWnd::BFormatClick()
{
    ReportFormatToDialog();
    if (FFormatWnd->ShowModal() != Vcl::mrOk)
        return;
    ReportFormatFromDialog();
    Objectlistbaseform::ReportFormatChanged(this);
}

void TPdfReportWnd::BParamsClick()
{
    PdfParamsToDialog();
    if (FParamsWnd->ShowModal() != Vcl::mrOk)
        return;
    // Stored before the notification, so a listener that reads the settings gets the new page.
    PdfParamsFromDialog();
    Objectlistbaseform::PdfParamsChanged(this);
}
