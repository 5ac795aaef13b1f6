#pragma once
// The small editor of one printout's page layout: the font, its size and the four margins.
// It edits a layout object of the settings that its page lends; "Domyślne" shows the
// defaults of the layout's own class without touching the layout, so they reach the settings
// only when the page saves.
#include "platform/vcl/form.h"

class TPageLayoutParams;

namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TUpDown;
} // namespace Vcl

class TPageLayoutFrame : public Vcl::TFrame {
    VCL_CLASS(TPageLayoutFrame)
public:
    explicit TPageLayoutFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // A font that is not installed selects nothing; the font size is limited to the class's
    // largest size, or 20.
    virtual void ShowParams(const TPageLayoutParams* params);
    virtual void LoadParams();
    // Without a selected font the stored font name stays. Always true.
    virtual bool SaveParams();

    Vcl::TLabel* Label1;
    Vcl::TComboBox* CBFontName;
    Vcl::TLabel* Label3;
    Vcl::TEdit* EFontSize;
    Vcl::TUpDown* UDFontSize;
    Vcl::TLabel* Label2;
    Vcl::TLabel* Label4;
    Vcl::TEdit* EMarginLeft;
    Vcl::TUpDown* UDMarginLeft;
    Vcl::TLabel* Label5;
    Vcl::TEdit* EMarginTop;
    Vcl::TUpDown* UDMarginTop;
    Vcl::TLabel* Label6;
    Vcl::TEdit* EMarginRight;
    Vcl::TUpDown* UDMarginRight;
    Vcl::TLabel* Label7;
    Vcl::TEdit* EMarginBottom;
    Vcl::TUpDown* UDMarginBottom;
    Vcl::TButton* BReset;

    // Borrowed from the settings; set by the page before it loads.
    TPageLayoutParams* Params = nullptr;

protected:
    void BResetClick();
};
