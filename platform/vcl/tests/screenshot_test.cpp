/*
 * Checks the search for solid black or unpainted areas in pictures, first on images drawn by hand,
 * then on a real window. The drawn images start white, so only what a case draws can be faulted.
 * The window test shows a window with an unpainted child, expects the fault to name both window
 * and control, then has the child's background filled and expects no fault.
 */
#include "platform/testing/screenshot.h"
#include "platform/vcl/panel.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// RGB32 has no alpha, so a case that calls Punch has to ask for an ARGB format.
QImage Page(const std::function<void(QPainter&)>& draw, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(600, 300, format);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    draw(painter);
    return picture;
}

void Punch(QPainter& painter, const QRect& area)
{
    // Source replaces the pixels, alpha included; under the default SourceOver a transparent fill
    // would leave the white as it was. The mode stays set on the painter for later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
}

// What the check makes of a picture: the faults it names, or none.
TEST(ScreenshotCheck, NamesEverySolidBlackOrUnpaintedAreaAndPassesStrokes)
{
    struct TCase {
        const char* Name;
        QImage Picture;
        QString Fault; // empty: the picture passes
    };
    // Taken from the checker so that the two boundary cases follow it: a square of this side is
    // faulted, one a pixel smaller passes. Other cases bound it too: the hole 40 pixels wide must
    // be reported, the rule 4 pixels thick must not.
    const int side = Testing::kBlankAreaSide;
    QFont heading;
    heading.setPixelSize(40);
    heading.setBold(true);
    QFont body;
    body.setPixelSize(13);
    const TCase cases[] = {
        {"a black block where rows belong",
         Page([](QPainter& p) { p.fillRect(QRect(50, 60, 200, 120), Qt::black); }),
         "rows.png: a solid black area of 200 x 120 pixels at (50, 60)-(249, 179)"},
        {"black text on white, a form page's heading among it",
         Page([&](QPainter& p) {
             p.setPen(Qt::black);
             p.setFont(heading);
             p.drawText(QPoint(20, 60), QStringLiteral("DEKLARACJA VAT-7 WMŁ"));
             p.setFont(body);
             for (int line = 0; line < 12; ++line)
                 p.drawText(QPoint(20, 100 + 15 * line),
                            QStringLiteral("Kwota podatku należnego: 1 234,56 zł. ŻÓŁĆ gęślą jaźń, ■ ● █"));
         }),
         {}},
        {"a transparent block, left unpainted",
         Page([](QPainter& p) { Punch(p, QRect(300, 100, 40, 50)); }, QImage::Format_ARGB32_Premultiplied),
         "rows.png: a solid unpainted (transparent) area of 40 x 50 pixels at (300, 100)-(339, 149)"},
        {"a black block and an unpainted one in a picture with transparency: each named once",
         Page(
             [](QPainter& p) {
                 // A transparent premultiplied pixel has zero colour as well as zero alpha, so a
                 // look at colour alone would take the hole for black; the expected text lists it
                 // once, as unpainted.
                 p.fillRect(QRect(10, 10, 100, 40), Qt::black);
                 Punch(p, QRect(200, 150, 300, 100));
             },
             QImage::Format_ARGB32_Premultiplied),
         "rows.png: a solid black area of 100 x 40 pixels at (10, 10)-(109, 49)\n"
         "rows.png: a solid unpainted (transparent) area of 300 x 100 pixels at (200, 150)-(499, 249)"},
        {"thin black lines: rules, a frame, a thick border",
         Page([](QPainter& p) {
             p.fillRect(QRect(0, 10, 600, 2), Qt::black);
             p.fillRect(QRect(20, 250, 560, 4), Qt::black);
             p.setPen(QPen(Qt::black, 3));
             p.drawRect(QRect(40, 40, 300, 200));
         }),
         {}},
        {"the least black square counts",
         Page([](QPainter& p) { p.fillRect(QRect(10, 20, side, side), Qt::black); }),
         QStringLiteral("rows.png: a solid black area of %1 x %1 pixels at (10, 20)-(%2, %3)")
             .arg(side)
             .arg(10 + side - 1)
             .arg(20 + side - 1)},
        {"a square a pixel smaller is a glyph's size",
         Page([](QPainter& p) { p.fillRect(QRect(10, 20, side - 1, side - 1), Qt::black); }), {}},
        {"dark grey is drawn, not black",
         Page([](QPainter& p) { p.fillRect(QRect(50, 60, 200, 120), QColor(8, 8, 8)); }), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // No window is passed here, so each fault begins with the picture's name alone; two faults
        // are joined by a line break.
        EXPECT_EQ(Testing::ScreenshotFaults(c.Picture, QStringLiteral("rows.png")), c.Fault);
    }
}

} // namespace

// Classes declared as the programs declare their own: without a meta-object of their own.
namespace ScreenshotCheckTest {
// With no Q_OBJECT, metaObject()->className() gives QDialog here, yet the window test expects the
// qualified C++ name. Renaming the class or its namespace changes that text.
class TBookTestWnd : public QDialog {};
class TRowsView : public Vcl::TPanel {};
} // namespace ScreenshotCheckTest

namespace {

// A window that leaves its rows' room unpainted fails the test that photographs it, every run
// (not only when the picture's memory happened to be black), and the failure names the
// picture, the window and the control under the area.
TEST(ScreenshotCheck, AWindowsUnpaintedAreaFailsTheTestNamingTheWindowAndTheControl)
{
    ScreenshotCheckTest::TBookTestWnd window;
    window.resize(400, 300);
    auto* rows = new ScreenshotCheckTest::TRowsView;
    rows->SetName(QStringLiteral("ListView"));
    (new QVBoxLayout(&window))->addWidget(rows);
    // The rows' room: it tells the toolkit it paints all of itself, and paints nothing.
    auto* viewport = new QWidget;
    viewport->setObjectName(QStringLiteral("qt_scrollarea_viewport"));
    // Qt does not erase behind a widget with this attribute, and a plain QWidget draws nothing
    // itself, so nothing fills its area.
    viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    (new QVBoxLayout(rows))->addWidget(viewport);
    window.show();
    QApplication::processEvents();

    const QImage shot = Testing::WindowPicture(&window);
    // In window coordinates, as the fault gives them. QRect's right() is left + width - 1, the
    // last column inside, which fits the message's inclusive corners.
    const QRect place(viewport->mapTo(&window, QPoint(0, 0)), viewport->size());
    EXPECT_EQ(Testing::ScreenshotFaults(shot, QStringLiteral("bookwnd.png"), &window),
              QStringLiteral("bookwnd.png (window ScreenshotCheckTest::TBookTestWnd): a solid unpainted (transparent) "
                             "area of %1 x %2 pixels at (%3, %4)-(%5, %6), under QWidget \"qt_scrollarea_viewport\" "
                             "in ScreenshotCheckTest::TRowsView \"ListView\"")
                  .arg(place.width())
                  .arg(place.height())
                  .arg(place.left())
                  .arg(place.top())
                  .arg(place.right())
                  .arg(place.bottom()));
    // Passes only when the statement raises exactly one non-fatal failure containing this text;
    // that failure is caught and does not fail this test.
    EXPECT_NONFATAL_FAILURE(Testing::CheckScreenshot(shot, QStringLiteral("bookwnd.png"), &window),
                            "bookwnd.png (window ScreenshotCheckTest::TBookTestWnd)");

    // Painted in the window's colour, the same window passes.
    viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Qt skips this fill while the opaque attribute is set, so clearing it above is needed too.
    viewport->setAutoFillBackground(true);
    EXPECT_EQ(Testing::ScreenshotFaults(Testing::WindowPicture(&window), QStringLiteral("bookwnd.png"), &window),
              QString());
}

} // namespace
