#pragma once
// Where a window stands whole, its frame included, at its first showing and at the next, as a
// desktop's X server holds it. The classic platform places the whole window before it shows it:
// the place the window manager maps the frame at is the one the window keeps, at every showing,
// and it is the place the window's form gives it (the middle of the desktop, over the window it
// is opened from, or its code's own).
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace Layoutcheck {

// Where the form places its whole window of that outer size; none where the window manager or
// the window's code does.
using TDesignedPlace = std::function<std::optional<QPoint>(const QSize& whole)>;

// Where a form puts its whole window: in the middle of the desktop when its position says so;
// else, when it was opened modally from `opener`, centred on that window's whole, never past
// the work area's edges; else nowhere of its own.
TDesignedPlace FormsPlace(QWidget* window, QWidget* opener = nullptr);

// Watches the mapping of every window of the program from when it is made, on a desktop's X
// server only (elsewhere it does nothing).
class TShowingPlaces : public QObject {
public:
    TShowingPlaces();
    ~TShowingPlaces() override;
    TShowingPlaces(const TShowingPlaces&) = delete;
    TShowingPlaces& operator=(const TShowingPlaces&) = delete;

    // The window on its own, shown once already: hidden and shown again, and where it stood at
    // the two showings, as mapped and once placed, held against each other and against its
    // designed place. What is amiss, one line each starting with `name`; a window seen here
    // before is passed. Each window's figures go to Figures.
    QStringList ShowAgainAndCompare(QWidget* window, const QString& name, const TDesignedPlace& designed);

    // "name: first showing (mapped at → placed at), second showing (…), designed place", one
    // line a window.
    QStringList Figures;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // By window: where the server had its whole window as it was mapped, each showing.
    QHash<const QWidget*, QList<QRect>> FMapped;
    QHash<const QWidget*, bool> FExposed;
    QHash<const QWidget*, bool> FCompared;
};

} // namespace Layoutcheck
