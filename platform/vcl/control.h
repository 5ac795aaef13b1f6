#pragma once
#include "platform/vcl/component.h"

#include <QChar>
#include <QList>

#include <functional>

class QKeyEvent;
class QWidget;

namespace Vcl {

// A component with a place on screen; here always a Qt widget.
class VCL_EXPORT TControl : public TComponent {
    VCL_CLASS(TControl)
public:
    explicit TControl(TComponent* owner = nullptr) : TComponent(owner) {}
    virtual QWidget* Widget() = 0;
    QString Hint();
    void SetHint(const QString& hint);
    // The control's own Enabled flag, as it was set on it: a control inside a disabled parent
    // still reads enabled, is drawn so, and takes input again as soon as the parent does.
    // Whether it takes input now is the widget's isEnabled().
    bool Enabled();
};

// A control that is a window of its own (edits, buttons, forms...).
class VCL_EXPORT TWinControl : public TControl {
    VCL_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner = nullptr);
    // The window text: a form's caption, an edit's text. By default the widget's title.
    virtual QString WindowText();
    virtual void SetWindowText(const QString& text);
    // The controls whose parent this control is, first to last, as the classic Controls list
    // gives them: a panel's, a page control's sheets, a scroll box's (placed on its content).
    // The toolkit's own widgets between (a page control's stack of pages, a scroll box's view,
    // a plain holder of a layout) are looked through; the inner parts of a control (a combo
    // box's field) and windows of their own are none of them.
    virtual QList<TControl*> Controls();
    // The focus came to the control, or to a control inside it, from another control of its
    // form: by Tab, a click, an accelerator or the program. A window that takes the focus back
    // (activated again, shown again, or a dialog over it closing) enters nothing: its focused
    // control never changed.
    std::function<void(TComponent* sender)> OnEnter;
    // The focus went from the control, or a control inside it, to another control of its form.
    // A message box, a dialog, a menu or another program taking the focus for a while is no
    // exit.
    std::function<void(TComponent* sender)> OnExit;
    // The entry and the exit as the form's focus watcher tells them: a control's own handling,
    // then its event.
    virtual void DoEnter();
    virtual void DoExit();
    // A character typed into the control, as the platform's keyboard translation gives it
    // (KeyCharacter: Enter is #13, Ctrl+Enter #10, Ctrl+M #13), heard before the control takes
    // the key. A handler that sets the character to #0 keeps the key from the control.
    std::function<void(TComponent* sender, QChar& key)> OnKeyPress;
    // Hands a key the application delivers to the control to OnKeyPress when it types a
    // character; false when the handler took it.
    bool DoKeyPress(const QKeyEvent* event);
};

// A control drawn on its parent's window (labels, speed buttons).
class VCL_EXPORT TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner = nullptr) : TControl(owner) {}
};

// Whether the focus change being told now (the OnEnter and OnExit handlers it runs) is the user's
// click on the control that took the focus, rather than Tab, an arrow, an accelerator or the
// program. A container whose OnEnter hands the focus on to its first control asks it to leave
// the focus where the user clicked.
VCL_EXPORT bool FocusMovedByClick();

// The Qt parent a new control takes when none is given: its owner's widget, when the owner
// is a control.
VCL_EXPORT QWidget* WidgetOf(TComponent* component);

} // namespace Vcl
