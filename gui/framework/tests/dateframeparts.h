#pragma once
// The date field as a shown window lays it out at the size the window gives it: the calendar
// button 28 pixels square at the frame's right edge, the edit 24 high up to a pixel before it,
// and a frame lower than the button cutting it at its lower edge.
#include "gui/framework/tdateframe.h"
#include "platform/vcl/stdctrls.h"

#include <QRegion>

#include <algorithm>

#include <gtest/gtest.h>

inline void ExpectDateFrameLaidOut(const TTDateFrame* frame, const QSize& size)
{
    SCOPED_TRACE(frame->objectName().toStdString());
    ASSERT_EQ(frame->size(), size);
    const int buttonLeft = size.width() - 28;
    EXPECT_EQ(frame->BChange->geometry(), QRect(buttonLeft, 0, 28, 28));
    EXPECT_EQ(frame->EDate->geometry(), QRect(0, 0, buttonLeft - 1, 24));
    EXPECT_EQ(frame->BChange->visibleRegion().boundingRect(), QRect(0, 0, 28, std::min(28, size.height())));
}
