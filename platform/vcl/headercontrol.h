#pragma once
// The header control: a strip of sections over the columns of a list, drawn as the classic
// platform draws it. In the button style every section is a push button: raised, pressed in
// while the mouse button holds it, and with hot tracking the section under the pointer shows its
// caption in the hot-track colour. In the flat style the sections lie flat on the button face,
// parted by an etched line, and neither a press nor the pointer changes them.
#include "platform/vcl/vclexport.h"

#include <QHeaderView>

namespace Vcl {

enum THeaderStyle { hsButtons, hsFlat };

class VCL_EXPORT THeaderControl : public QHeaderView {
public:
    explicit THeaderControl(QWidget* parent = nullptr);

    THeaderStyle Style() const { return FStyle; }
    // The button style makes the sections clickable; the flat style takes that away.
    void SetStyle(THeaderStyle value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);
    // The section drawn hot (under the pointer, while hot tracking in the button style) and
    // the one drawn pressed; -1 when there is none.
    int HotSection() const;
    int PressedSection() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    THeaderStyle FStyle = hsButtons;
    bool FHotTrack = false;
    int FHot = -1;
};

} // namespace Vcl
