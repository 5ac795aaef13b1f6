#pragma once
// The customers dictionary: every customer kept for reuse, filtered by name, address and NIP,
// added, edited and deleted through the customer editor, printed and exported.
#include "gui/lists/objectlistbasewnd.h"

class TListFilterFrame;
class TListMultifilterFrame;

namespace Vcl {
class TButton;
class TMenuItem;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TCustomersListWnd : public TObjectListBaseWnd {
    VCL_CLASS(TCustomersListWnd)
public:
    explicit TCustomersListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The base rules; "Edytuj..." only for exactly one selected row.
    void UpdateActionStates() override;
    void OnShellLoaded() override;
    // The total and the shown counts in the caption.
    virtual void UpdateCaption();

    void BCloseClick();
    void BMenuClick();

    Vcl::TAction* AOpen;
    Vcl::TAction* AAdd;
    Vcl::TAction* ADelete;
    Vcl::TAction* ASelectAll;
    Vcl::TAction* APrint;
    Vcl::TAction* AHtml;
    Vcl::TAction* AXls;
    Vcl::TAction* ACsv;
    Vcl::TAction* APdf;

    TObjListSidePanelFrame* SidePanelFrame;
    Vcl::TPanel* ButtonsPanel;
    Vcl::TButton* BAdd;
    Vcl::TButton* BMenu;
    Vcl::TButton* BClose;
    TListSearchFrame* SearchPanel;
    Vcl::TPanel* FilterPanel;
    TListMultifilterFrame* NameFilter;
    TListFilterFrame* AddressFilter;
    TListMultifilterFrame* NipFilter;
    Vcl::TPopupMenu* PopupMenu;
    Vcl::TMenuItem* popSaveReportAs;
};
