#pragma once
// The in-place editors of list cells. Inside a row window they keep Tab for the list's own
// navigation instead of letting the dialog move the focus.
#include "platform/vcl/checkbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

namespace SmartListEditors {
// True when the editor, inside a row window, takes the event for the row's Tab handling:
// the shortcut check is answered and the key is not passed to the dialog's focus chain.
bool TakesTab(QWidget* editor, QEvent* event);
} // namespace SmartListEditors

// One of the platform's controls with the row window's claim on Tab.
template <class Control>
class TSmartListRowEditor : public Control {
public:
    explicit TSmartListRowEditor(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr) : Control(owner, parent) {}

protected:
    bool event(QEvent* event) override
    {
        return SmartListEditors::TakesTab(this, event) || Control::event(event);
    }
};

class TSmartListEdit : public TSmartListRowEditor<Vcl::TEdit> {
public:
    using TSmartListRowEditor::TSmartListRowEditor;
    int Alignment() const { return FAlignment; }
    void SetAlignment(int alignment); // taLeftJustify, taRightJustify, taCenter

private:
    int FAlignment = 0;
};

class TSmartListMemo : public TSmartListRowEditor<Vcl::TMemo> {
public:
    using TSmartListRowEditor::TSmartListRowEditor;
};

class TSmartListComboBox : public TSmartListRowEditor<Vcl::TComboBox> {
public:
    using TSmartListRowEditor::TSmartListRowEditor;
};

class TSmartListCheckBox : public TSmartListRowEditor<Vcl::TCheckBox> {
public:
    using TSmartListRowEditor::TSmartListRowEditor;
};
