#include "vat/register/printvatregisterformatwnd.h"

#include "platform/vcl/updown.h"
#include "gui/framework/windowmadeonce.h"
#include "vat/vatregisterlayout.h"

VCL_DEFINE_CLASS(TPrintVatRegisterFormatWnd, TPrintReportFormatWnd::StaticClass())

TPrintVatRegisterFormatWnd::TPrintVatRegisterFormatWnd(Vcl::TComponent* owner, QWidget* parent)
    : TPrintReportFormatWnd(owner, parent)
{
    SetName(QStringLiteral("PrintVatRegisterFormatWnd"));
    UDFontSize->SetRange(1, 10);
}

void TPrintVatRegisterFormatWnd::SetDefaults()
{
    using namespace Vatregister;
    SetReportFormat({GetDefaultVatRegisterFontName(), GetDefaultVatRegisterFontSize(),
                     GetDefaultVatRegisterMarginLeft(), GetDefaultVatRegisterMarginTop(),
                     GetDefaultVatRegisterMarginRight(), GetDefaultVatRegisterMarginBottom()});
}

TPrintVatRegisterFormatWnd* PrintVatRegisterFormatWnd()
{
    return WindowMadeOnFirstUse<TPrintVatRegisterFormatWnd>();
}
