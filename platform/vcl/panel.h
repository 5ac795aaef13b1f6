#pragma once
#include "platform/vcl/control.h"

#include <QFrame>

namespace Vcl {

// A panel: a container with an optional caption drawn in its middle.
class VCL_EXPORT TPanel : public QFrame, public TWinControl {
    VCL_CLASS(TPanel)
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    // The edges the bevel is drawn on (all four unless set); an edge left out is flat: no
    // bevel line there, and the panel's inside reaches it.
    enum TBevelEdge { beLeft = 0x1, beTop = 0x2, beRight = 0x4, beBottom = 0x8 };
    static constexpr int beAll = beLeft | beTop | beRight | beBottom;

    explicit TPanel(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    QString WindowText() override { return FCaption; }
    void SetWindowText(const QString& text) override { SetCaption(text); }
    void SetBevelOuter(TBevelCut bevel);
    int BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(int edges);
    // Where the caption stands (horizontally; it is always centred vertically).
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Holding the focus itself (given it by the program or an arrow key), it takes no arrows:
    // they move the focus on among the controls of its parent, as on a button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The frame's rectangle reaches past the flat edges, so its line there falls outside.
    void PlaceBevel();

    QString FCaption;
    int FBevelEdges = beAll;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
};

} // namespace Vcl
