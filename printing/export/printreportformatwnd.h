#pragma once
// The dialog of the report format of printed and PDF lists: the font, its size and the four
// page margins, with a button that restores the defaults. It holds the values only while it
// is shown: its callers copy the settings in before and out after OK.
#include "foundation/windows/baseform.h"
#include "gui/framework/reportformat.h"

namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TUpDown;
} // namespace Vcl

class TPrintReportFormatWnd : public TBaseForm {
    VCL_CLASS(TPrintReportFormatWnd)
public:
    // "Domyślne" restores the program's default report format.
    explicit TPrintReportFormatWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Selects the font of that name, letter case ignored; a font the system does not have
    // leaves no font selected.
    virtual void SetFontName(const QString& name);
    // The selected font; the empty name when none is selected (a font missing on this system).
    virtual QString GetFontName();
    // Sizes and margins are kept within the spin controls' limits: 1 to 20 points, 0 to
    // 100 mm.
    virtual void SetFontSize(int size);
    virtual int GetFontSize();
    virtual int GetMarginLeft();
    virtual void SetMarginLeft(int value);
    virtual int GetMarginRight();
    virtual void SetMarginRight(int value);
    virtual int GetMarginTop();
    virtual void SetMarginTop(int value);
    virtual int GetMarginBottom();
    virtual void SetMarginBottom(int value);
    virtual void SetDefaults();
    // All six values at once, as the dialogs that show this one exchange them.
    void SetReportFormat(const TReportFormat& format);
    TReportFormat GetReportFormat();

    Vcl::TLabel* LFontName;
    Vcl::TComboBox* CBFonts;
    Vcl::TLabel* LFontSize;
    Vcl::TEdit* EFontSize;
    Vcl::TUpDown* UDFontSize;
    Vcl::TLabel* LPageMargins;
    Vcl::TLabel* LMarginLeft;
    Vcl::TEdit* EMarginLeft;
    Vcl::TUpDown* UDMarginLeft;
    Vcl::TLabel* LMarginTop;
    Vcl::TEdit* EMarginTop;
    Vcl::TUpDown* UDMarginTop;
    Vcl::TLabel* LMarginRight;
    Vcl::TEdit* EMarginRight;
    Vcl::TUpDown* UDMarginRight;
    Vcl::TLabel* LMarginBottom;
    Vcl::TEdit* EMarginBottom;
    Vcl::TUpDown* UDMarginBottom;
    Vcl::TButton* BDefault;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    void BDefaultClick();
    void BOKClick();
    void BCancelClick();
};
