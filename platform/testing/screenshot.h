#pragma once
// The pictures the tests leave in the screenshots folder, each one looked at as it is saved: a
// window whose picture holds a solid area of pure black or of unpainted pixels fails the test
// that took it. A window drawn over a transparent picture leaves such an area transparent where
// nothing painted it, and a window that draws a black ground where controls, rows or the room
// of an empty list belong shows it black. Text, lines and frames drawn in black are strokes a
// few pixels thick and pass; only a square of at least kBlankAreaSide pixels of one of those
// kinds fails (a page of a printed form is black text and rules on white, its thickest strokes
// well under that).
//
// The look is compiled with the libraries' optimisation (qm_testing_screenshot, which every
// test program of windows links): the test programs' own files are not optimised, and a scan
// of every pixel there took ten times as long.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Testing {

// The side of the smallest square that counts as a blank area: three times the thickest black
// stroke the windows and printed forms draw (5 pixels, a bold glyph), under the height of one
// row of a list and far under the least room a blank list has left (57 pixels).
inline constexpr int kBlankAreaSide = 16;

// A solid rectangle of a picture: pure opaque black, or fully transparent (unpainted).
struct TBlankArea {
    QRect Area;
    bool Unpainted = false;
};

// Every blank area of the picture with a square of at least `side` pixels in it, each as the
// largest rectangle of its kind around the first such square found.
QList<TBlankArea> BlankAreas(const QImage& picture, int side = kBlankAreaSide);

// A control as a message names it: its class as the program declares it and its name, and
// when the program gave it no name, the control of the layer it lies in, or the nearest one
// with a name.
QString ControlName(const QWidget* control);

// What is amiss with a window's picture, one line for each blank area: the picture's name, the
// window's class and name when it is given, the area's kind and rectangle in the picture's
// pixels, and the control of the window under the area's middle. Empty when nothing is.
QString ScreenshotFaults(const QImage& picture, const QString& name, const QWidget* window = nullptr);

// A window (or any control) as it draws itself, what QWidget::grab gives, drawn over a fully
// transparent picture: where nothing paints, it stays transparent every run.
QImage WindowPicture(QWidget* window);

// Fails the running test where the picture holds a blank area.
void CheckScreenshot(const QImage& picture, const QString& name, const QWidget* window = nullptr);

// Where the pictures go: the screenshots folder beside the programs' folder.
QString ScreenshotFolder();

// Saves a picture under its name in the screenshots folder (a name may hold a subfolder) and
// checks it; the window it shows, when given, names the controls under what is amiss.
void SaveScreenshot(const QImage& picture, const QString& name, const QWidget* window = nullptr);

// Saves the picture of a window (or of any control) as it draws itself, and checks it.
void SaveScreenshot(QWidget* window, const QString& name);

} // namespace Testing
