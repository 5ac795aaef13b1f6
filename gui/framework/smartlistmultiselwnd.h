#pragma once
// The editor of bit-set columns: one line per dictionary entry, the set bits selected.
#include "gui/framework/smartlisteditdialog.h"
#include "platform/vcl/listbox.h"

namespace Vcl {
class TButton;
} // namespace Vcl

class TSmartListMultiSelWnd : public TSmartListEditDialog {
    VCL_CLASS(TSmartListMultiSelWnd)
public:
    explicit TSmartListMultiSelWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    Vcl::TListBox* ListBox;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    void BOKClick();

protected:
    void DoShow() override;
};
