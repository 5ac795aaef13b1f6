#pragma once
// The customers dictionary as a pick window: one search field (by name or by NIP, as the
// caller asks) narrows the list while the user types; "Wybierz" or a double click on a row
// closes it with that customer.
#include "gui/lists/objectlistbasewnd.h"

class TListAutoSearchFilterFrame;

namespace Vcl {
class TButton;
class TPanel;
} // namespace Vcl

class TCustomersPickWnd : public TObjectListBaseWnd {
    VCL_CLASS(TCustomersPickWnd)
public:
    explicit TCustomersPickWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Only the search field of FFocusColumn is shown, empty and switched on; then the query.
    int RunQuery() override;

    void BCancelClick();
    void FormShow();

    // 202 (name) or 204 (NIP): the column whose search field is offered.
    int FFocusColumn = 0;

    Vcl::TPanel* TopPanel;
    TListAutoSearchFilterFrame* NameFilter;
    TListAutoSearchFilterFrame* NIPFilter;
    Vcl::TPanel* ButtonsPanel;
    Vcl::TAction* APick;
    Vcl::TButton* BPick;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

// The program's one pick window, made on first use.
TCustomersPickWnd* CustomersPickWnd();
