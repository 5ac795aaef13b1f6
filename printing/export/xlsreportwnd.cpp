#include "printing/export/xlsreportwnd.h"

#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TXlsReportWnd, TExportReportBaseWnd::StaticClass())

TXlsReportWnd::TXlsReportWnd(Vcl::TComponent* owner, QWidget* parent) : TExportReportBaseWnd(owner, parent)
{
    MakeSinglePageForm(QStringLiteral("Zapisz zestawienie jako arkusz Excela"), true, 126);
    GBTitle->SetCaption(QStringLiteral("Tytuł arkusza:"));
    LRemarks = new Vcl::TLabel(this, ButtonsPanel);
    LRemarks->SetName(QStringLiteral("LRemarks"));
    LRemarks->SetCaption(QStringLiteral("*) To narzędzie zapisuje arkusze w formacie Excel 2003 XML. Zapisane pliki "
                                        "powinny mieć rozszerzenie .xls lub .xml."));
    LRemarks->setWordWrap(true);
    LRemarks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LRemarks->setGeometry(8, 84, 280, 40);
    UpdateButtons();
}

void TXlsReportWnd::DoShow()
{
    LRemarks->AdjustBounds();
    const int bottom = LRemarks->y() + LRemarks->height() + 2;
    if (ButtonsPanel->height() < bottom)
        ButtonsPanel->resize(ButtonsPanel->width(), bottom);
    TExportReportBaseWnd::DoShow();
}

void TXlsReportWnd::UpdateButtons()
{
    BSave->setEnabled(CanSave());
}
