#pragma once
#include "platform/vcl/component.h"

namespace Vcl {

// The file-open chooser as a component: its title is what window translation sets. Showing
// it goes through the layer's dialog service.
class VCL_EXPORT TOpenDialog : public TComponent {
    VCL_CLASS(TOpenDialog)
public:
    explicit TOpenDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }

private:
    QString FTitle;
};

class VCL_EXPORT TSaveDialog : public TOpenDialog {
    VCL_CLASS(TSaveDialog)
public:
    explicit TSaveDialog(TComponent* owner = nullptr) : TOpenDialog(owner) {}
};

} // namespace Vcl
