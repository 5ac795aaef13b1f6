#include "gui/framework/smartlistviewcommons.h"

#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"

#include <cmath>
#include <cstdint>

QByteArray TSmartListViewCommons::FilterNumberString(QByteArray& text, bool integral)
{
    const char separator = Platform::CharToAnsi(Platform::Regional().DecimalSeparator);
    QByteArray out;
    out.reserve(text.size());
    bool separatorKept = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out.append(c);
        } else if (c == separator) {
            if (!integral && !separatorKept) {
                out.append(c);
                separatorKept = true;
            }
        } else if (c == '-') {
            if (out.isEmpty())
                out.append(c);
        }
    }
    if (out.isEmpty())
        out = "0";
    text = out;
    return out;
}

int TSmartListViewCommons::StrToIntEx(const QByteArray& text)
{
    QByteArray cleaned = text;
    FilterNumberString(cleaned, true);
    bool ok = false;
    const int value = cleaned.toInt(&ok, 10);
    return ok ? value : 0;
}

namespace {

// The cleaned text as the foundation's readers of typed numbers take it: they know the
// regional decimal separator and read the digits themselves, so the C library's locale
// (a Polish desktop's comma) never decides what "100,50" is.
QString SmartListCleaned(const QByteArray& text)
{
    QByteArray cleaned = text;
    TSmartListViewCommons::FilterNumberString(cleaned, false);
    return Platform::AnsiToString(cleaned);
}

} // namespace

double TSmartListViewCommons::StrToDoubleEx(const QByteArray& text)
{
    // 0 for what is no number ("-", ","), and for a value beyond the double's range.
    const double value = TextToFloat(SmartListCleaned(text));
    return std::isfinite(value) ? value : 0;
}

Currency TSmartListViewCommons::StrToCurrEx(const QByteArray& text)
{
    // Read in decimal, as the platform converts a text to money; 0 beyond the money type.
    return TextToCurr(SmartListCleaned(text));
}

double TSmartListViewCommons::Approx(double value, int decimals)
{
    if (decimals < 0)
        return value;
    const double power = std::pow(10.0, decimals);
    const double scaled = value * power;
    // A 32-bit step would wrap above 21,474,836.47 at two decimals; 64 bits hold every
    // amount the money type can, and beyond that the double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        return value;
    const int64_t r = value >= 0 ? static_cast<int64_t>(std::floor(scaled + 0.5))
                                 : -static_cast<int64_t>(std::floor(0.5 - scaled));
    return static_cast<double>(r) / power;
}
