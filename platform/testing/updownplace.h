#pragma once
// Where a window's up-down attached to a field stands, read from the window as a user sees it:
// on the field's right edge, at the field's top and as high as the field, the two together as
// wide as the room the window gives the field.
#include "platform/vcl/updown.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace Testing {

inline ::testing::AssertionResult UpDownOnItsField(const Vcl::TUpDown* upDown, int room)
{
    const QWidget* field = upDown->Associate();
    if (!field)
        return ::testing::AssertionFailure() << "the up-down has no field";
    if (!field->isVisible() || !upDown->isVisible())
        return ::testing::AssertionFailure() << "the field or the up-down is not shown";
    // Both in the window's coordinates.
    const QRect f(field->mapTo(field->window(), QPoint()), field->size());
    const QRect u(upDown->mapTo(upDown->window(), QPoint()), upDown->size());
    const auto text = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    if (u.left() == f.right() + 1 && u.top() == f.top() && u.height() == f.height() && f.width() + u.width() == room)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field " << text(f) << ", its up-down " << text(u) << ", the room "
                                         << room;
}

} // namespace Testing
