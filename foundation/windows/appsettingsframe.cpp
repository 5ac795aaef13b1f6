#include "foundation/windows/appsettingsframe.h"

VCL_DEFINE_CLASS(TAppSettingsFrame, TBaseForm::StaticClass())

TAppSettingsFrame::TAppSettingsFrame(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    // A page has no border: its dialog places it inside its content panel.
    SetBorderStyle(Vcl::bsNone);
}

bool TAppSettingsFrame::ValidatePage()
{
    return true;
}
