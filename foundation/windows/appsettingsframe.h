#pragma once
// One page of a settings dialog: a borderless form whose caption is the page's name. It
// fills its controls from the settings, says whether its input may be saved, and writes its
// controls back.
#include "foundation/windows/baseform.h"

class TAppSettingsFrame : public TBaseForm {
    VCL_CLASS(TAppSettingsFrame)
public:
    explicit TAppSettingsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Whether the input may be saved; a page that refuses shows its own message.
    virtual bool ValidatePage();
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
};
