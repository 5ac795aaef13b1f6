#pragma once
#include "platform/vcl/control.h"

#include <QWidget>

namespace Vcl {

// A window. Owned by the application object (or another component); named after its class
// without the leading "T" unless given a name.
class VCL_EXPORT TForm : public QWidget, public TWinControl {
    VCL_CLASS(TForm)
public:
    explicit TForm(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() { return WindowText(); }
};

// A frame: a reusable group of controls placed on a window.
class VCL_EXPORT TFrame : public QWidget, public TWinControl {
    VCL_CLASS(TFrame)
public:
    explicit TFrame(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

} // namespace Vcl
