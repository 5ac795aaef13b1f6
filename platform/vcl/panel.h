#pragma once
#include "platform/vcl/control.h"

#include <QFrame>

namespace Vcl {

// A panel: a container with an optional caption drawn in its middle.
class VCL_EXPORT TPanel : public QFrame, public TWinControl {
    VCL_CLASS(TPanel)
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };

    explicit TPanel(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    QString WindowText() override { return FCaption; }
    void SetWindowText(const QString& text) override { SetCaption(text); }
    void SetBevelOuter(TBevelCut bevel);
    // Where the caption stands (horizontally; it is always centred vertically).
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
};

} // namespace Vcl
