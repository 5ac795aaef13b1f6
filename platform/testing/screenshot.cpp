#include "platform/testing/screenshot.h"

#include "platform/vcl/component.h"

#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QRegion>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Testing {

namespace {

// The largest rectangle around a blank square that is all of the square's kind, grown a line
// at a time on each side while the whole line is.
template <typename Kind>
QRect GrowBlank(const QImage& picture, QRect area, Kind kind)
{
    const auto pixel = [&picture](int x, int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x]; };
    const auto column = [&](int x) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (!kind(pixel(x, y)))
                return false;
        return true;
    };
    const auto row = [&](int y) {
        for (int x = area.left(); x <= area.right(); ++x)
            if (!kind(pixel(x, y)))
                return false;
        return true;
    };
    for (bool grew = true; grew;) {
        grew = false;
        if (area.left() > 0 && column(area.left() - 1)) {
            area.setLeft(area.left() - 1);
            grew = true;
        }
        if (area.right() < picture.width() - 1 && column(area.right() + 1)) {
            area.setRight(area.right() + 1);
            grew = true;
        }
        if (area.top() > 0 && row(area.top() - 1)) {
            area.setTop(area.top() - 1);
            grew = true;
        }
        if (area.bottom() < picture.height() - 1 && row(area.bottom() + 1)) {
            area.setBottom(area.bottom() + 1);
            grew = true;
        }
    }
    return area;
}

// A control's class as the program declares it: the layer's windows and controls carry no
// meta-object of their own, so the toolkit would name them by its own class.
QString ClassName(const QObject* control)
{
    int status = 0;
    const char* mangled = typeid(*control).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

// The name the program gave a control: the layer's name of its own controls, else the toolkit
// object's name unless it is one the toolkit gives its parts. Empty when it has none.
QString OwnName(const QWidget* control)
{
    const auto* component = dynamic_cast<const Vcl::TComponent*>(control);
    if (component && !component->Name().isEmpty())
        return component->Name();
    return control->objectName().startsWith(QLatin1String("qt_")) ? QString() : control->objectName();
}

// The blank areas of one kind: one scan of the picture's lines, finding on each its runs of
// blank pixels and, for each column a run of at least `side` pixels covers, for how many lines
// in a row one has (and the last line one did, so a column no such run covers needs no
// writing). Where that count reaches `side`, a blank square ends there. The square is grown to
// its whole rectangle, and squares inside a rectangle already found are not reported again.
template <typename Kind>
void FindBlankAreas(const QImage& picture, int side, bool unpainted, Kind blank, QList<TBlankArea>& found)
{
    const int width = picture.width();
    std::vector<int> lines(width, 0);
    std::vector<int> lastLine(width, -2);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width;) {
            if (!blank(line[x])) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && blank(line[end]))
                ++end;
            for (int column = x + side - 1; column < end; ++column) {
                lines[column] = lastLine[column] == y - 1 ? lines[column] + 1 : 1;
                lastLine[column] = y;
                if (lines[column] < side)
                    continue;
                const QRect square(column - side + 1, y - side + 1, side, side);
                const bool known = std::any_of(found.cbegin(), found.cend(), [&](const TBlankArea& area) {
                    return area.Unpainted == unpainted && area.Area.contains(square);
                });
                if (!known)
                    found << TBlankArea{GrowBlank(picture, square, blank), unpainted};
            }
            x = end;
        }
    }
}

} // namespace

QList<TBlankArea> BlankAreas(const QImage& source, int side)
{
    const bool direct = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32 ||
                        source.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage picture = direct ? source : source.convertToFormat(QImage::Format_ARGB32);
    QList<TBlankArea> found;
    if (picture.hasAlphaChannel()) {
        FindBlankAreas(picture, side, false, [](QRgb pixel) { return pixel == 0xFF000000u; }, found);
        FindBlankAreas(picture, side, true, [](QRgb pixel) { return qAlpha(pixel) == 0; }, found);
    } else {
        FindBlankAreas(picture, side, false, [](QRgb pixel) { return (pixel & 0x00FFFFFFu) == 0; }, found);
    }
    return found;
}

QString ControlName(const QWidget* control)
{
    QString named = ClassName(control);
    const QString own = OwnName(control);
    if (!own.isEmpty())
        return named + QStringLiteral(" \"%1\"").arg(own);
    if (!control->objectName().isEmpty())
        named += QStringLiteral(" \"%1\"").arg(control->objectName());
    // The toolkit's parts of a control are named by the control they belong to: the nearest
    // with a name, or a control of the layer.
    for (const QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget())
        if (!OwnName(outer).isEmpty() || dynamic_cast<const Vcl::TComponent*>(outer))
            return named + QStringLiteral(" in ") + ControlName(outer);
    return named;
}

QString ScreenshotFaults(const QImage& picture, const QString& name, const QWidget* window)
{
    QStringList faults;
    const QString where = window ? QStringLiteral("%1 (window %2)").arg(name, ControlName(window)) : name;
    for (const TBlankArea& blank : BlankAreas(picture)) {
        const QRect& a = blank.Area;
        QString fault =
            QStringLiteral("%1: a solid %2 area of %3 x %4 pixels at (%5, %6)-(%7, %8)")
                .arg(where, blank.Unpainted ? QStringLiteral("unpainted (transparent)") : QStringLiteral("black"))
                .arg(a.width())
                .arg(a.height())
                .arg(a.left())
                .arg(a.top())
                .arg(a.right())
                .arg(a.bottom());
        if (window) {
            const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
            const QWidget* under = window->childAt((QPointF(a.center()) / ratio).toPoint());
            fault += QStringLiteral(", under %1").arg(ControlName(under ? under : window));
        }
        faults << fault;
    }
    return faults.join(u'\n');
}

// QWidget::grab draws into a pixmap it leaves as its memory was where the window is opaque, so
// a part nothing paints shows black one run and the remains of earlier drawings the next. A
// grab of one pixel first readies the window as a whole grab does (its pending resizes sent, a
// window not yet shown laid out and sized); the window is then drawn as grab draws it.
QImage WindowPicture(QWidget* window)
{
    (void)window->grab(QRect(0, 0, 1, 1));
    const qreal ratio = window->devicePixelRatioF();
    QImage picture(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    window->render(&picture, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture;
}

void CheckScreenshot(const QImage& picture, const QString& name, const QWidget* window)
{
    const QString faults = ScreenshotFaults(picture, name, window);
    if (!faults.isEmpty())
        ADD_FAILURE() << faults.toStdString();
}

QString ScreenshotFolder() { return QStringLiteral(QM_TEST_BIN_DIR "/../screenshots"); }

void SaveScreenshot(const QImage& picture, const QString& name, const QWidget* window)
{
    const QString path = ScreenshotFolder() + u'/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    CheckScreenshot(picture, name, window);
}

void SaveScreenshot(QWidget* window, const QString& name)
{
    SaveScreenshot(WindowPicture(window), name, window);
}

} // namespace Testing
