#pragma once
#include "platform/vcl/control.h"

#include <QProgressBar>

namespace Vcl {

// A progress bar from 0 to 100 unless told otherwise.
class VCL_EXPORT TProgressBar : public QProgressBar, public TWinControl {
    VCL_CLASS(TProgressBar)
public:
    explicit TProgressBar(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
};

} // namespace Vcl
