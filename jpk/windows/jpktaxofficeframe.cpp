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
    // As high as the list's own field, so a layout neither clips nor stretches it.
    const int height = CBDictionary->sizeHint().height();
    CBDictionary->setFixedHeight(height);
    setFixedHeight(height);
}
