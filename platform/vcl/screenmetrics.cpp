#include "platform/vcl/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdint>
#include <limits>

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

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Half the divisor added away from zero rounds halves away from zero; the quotient of
    // the whole product is then truncated towards zero.
    const std::int64_t half = divisor / 2;
    const std::int64_t quotient = (product < 0 ? product - half : product + half) / divisor;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
        return -1;
    return int(quotient);
}

int ScaleFrom120Ppi(int length)
{
    return MulDiv(length, ScreenPixelsPerInch(), 120);
}

int ScaleFrom120PpiTruncated(int length)
{
    return length * ScreenPixelsPerInch() / 120;
}

} // namespace Vcl
