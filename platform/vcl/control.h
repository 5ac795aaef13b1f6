#pragma once
#include "platform/vcl/component.h"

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
    // still reads enabled, and takes input again as soon as the parent does. Whether it takes
    // input now is the widget's isEnabled().
    bool Enabled();
};

// A control that is a window of its own (edits, buttons, forms...).
class VCL_EXPORT TWinControl : public TControl {
    VCL_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner = nullptr) : TControl(owner) {}
    // The window text: a form's caption, an edit's text. By default the widget's title.
    virtual QString WindowText();
    virtual void SetWindowText(const QString& text);
};

// A control drawn on its parent's window (labels, speed buttons).
class VCL_EXPORT TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner = nullptr) : TControl(owner) {}
};

// The Qt parent a new control takes when none is given: its owner's widget, when the owner
// is a control.
VCL_EXPORT QWidget* WidgetOf(TComponent* component);

} // namespace Vcl
