#pragma once
// "Szczegółowe przypisania do rozliczenia VAT": the special VAT markers of one entry, shown
// modally by the entry and template editors. The caller moves the bit set in (SetFlags) and,
// on OK only, out again (GetFlags); the window keeps its controls between uses.
#include "foundation/windows/baseform.h"

class TSpecialVatQualifications_v17Frame;

namespace Vcl {
class TButton;
class TPanel;
} // namespace Vcl

class TSpecialVatQualifications_v17Wnd : public TBaseForm {
    VCL_CLASS(TSpecialVatQualifications_v17Wnd)
public:
    explicit TSpecialVatQualifications_v17Wnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual unsigned GetFlags() const;
    virtual void SetFlags(unsigned flags);

    void BOKClick();
    void BCancelClick();
    void FormShow();

    TSpecialVatQualifications_v17Frame* Frame;
    Vcl::TPanel* PButtons;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

// The program's one window, made on first use.
TSpecialVatQualifications_v17Wnd* SpecialVatQualifications_v17Wnd();
// The markers of a VAT record edited in the window over the owner: the new bit set on OK,
// otherwise the one given.
unsigned EditSpecialVatQualifications(unsigned flags, QWidget* owner);
