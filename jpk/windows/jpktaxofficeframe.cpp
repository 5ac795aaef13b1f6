#include "jpk/windows/jpktaxofficeframe.h"

VCL_DEFINE_CLASS(TJpkTaxOfficeFrame, TXsdEnumarationComboFrame::StaticClass())

TJpkTaxOfficeFrame::TJpkTaxOfficeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TXsdEnumarationComboFrame(owner, parent)
{
    SetName(QStringLiteral("JpkTaxOfficeFrame"));
    XsdValue = &FOfficesSource;
    ShowCode = true;
    ShowDescription = true;
    SetDropDownCount(36);
}
