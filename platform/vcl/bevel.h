#pragma once
#include "platform/vcl/control.h"

#include <QFrame>

namespace Vcl {

// A sunken line along the top of its parent.
class VCL_EXPORT TBevel : public QFrame, public TGraphicControl {
    VCL_CLASS(TBevel)
public:
    explicit TBevel(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

} // namespace Vcl
