#pragma once
// The Ordwell folder setting on its own, for the import dialog: the shell's settings page in
// a small dialog with OK and Cancel.
#include "foundation/windows/baseform.h"

class TAppSettingsFrame;

namespace Vcl {
class TButton;
class TPanel;
} // namespace Vcl

class TFvSettingsWnd : public TBaseForm {
    VCL_CLASS(TFvSettingsWnd)
public:
    explicit TFvSettingsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Null when the shell brought no page.
    TAppSettingsFrame* Page() const { return FPage; }

    void BOKClick();
    void BCancelClick();

    Vcl::TPanel* Panel;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;

private:
    TAppSettingsFrame* FPage = nullptr;
};

// The program's one dialog, made on first use.
TFvSettingsWnd* FvSettingsWnd();
