#pragma once
// The dialog of the PDF page of lists: orientation, paper format and resolution. Its caller
// fills the four fields before showing it and reads them after OK.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
} // namespace Vcl

class TPdfExportParamsWnd : public TBaseForm {
    VCL_CLASS(TPdfExportParamsWnd)
public:
    explicit TPdfExportParamsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool FLandscape = false;
    // Millimetres, of the portrait sheet.
    int FPaperWidth = 210;
    int FPaperHeight = 297;
    int FResolution = 600; // dots per inch

    Vcl::TGroupBox* GBPage;
    Vcl::TLabel* LLayout;
    Vcl::TRadioButton* RBPortrait;
    Vcl::TRadioButton* RBLandscape;
    Vcl::TLabel* LFormat;
    Vcl::TComboBox* CBFormat;
    Vcl::TGroupBox* GBResolution;
    Vcl::TComboBox* CBResolution;
    Vcl::TLabel* Label1;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    // Takes the choices into the fields and closes with OK.
    void BOKClick();
    void BCancelClick();

protected:
    // Shows the fields: a paper no item has shows "A4"; a resolution no item has shows
    // "600", except 900 and 1200 dpi, which show no item (OK then takes 600).
    void DoShow() override;
};
