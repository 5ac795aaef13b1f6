#pragma once
// The small dialog of the print preview that asks for all pages or a range from - to.
#include "foundation/windows/baseform.h"
#include "platform/vcl/radiobutton.h"

namespace Vcl {
class TBevel;
class TButton;
class TEdit;
class TLabel;
class TUpDown;
} // namespace Vcl

class TPrintRangeWnd : public TBaseForm {
    VCL_CLASS(TPrintRangeWnd)
public:
    // The standard print-range values this dialog uses.
    enum TPrintRange { prAllPages = 0, prSelection = 1, prPageNums = 2 };

    explicit TPrintRangeWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The page fields are enabled exactly while "Strony" is chosen.
    virtual void UpdateInterface();
    virtual void SetPrintRange(int range);
    virtual int GetPrintRange();
    virtual int GetMaxPage();
    virtual void SetMaxPage(int page);
    virtual int GetMinPage();
    virtual void SetMinPage(int page);
    // The page fields, kept within the minimum and the maximum.
    virtual int GetPageFrom();
    virtual void SetPageFrom(int page);
    virtual int GetPageTo();
    virtual void SetPageTo(int page);

    Vcl::TRadioButton* RBAllPages;
    Vcl::TRadioButton* RBPageNums;
    Vcl::TLabel* LFrom;
    Vcl::TEdit* EFrom;
    Vcl::TUpDown* UDFrom;
    Vcl::TLabel* LTo;
    Vcl::TEdit* ETo;
    Vcl::TUpDown* UDTo;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    void BOKClick();
    void BCancelClick();

private:
    // What is typed in an edit reaches its spin control.
    static int ReadField(Vcl::TEdit* edit, Vcl::TUpDown* spin);
    static void ShowField(Vcl::TEdit* edit, Vcl::TUpDown* spin);
};

// The program's one print range dialog, owned by the application object.
TPrintRangeWnd* PrintRangeWnd();
