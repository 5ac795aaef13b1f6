#pragma once
// Menus: a menu item is a component with a caption (a Qt action); a popup menu shows items.
#include "platform/vcl/component.h"

class QAction;
class QMenu;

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

private:
    QAction* FAction;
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

} // namespace Vcl
