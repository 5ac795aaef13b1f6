#pragma once
// Menus: a menu item is a component with a caption (a Qt action); a popup menu shows items.
#include "platform/vcl/component.h"

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace Vcl {

class TMenu;

class VCL_EXPORT TMenuItem : public TComponent {
    VCL_CLASS(TMenuItem)
public:
    // The item is added to the menu when one is given.
    explicit TMenuItem(TComponent* owner = nullptr, TMenu* menu = nullptr);
    ~TMenuItem() override;
    QString Caption() const;
    void SetCaption(const QString& caption);
    QAction* Action() const { return FAction; }

    // Sub-items: an item with sub-items opens them as its own menu. An item leaves its parent
    // when it is destroyed.
    void Add(TMenuItem* item);
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.value(index); }
    TMenuItem* Parent() const { return FParent; }
    // The item's own menu, made on first use: a window places actions and separators of its
    // own in it beside the sub-items.
    QMenu* SubMenu();
    // What choosing the item does; Click runs it as the user's choice would.
    std::function<void(TComponent* sender)> OnClick;
    void Click();

private:
    QAction* FAction;
    QMenu* FSubMenu = nullptr; // owned, made by the first Add
    TMenuItem* FParent = nullptr;
    QList<TMenuItem*> FItems;
};

class VCL_EXPORT TMenu : public TComponent {
    VCL_CLASS(TMenu)
public:
    explicit TMenu(TComponent* owner = nullptr);
    ~TMenu() override;
    QMenu* Menu() const { return FMenu; }

private:
    QMenu* FMenu;
};

class VCL_EXPORT TPopupMenu : public TMenu {
    VCL_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* owner = nullptr) : TMenu(owner) {}
    // Shows the menu with its top-left corner at the screen point.
    void Popup(int x, int y);
};

class VCL_EXPORT TMainMenu : public TMenu {
    VCL_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner = nullptr) : TMenu(owner) {}
};

// A window's menu bar as the platform's main menu: each title that has no hotkey of its own gets
// the first letter or digit of its caption that no other title uses (again whenever a caption
// changes), so Alt with that letter opens it; the entries of its menus get theirs the same way
// while their menu shows, so the letter chooses an entry.
VCL_EXPORT void UseMainMenuKeys(QMenuBar* bar);

} // namespace Vcl
