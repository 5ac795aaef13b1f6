#pragma once
// The editor of bit-set columns: one line per dictionary entry, the set bits selected.
#include "gui/framework/smartlisteditdialog.h"

class QListWidget;
namespace Vcl {
class TButton;
}

class TSmartListMultiSelWnd : public TSmartListEditDialog {
    VCL_CLASS(TSmartListMultiSelWnd)
public:
    explicit TSmartListMultiSelWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    QListWidget* ListBox;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    void BOKClick();

protected:
    void DoShow() override;
};
