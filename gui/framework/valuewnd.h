#pragma once
// The small dialog that asks for one line of text: a new entry of a dictionary or a changed
// one. OK closes with mrOk, Cancel or Esc with mrCancel.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
} // namespace Vcl

class TValueWnd : public TBaseForm {
    VCL_CLASS(TValueWnd)
public:
    explicit TValueWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The edit's text without blanks before and after it.
    virtual QString GetValue();
    virtual void SetValue(const QString& value);
    // OK is enabled when the text is not blank, or always while AllowEmpty is set.
    virtual void UpdateButtons();
    // The buttons follow at the next UpdateButtons.
    virtual void SetAllowEmpty(bool allow);

    bool AllowEmpty = true;

    Vcl::TEdit* EValue;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void EValueChange();
    void EValueEnter();
    void BOKClick();
    void BCancelClick();
};

// The program's one value dialog, owned by the application object, made on first use.
TValueWnd* ValueWnd();
