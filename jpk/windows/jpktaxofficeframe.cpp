#include "jpk/windows/jpktaxofficeframe.h"

#include "platform/vcl/stdctrls.h"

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

void TJpkTaxOfficeFrame::SetValue(const TMultiVar& value)
{
    // The code remembered from the last run may name no office here; the office chosen
    // before must not stay as if it were that one.
    CBDictionary->SetItemIndex(-1);
    TXsdEnumarationComboFrame::SetValue(value);
}
