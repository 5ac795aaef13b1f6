#pragma once
#include "platform/vcl/control.h"

#include <QFrame>

namespace Vcl {

// A splitter: a narrow upright bar beside a control; dragging it with the mouse makes that
// control wider or narrower, never narrower than MinSize.
class VCL_EXPORT TSplitter : public QFrame, public TGraphicControl {
    VCL_CLASS(TSplitter)
public:
    explicit TSplitter(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // The control the bar resizes; it stands on the bar's left.
    void SetControl(QWidget* control) { FControl = control; }
    QWidget* Control() const { return FControl; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int size) { FMinSize = size; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* FControl = nullptr;
    int FMinSize = 30;
    bool FDragging = false;
    int FStartX = 0;
    int FStartWidth = 0;
};

} // namespace Vcl
