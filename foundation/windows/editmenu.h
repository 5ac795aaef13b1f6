#pragma once
// The shared Copy/Cut/Paste popup menu of edit fields. Its captions are fixed when it is made;
// the text library leaves them as they are. It exists for systems whose fields have no context menu of
// their own; Qt's fields have one, so here the menu stays empty unless a program (or a test)
// asks for the shared menu with UseSharedMenu before it is first made.
#include "platform/vcl/menus.h"

class QPoint;
class QWidget;

namespace Vcl {
class TMenuItem;
}

class TEditMenu : public Vcl::TPopupMenu {
    VCL_CLASS(TEditMenu)
public:
    explicit TEditMenu(Vcl::TComponent* owner = nullptr);

    // True where the fields' own context menus serve (the name is the original's: every
    // system from Vista on).
    static bool IsWindows7();
    static void UseSharedMenu(bool value);
    // Gives every memo, edit, labelled edit, rich edit and combo box in the component and,
    // recursively, in what it owns, the shared menu; nothing where IsWindows7 holds.
    static void AttachToControls(Vcl::TComponent* component);

    // Sets the items' states for the focused field, then opens the menu at the point.
    void Popup(const QPoint& globalPos);
    // The states of the items for the focused field (no field: they keep their states).
    virtual void DoPopup();

    Vcl::TMenuItem* FSelectAll = nullptr;
    Vcl::TMenuItem* FCopy = nullptr;
    Vcl::TMenuItem* FCut = nullptr;
    Vcl::TMenuItem* FPaste = nullptr;
    Vcl::TMenuItem* FDelete = nullptr;

private:
    void SelectAllClick();
    void CopyClick();
    void CutClick();
    void PasteClick();
    void DeleteClick();

    bool FAutoEnable = false;
};

// The process's one edit menu, owned by the application object, made on first use.
TEditMenu* GetEditMenu();
