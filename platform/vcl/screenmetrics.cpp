#include "platform/vcl/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace Vcl {
namespace {
int gFixedPixelsPerInch = 0;
} // namespace

int ScreenPixelsPerInch()
{
    if (gFixedPixelsPerInch > 0)
        return gFixedPixelsPerInch;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void SetScreenPixelsPerInch(int ppi)
{
    gFixedPixelsPerInch = ppi > 0 ? ppi : 0;
}

int ScaleFrom120Ppi(int length)
{
    return length * ScreenPixelsPerInch() / 120;
}

} // namespace Vcl
