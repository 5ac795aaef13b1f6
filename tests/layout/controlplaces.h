#pragma once
// Where each control of a window stands, to hold the window shown over the user's texts of one
// length against the same window over longer ones. The classic forms place every control at its
// design place and size, whatever its text: a field, a list or a cell cuts or scrolls a long
// text, and only a label grows, where it stands. So between the two, no control may move or
// change its size, nor the window its own, but a label may grow over room no other control
// takes.
#include <QImage>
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
    // In the window's coordinates.
    QRect InWindow;
    // The path of the parent (the window's for the window's own controls).
    QString Parent;
    // A label, which grows to show its text.
    bool Grows = false;
    // What the control shows of its own, its caption or text, and whether it shows rows of
    // the data (a list): two pictures of the window are held against each other where a
    // control shows the same.
    QString Shows;
    bool ShowsRows = false;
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

// Where two pictures of the window as the screen shows it, over the user's texts and over
// longer ones, differ at a control that shows the same in both (a button, a caption, a field of
// a fixed text): one line a control, "<path>: <what>". A control moved, sized or drawn over by
// another shows otherwise at its place. Controls that hold others, lists and the controls that
// show the texts themselves are left out.
QStringList PictureChanges(const TControlPlaces& design, const QImage& designPicture, const TControlPlaces& shown,
                           const QImage& shownPicture);

// A window as the user saw it: where its controls stood and, on a desktop's X server, the
// server's picture of it.
struct TSeenWindow {
    TControlPlaces Places;
    QImage Picture;
};

// The window as it stands now; on a desktop, once the server shows it as the window draws it.
// What the desktop showed amiss goes to `faults`, each line starting with `name`.
TSeenWindow SeeWindow(QWidget* window, const QString& name, QStringList& faults);

// PlaceChanges, and where both were seen on a desktop, PictureChanges.
QStringList WindowChanges(const TSeenWindow& design, const TSeenWindow& shown);

// The same for each window seen over the user's texts, by its name, against the window of that
// name seen over longer ones, one line a change: "<name> | <path>: <what>"; a window not seen
// over the longer texts is named too.
QStringList WindowChanges(const QMap<QString, TSeenWindow>& design, const QMap<QString, TSeenWindow>& shown);

} // namespace Layoutcheck
