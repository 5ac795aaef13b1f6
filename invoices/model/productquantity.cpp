#include "invoices/model/productquantity.h"

#include "foundation/numbers.h"
#include "foundation/vatcalc.h"

#include <cmath>

namespace Zoreradarod {

TProductQuantity::TProductQuantity(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(30, parent, linkColumn, false)
{
}

QString TProductQuantity::GetText() const
{
    return QuantityToText(Quantity.GetValue(), Decimals.GetValue(), false, DecimalMode.GetValue());
}

QString TProductQuantity::GetLocaleText() const
{
    return QuantityToText(Quantity.GetValue(), Decimals.GetValue(), true, DecimalMode.GetValue());
}

double TProductQuantity::SetFromText(const QString& text, bool keepDecimals)
{
    Quantity.SetValue(TextToQuantity(text));
    DecimalMode.SetValue(!IsTimeText(text));
    Decimals.SetValue(keepDecimals ? GetTextDecimalPlaces(text) : -1);
    return Quantity.GetValue();
}

QString QuantityToText(double value, int decimals, bool systemLocale, bool decimalMode)
{
    if (decimalMode) {
        if (decimals < 0)
            return TrimTrailingZeros(FloatToDisplayStr(value, 15, systemLocale, false));
        return FloatToDisplayStr(value, decimals, systemLocale, false);
    }
    const double magnitude = std::fabs(value);
    double hours = std::trunc(magnitude);
    double minutes = std::floor((magnitude - hours) * 60 + 0.5);
    // 1.999 h is two hours, never 1:60.
    if (minutes >= 60) {
        minutes = 0;
        hours += 1;
    }
    QString text = QString::number(hours, 'f', 0) + u':' + QStringLiteral("%1").arg(int(minutes), 2, 10, QChar(u'0'));
    if (value < 0)
        text.prepend(u'-');
    return text;
}

double TextToQuantity(const QString& text)
{
    if (!IsTimeText(text))
        return TextToFloat(text);
    const qsizetype colon = text.indexOf(u':');
    double hours = std::trunc(std::fabs(TextToFloat(text.left(colon))));
    double minutes = std::trunc(std::fabs(TextToFloat(text.mid(colon + 1))));
    // Whole hours carried over from the minutes at once: a typed "1:99999999999" must not
    // spin through sixty minutes at a time.
    hours += std::floor(minutes / 60);
    minutes = std::fmod(minutes, 60);
    // Hours and minutes each within range may still add up past the largest number: such a
    // time is as unreadable as a number beyond it, not an infinite quantity.
    const double quantity = hours + minutes / 60;
    return std::isfinite(quantity) ? quantity : 0;
}

bool IsTimeText(const QString& text)
{
    return text.count(u':') == 1;
}

} // namespace Zoreradarod
