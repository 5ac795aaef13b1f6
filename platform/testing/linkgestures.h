#pragma once
// The ways a user's pointer meets a link drawn as a label, each with how often it opens the
// link: a click opens it once and so does a double click (a click and a double click); a press
// dragged off the link or a right click opens nothing.
#include "platform/testing/windowinput.h"

#include <QPoint>
#include <QWidget>

#include <array>

namespace Testing {

struct LinkGesture {
    const char* Name;
    void (*Gesture)(QWidget* link);
    int Opened;
};

inline const std::array<LinkGesture, 4>& LinkGestures()
{
    static const std::array<LinkGesture, 4> gestures{{
        {"a click", [](QWidget* link) { ClickThroughWindow(link); }, 1},
        {"a double click", [](QWidget* link) { DoubleClickThroughWindowAt(link, link->rect().center()); }, 1},
        {"a press dragged off",
         [](QWidget* link) {
             DragThroughWindow(link, link->rect().center(), QPoint(link->width() / 2, link->height() + 30));
         },
         0},
        {"a right click", [](QWidget* link) { ClickThroughWindow(link, Qt::RightButton); }, 0},
    }};
    return gestures;
}

} // namespace Testing
