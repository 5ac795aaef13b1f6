#pragma once
// The books list: every revenue-and-expense book of the company with its yearly totals. It
// makes new books and next-year copies through the book header dialog, stores them and opens
// them in the book window; it opens and deletes stored books.
#include "gui/lists/objectlistbasewndex.h"

#include <memory>

class TXDIWindow;

namespace Qmdataspace {
class TBook;
}

namespace Vcl {
class TButton;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TBooksListWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TBooksListWnd)
public:
    explicit TBooksListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TBooksListWnd() override;

    void OpenObject() override;
    // The pending book after the header dialog, stored as a new object tree; none when the
    // dialog was cancelled (the pending book is then discarded).
    TBasicDataObject* PickExternalObject() override;
    void UpdateActionStates() override;
    // The lists that editing a book can change are reloaded.
    virtual void RefreshDependentLists();

    void BCloseClick();
    void BMenuClick();
    void ANewBookExecute();
    void ANextYearExecute();

    Vcl::TAction* ANewBook;
    Vcl::TAction* ANextYear;
    Vcl::TPopupMenu* PopupMenu;
    Vcl::TPanel* BottomPanel;
    Vcl::TButton* BClose;
    Vcl::TButton* BMenu;
    Vcl::TButton* BNewBook;

    // Owned between "Dodaj..." or "Klonuj..." and the next of them.
    std::unique_ptr<Qmdataspace::TBook> PendingBook;
};

// Opens the books list through the list-window manager: a new one, or the open one brought
// forward.
void OpenBooksListWnd();
// The open books list; none when it is not open.
TBooksListWnd* OpenedBooksListWnd();
