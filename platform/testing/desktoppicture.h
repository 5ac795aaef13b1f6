#pragma once
// A window as the desktop shows it, against its own drawing. On an X11 desktop the server keeps
// the picture a screenshot takes (QScreen::grabWindow reads it back), which is only what the
// program flushed to it: a part the program never painted there stays black or keeps what stood
// there before, though the window's own drawing (QWidget::grab) may show it right. Both pictures
// are compared, and each is looked over for the blank areas of the screenshot check
// (screenshot.h).
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace Testing {

// Whether the windows show on an X server, whose picture of them can be read back (the offscreen
// platform's picture is the program's own drawing).
bool OnX11Desktop();

// The areas where two pictures of one size differ: squares of `tile` pixels with at least an
// eighth of their pixels unlike, joined where they touch. A part left unpainted, or stale (rows
// or a text where they stood before), changes that much of each square it covers; a single line
// of pixels across a square does not.
QList<QRect> DifferingAreas(const QImage& first, const QImage& second, int tile = 8);

// What the desktop's picture of the widget shows amiss against the widget's own drawing, one
// line an area, each naming the control under it: a blank area in either picture, and an area
// where the two differ. Empty when all is well.
QStringList PictureFaults(QWidget* shown, const QImage& own, const QImage& server);

// What the X server holds of the widget: its window's picture, the widget's part of it (black
// where it lies past the screen's edges, of which the server holds nothing).
QImage ServerPicture(QWidget* shown);

// The widget's window mapped and framed by the window manager and painted, then the server's
// picture of the widget compared with its own drawing until the two agree or a few seconds have
// passed (the text cursor held still from the first call on, so that both pictures hold it):
// PictureFaults of the last pair, each line starting with `name`. The two pictures of a widget
// with faults are left in the folder `keepIn` (<name>-own.png, <name>-desktop.png) when one is
// named. Empty on a platform without a server's picture.
QStringList DesktopPictureFaults(QWidget* shown, const QString& name, const QString& keepIn = QString());

// While it lives, each window of the program that is hidden or closed (not a menu or a tip) is
// looked at on the server right after it went, before anything else of the program runs: its own
// controls hear of the hiding next, and the check is made then. Where it stood, its frame
// included, each window of the program shown beneath it that no other window stands over shows
// what it drew when the window went, not the gone window's picture: what the user sees while the
// program works on after the closing without taking events. Empty on a platform without a
// server's picture.
class TUncoveredPictures : public QObject {
public:
    // The two pictures of a window beneath with faults are left in `keepIn` (<gone window's
    // title>-<its title>-own.png, -desktop.png) when one is named.
    explicit TUncoveredPictures(const QString& keepIn = QString());
    ~TUncoveredPictures() override;
    // The windows looked at as they went, by their titles, in turn.
    const QStringList& Gone() const { return FGone; }
    // What the server showed amiss, one line an area, each starting with the gone window's title.
    const QStringList& Faults() const { return FFaults; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look();

    QString FKeepIn;
    QStringList FGone;
    QStringList FFaults;
    // The window that went and is yet to be looked at, where it stood, and the windows beneath
    // with their drawings then.
    QPointer<QWidget> FGoing;
    QString FGoingTitle;
    QRect FStood;
    QList<QPair<QPointer<QWidget>, QImage>> FDrawn;
};

} // namespace Testing
