#pragma once
#include "platform/vcl/control.h"

#include <QScrollArea>

namespace Vcl {

// A scrolling container: its controls lie on Content(), which grows to hold them all; the
// box shows scroll bars when the content is larger than the box (automatic scrolling).
class VCL_EXPORT TScrollBox : public QScrollArea, public TWinControl {
    VCL_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // The parent for the controls of the box.
    QWidget* Content() const { return FContent; }
    // Sizes the content to the bounding box of its controls (at least the box's viewport),
    // so the scroll bars reach every control. A box that sizes its content itself
    // (widgetResizable: a content laid out by a layout of its own) is left to do so.
    void UpdateContentSize();
    // With automatic scrolling the scroll bars appear as needed; without, never.
    void SetAutoScroll(bool value);
    // Smooth vertical scrolling: an arrow of the scroll bar moves a tenth of the view, however
    // high the box is; without it the toolkit's fixed step stands.
    void SetVertScrollSmooth(bool smooth);
    bool VertScrollSmooth() const { return FVertSmooth; }
    // The same for the horizontal bar: an arrow moves a tenth of the view's width.
    void SetHorzScrollSmooth(bool smooth);
    bool HorzScrollSmooth() const { return FHorzSmooth; }
    // The width of the system's vertical scroll bar.
    static int VerticalScrollBarWidth();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Holding the focus itself (given it by the program or an arrow key), it takes no arrows:
    // they move the focus on among the controls of its parent, as on a button; an arrow a
    // control inside it leaves scrolls it as before.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* FContent;
    bool FVertSmooth = false;
    bool FHorzSmooth = false;
    int FToolkitStep;
    int FToolkitHorzStep;
    void UpdateVertStep();
    void UpdateHorzStep();
};

} // namespace Vcl
