#pragma once
#include "platform/vcl/control.h"

#include <QProgressBar>

#include <algorithm>

namespace Vcl {

// A progress bar from 0 to 100 unless told otherwise.
class VCL_EXPORT TProgressBar : public QProgressBar, public TWinControl {
    VCL_CLASS(TProgressBar)
public:
    explicit TProgressBar(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    int Position() const { return value(); }
    // Clamped to the range, as the classic control does; the toolkit's bar would keep its old
    // value instead.
    void SetPosition(int position) { setValue(std::clamp(position, minimum(), maximum())); }

protected:
    // It takes no arrows: given the focus, each arrow goes on round its parent's controls.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Vcl
