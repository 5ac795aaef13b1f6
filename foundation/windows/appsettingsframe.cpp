#include "foundation/windows/appsettingsframe.h"

VCL_DEFINE_CLASS(TAppSettingsFrame, TBaseForm::StaticClass())

TAppSettingsFrame::TAppSettingsFrame(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

bool TAppSettingsFrame::ValidatePage()
{
    return true;
}
