#pragma once
// Where each control of a window stands, to hold the window shown over the user's texts of one
// length against the same window over longer ones. The classic forms place every control at its
// design place and size, whatever its text: a field, a list or a cell cuts or scrolls a long
// text, and only a label grows, where it stands. So between the two, no control may move or
// change its size, nor the window its own, but a label may grow over room no other control
// takes.
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace Layoutcheck {

struct TControlPlace {
    // In its parent's coordinates: a control that moves with its parent has not moved.
    QRect Place;
    // The path of the parent (the window's for the window's own controls).
    QString Parent;
    // A label, which grows to show its text.
    bool Grows = false;
};

struct TControlPlaces {
    QSize Window;
    // By path: the names from the window down, a name borne by several siblings numbered after
    // the first ("Label#2").
    QMap<QString, TControlPlace> Controls;
};

// The shown controls of the window as it stands now (hidden controls and pages not on top left
// out), looked into as the layout check looks (controlwalk.h).
TControlPlaces ControlPlaces(QWidget* window);

// What the longer texts changed, one line a control: "<path>: <what>". Empty when every control
// kept its place and size, a label at most grown over room of its own.
QStringList PlaceChanges(const TControlPlaces& design, const TControlPlaces& shown);

} // namespace Layoutcheck
