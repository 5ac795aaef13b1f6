#pragma once
// The modal window in which a new entry's template is picked: name, description, book
// column and amount of every template, one row at a time.
#include "gui/lists/objectlistbasewndex.h"

namespace Vcl {
class TButton;
}

class TBookItemTemplatesPickWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TBookItemTemplatesPickWnd)
public:
    explicit TBookItemTemplatesPickWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void BCancelClick();

    Vcl::TButton* BPick;
    Vcl::TButton* BCancel;
};

// The program's one pick window, made on first use.
TBookItemTemplatesPickWnd* BookItemTemplatesPickWnd();
// Runs the templates' query, shows the pick window over the owner and answers the id of the
// template picked, 0 when none was.
uint32_t PickBookItemTemplate(QWidget* owner);
// Opens the templates list through the list-window manager (the open one comes forward).
void OpenBookItemTemplatesList();
// Runs the open templates list's query again; nothing when none is open.
void ReloadBookItemTemplatesList();
