/*
 * Exercises the anchoring of child controls through real parent resizes. The first test places
 * controls at a design size, anchors them, grows the parent and shrinks it back, comparing
 * geometries each time. The second covers a control that was never anchored and one deleted while
 * its parent lives on.
 */
#include "platform/vcl/anchors.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Anchors, ControlsKeepTheirDistanceToTheAnchoredEdges)
{
    QWidget parent;
    parent.resize(200, 100);
    const struct {
        const char* name;
        unsigned anchors;
        QRect design;
        QRect after; // the parent grown by 50 x 30
    } cases[] = {
        {"left top", Vcl::akLeft | Vcl::akTop, {10, 10, 50, 20}, {10, 10, 50, 20}},
        {"stretches across", Vcl::akLeft | Vcl::akTop | Vcl::akRight, {10, 10, 170, 20}, {10, 10, 220, 20}},
        {"follows the bottom right", Vcl::akRight | Vcl::akBottom, {150, 70, 40, 20}, {200, 100, 40, 20}},
        {"fills", Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom, {0, 0, 200, 60}, {0, 0, 250, 90}},
        {"left bottom", Vcl::akLeft | Vcl::akBottom, {8, 70, 60, 17}, {8, 100, 60, 17}},
    };
    QList<QWidget*> controls;
    for (const auto& c : cases) {
        auto* control = new QWidget(&parent);
        // The geometry is set before the anchors and while the parent still has its 200 x 100
        // design size, because the expected rectangles are worked out from that state.
        control->setGeometry(c.design);
        Vcl::SetAnchors(control, c.anchors);
        controls.append(control);
    }
    parent.show();
    // Growth is 50 across and 30 down: the control stretching across goes from width 170 to 220,
    // and the bottom right one moves from (150, 70) to (200, 100).
    parent.resize(250, 130);
    QApplication::processEvents();
    for (int i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i]->geometry(), cases[i].after) << cases[i].name;
        EXPECT_EQ(Vcl::Anchors(controls[i]), cases[i].anchors) << cases[i].name;
    }
    // Back to the design size, back to the design places.
    parent.resize(200, 100);
    QApplication::processEvents();
    for (int i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), cases[i].design) << cases[i].name;
}

TEST(Anchors, UnanchoredControlsAnswerLeftTopAndADeletedControlIsForgotten)
{
    QWidget parent;
    parent.resize(100, 100);
    auto* control = new QWidget(&parent);
    EXPECT_EQ(Vcl::Anchors(control), unsigned(Vcl::akLeft | Vcl::akTop));
    control->setGeometry(10, 10, 20, 20);
    Vcl::SetAnchors(control, Vcl::akRight);
    // The parent outlives the control, so the resize that follows would reach a stale entry if one
    // were kept.
    delete control;
    parent.resize(150, 100); // no dangling control is moved
    QApplication::processEvents();
    SUCCEED();
}

} // namespace
