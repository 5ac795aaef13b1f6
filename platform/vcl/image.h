#pragma once
#include "platform/os/embeddedresource.h"
#include "platform/vcl/control.h"

#include <QLabel>

namespace Vcl {

// A picture kept among a module's resources; a null picture when the module has none so named.
VCL_EXPORT QPixmap ResourcePicture(const Platform::ResourceModule* module, const QString& name);

// A picture on a window.
class VCL_EXPORT TImage : public QLabel, public TGraphicControl {
    VCL_CLASS(TImage)
public:
    explicit TImage(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // With auto-size set, the control takes the picture's size.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return pixmap(); }
    void SetAutoSize(bool value) { FAutoSize = value; }

private:
    bool FAutoSize = false;
};

} // namespace Vcl
