/*
 * Converts a value held in one of several kinds to whichever type the caller asks for, and
 * compares values across kinds. Numeric conversions go through Number(), so AsInt, AsDouble and
 * AsDateTime agree on how text, flags and amounts are read. An empty value or text that is no
 * number reads as 0.
 */
#include "gui/framework/smartlistvalue.h"

#include "platform/os/regionalsettings.h"

#include <QDateTime>

namespace {

// Tries the dot first and then the regional separator, so with a comma set both "1.5" and "1,5"
// give 1.5. On failure out keeps what the caller put there.
bool SmartListTextNumber(const QString& text, long double& out)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    double d = trimmed.toDouble(&ok);
    if (!ok) {
        QString local = trimmed;
        local.replace(Platform::Regional().DecimalSeparator, u'.');
        d = local.toDouble(&ok);
    }
    if (ok)
        out = d;
    return ok;
}

} // namespace

long double TSmartListValue::Number() const
{
    switch (FKind) {
    case vkBool:
        // True is -1, as in a variant, so it does not equal the integer 1.
        return FInt ? -1 : 0;
    case vkByte:
    case vkInt:
        return static_cast<long double>(FInt);
    case vkDouble:
    case vkDateTime:
        return FDouble;
    case vkCurrency:
        return Currency::FromRaw(FInt).ToReal();
    case vkString: {
        long double n = 0;
        SmartListTextNumber(FString, n);
        return n;
    }
    case vkEmpty:
        break;
    }
    return 0;
}

bool TSmartListValue::AsBool() const
{
    if (FKind == vkString) {
        const QString t = FString.trimmed().toLower();
        if (t == u"true")
            return true;
        if (t == u"false")
            return false;
    }
    return Number() != 0;
}

int TSmartListValue::AsInt() const
{
    const long double n = Number();
    if (n >= 2147483647.0L)
        return 2147483647;
    if (n <= -2147483648.0L)
        return -2147483647 - 1;
    // 2.5 gives 3 and -2.5 gives -3; the limits above keep large numbers out of the cast.
    return static_cast<int>(n >= 0 ? n + 0.5L : n - 0.5L); // variants round, they do not cut
}

double TSmartListValue::AsDouble() const
{
    return static_cast<double>(Number());
}

Currency TSmartListValue::AsCurrency() const
{
    if (FKind == vkCurrency)
        return Currency::FromRaw(FInt);
    // An amount too large for Currency becomes a default Currency instead of an exception.
    try {
        return Currency::FromReal(Number());
    } catch (const ECurrencyOverflow&) {
        return Currency();
    }
}

TDateTime TSmartListValue::AsDateTime() const
{
    return TDateTime(AsDouble());
}

QString TSmartListValue::AsString() const
{
    switch (FKind) {
    case vkEmpty:
        return QString();
    case vkBool:
        return FInt ? QStringLiteral("True") : QStringLiteral("False");
    case vkByte:
    case vkInt:
        return QString::number(FInt);
    case vkDouble:
        return QString::number(FDouble, 'g', 15).replace(u'.', Platform::Regional().DecimalSeparator);
    case vkCurrency: {
        QString text = QString::number(static_cast<double>(Currency::FromRaw(FInt).ToReal()), 'f', 4);
        // 12.5000 becomes 12.5 and 100.0000 becomes 100: once the point is gone the loop stops, so
        // zeros of the whole part stay.
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
        return text.replace(u'.', Platform::Regional().DecimalSeparator);
    }
    case vkDateTime:
        return DateTimeToStr(TDateTime(FDouble));
    case vkString:
        return FString;
    }
    return QString();
}

bool TSmartListValue::operator==(const TSmartListValue& other) const
{
    if (FKind == vkEmpty || other.FKind == vkEmpty)
        return FKind == other.FKind;
    if (FKind == vkString && other.FKind == vkString)
        return FString == other.FString;
    // Text meets a number by its numeric reading, so "2.50" equals 2.5; text that is no number
    // equals none.
    if (FKind == vkString || other.FKind == vkString) {
        long double n = 0;
        if (!SmartListTextNumber(FKind == vkString ? FString : other.FString, n))
            return false;
        return n == (FKind == vkString ? other.Number() : Number());
    }
    if (FKind == vkCurrency && other.FKind == vkCurrency)
        return FInt == other.FInt;
    // Compared as the doubles a variant holds: an amount of 1.2345 equals the double 1.2345.
    return static_cast<double>(Number()) == static_cast<double>(other.Number());
}
