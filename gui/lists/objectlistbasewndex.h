#pragma once
// The list window with the standard action list already on its form; most list windows
// derive from it and only place the actions they show on their buttons and menus.
#include "gui/lists/objectlistbasewnd.h"

class TObjectListBaseWndEx : public TObjectListBaseWnd {
    VCL_CLASS(TObjectListBaseWndEx)
public:
    explicit TObjectListBaseWndEx(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    Vcl::TAction* AAdd;
    Vcl::TAction* AOpen;
    Vcl::TAction* ADelete;
    Vcl::TAction* ARefresh;
    Vcl::TAction* ACsv;
    Vcl::TAction* AXls;
    Vcl::TAction* APdf;
    Vcl::TAction* AAddExternal;
    Vcl::TAction* APick;
    Vcl::TAction* APrint;
    Vcl::TAction* AHtml;
    Vcl::TAction* AShowFilters;
    Vcl::TAction* AShowSearch;
    Vcl::TAction* ASelectAll;
    Vcl::TAction* AClose;
    Vcl::TAction* ACancel;
    Vcl::TAction* APreview;
    Vcl::TAction* APrinter;
    Vcl::TAction* APrintFormat;

    void ACloseExecute(Vcl::TComponent* sender);
    void ACancelExecute(Vcl::TComponent* sender);
};
