#pragma once
// The list of the entry templates (query 33): added, cloned, edited and deleted through the
// template editor. In the advanced view it is an MDI child without the amount column and
// without its filters panel; in the simple view the panel filters by description, customer
// and book column.
#include "gui/lists/objectlistbasewndex.h"

class TListAutoSearchFilterFrame;
class TListMultifilterFrame;
class TListSearchFrame;
class TPaintMenu;

namespace Qmdataspace {
class TBookItemTemplate;
}

namespace Vcl {
class TButton;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TBookItemTemplatesListWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TBookItemTemplatesListWnd)
public:
    explicit TBookItemTemplatesListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TBookItemTemplatesListWnd() override;

    TBasicDataObject* PickExternalObject() override;
    void UpdateActionStates() override;
    virtual void UpdateCaption();
    void ApplyXDIMode() override;
    void ArrangeRegions() override;

    void BAddClick();
    void BMenuClick();
    void BCloseClick();
    void ACloneExecute(Vcl::TComponent* sender);
    void FormDestroy();

    Vcl::TAction* AClone;
    Vcl::TPopupMenu* PopupMenu;
    TPaintMenu* PaintMenu;
    Vcl::TPanel* PButtons;
    Vcl::TButton* BAdd;
    Vcl::TButton* BMenu;
    Vcl::TButton* BClose;
    TListSearchFrame* ListSearchFrame;
    TObjListSidePanelFrame* ObjListSidePanel;
    Vcl::TPanel* PFilters;
    TListAutoSearchFilterFrame* EventFilter;
    TListAutoSearchFilterFrame* CustomerFilter;
    TListMultifilterFrame* AccountFilter;

private:
    // The template "Dodaj..." or "Klonuj..." prepared for the editor; owned.
    Qmdataspace::TBookItemTemplate* FPrepared = nullptr;
};
