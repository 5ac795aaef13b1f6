#include "xml/xsdmultivar.h"

#include "xml/xsdtext.h"

#include "foundation/numbers.h"

#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Xsd {

namespace {

qint64 SaturatedInt64(long double value)
{
    if (!std::isfinite(value))
        return 0;
    const long double rounded = std::round(value);
    if (rounded >= 9223372036854775807.0L)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9223372036854775808.0L)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

QString RegionalNumber(QString text)
{
    return text.replace(u'.', Platform::Regional().DecimalSeparator);
}

} // namespace

TMultiVar::TMultiVar(const char* value)
    : FText(value ? Platform::AnsiToString(QByteArray(value)) : QString()), FKind(vkString)
{
}

void TMultiVar::CopyPayload(const TMultiVar& other)
{
    switch (FKind) {
    case vkString: new (&FText) QString(other.FText); break;
    case vkFloat:
    case vkDateTime: std::memcpy(FFloat, other.FFloat, sizeof FFloat); break;
    case vkBool: FBool = other.FBool; break;
    default: FInt = other.FInt; break;
    }
}

void TMultiVar::MovePayload(TMultiVar& other) noexcept
{
    if (FKind == vkString)
        new (&FText) QString(std::move(other.FText));
    else
        CopyPayload(other);
}

TMultiVar& TMultiVar::AssignWithText(const TMultiVar& other)
{
    if (this == &other)
        return *this;
    if (FKind == vkString && other.FKind == vkString) {
        FText = other.FText;
        return *this;
    }
    this->~TMultiVar();
    FKind = other.FKind;
    FInt = 0;
    CopyPayload(other);
    return *this;
}

TMultiVar& TMultiVar::AssignWithText(TMultiVar&& other) noexcept
{
    if (this == &other)
        return *this;
    if (FKind == vkString && other.FKind == vkString) {
        FText = std::move(other.FText);
        return *this;
    }
    this->~TMultiVar();
    FKind = other.FKind;
    FInt = 0;
    MovePayload(other);
    return *this;
}

TMultiVar TMultiVar::FromInt64(qint64 value)
{
    TMultiVar v;
    v.FKind = vkInt64;
    v.FInt = value;
    return v;
}

TMultiVar TMultiVar::FromUInt64(quint64 value)
{
    TMultiVar v;
    v.FKind = vkUInt64;
    v.FInt = qint64(value);
    return v;
}

TMultiVar TMultiVar::FromBool(bool value)
{
    TMultiVar v;
    v.FKind = vkBool;
    v.FBool = value;
    return v;
}

TMultiVar TMultiVar::FromDateTime(double value)
{
    TMultiVar v;
    v.FKind = vkDateTime;
    v.SetFloat(value);
    return v;
}

TMultiVar TMultiVar::FromCurrencyRaw(qint64 amountTimes10000)
{
    TMultiVar v;
    v.FKind = vkCurrency;
    v.FInt = amountTimes10000;
    return v;
}

QString TMultiVar::GetString() const
{
    switch (FKind) {
    case vkEmpty: return QString();
    case vkInt64: return QString::number(FInt);
    case vkUInt64: return QString::number(quint64(FInt));
    case vkFloat: return RegionalNumber(FloatToDBStr(Float(), -1));
    case vkString: return FText;
    case vkBool: return FBool ? QStringLiteral("true") : QStringLiteral("false");
    case vkCurrency: return RegionalNumber(FloatToDBStr(FInt / 10000.0L, 4));
    case vkDateTime: return DateTimeToDisplayStr(double(Float()));
    }
    return QString();
}

long double TMultiVar::GetFloat() const
{
    switch (FKind) {
    case vkInt64: return FInt;
    case vkUInt64: return quint64(FInt);
    case vkFloat:
    case vkDateTime: return Float();
    case vkString: return TextToFloat(FText);
    case vkBool: return FBool ? 1 : 0;
    case vkCurrency: return FInt / 10000.0L;
    default: return 0;
    }
}

qint64 TMultiVar::GetInt64() const
{
    switch (FKind) {
    case vkInt64:
    case vkUInt64: return FInt;
    case vkFloat:
    case vkDateTime: return SaturatedInt64(Float());
    case vkString: return TextToInt(FText); // 32 bits, sign-extended
    case vkBool: return FBool ? 1 : 0;
    case vkCurrency: return SaturatedInt64(FInt / 10000.0L);
    default: return 0;
    }
}

bool TMultiVar::GetBool() const
{
    switch (FKind) {
    case vkString:
        return FText.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || TextToFloat(FText) != 0;
    case vkBool: return FBool;
    case vkEmpty: return false;
    default: return GetFloat() != 0;
    }
}

double TMultiVar::GetDateTime() const
{
    switch (FKind) {
    case vkString: return DBStrToDateTime(FText).Val;
    case vkEmpty: return 0;
    default: return double(GetFloat());
    }
}

qint64 TMultiVar::GetCurrencyRaw() const
{
    if (FKind == vkCurrency)
        return FInt;
    return SaturatedInt64(GetFloat() * 10000.0L);
}

bool TMultiVar::operator==(const TMultiVar& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    switch (FKind) {
    case vkInt64:
    case vkUInt64: return FInt == other.GetInt64();
    case vkFloat: return Float() == other.GetFloat();
    case vkString: return FText == other.GetString();
    case vkBool: return FBool == other.GetBool();
    case vkCurrency: return FInt == other.GetCurrencyRaw();
    case vkDateTime: return double(Float()) == other.GetDateTime();
    default: return false;
    }
}

bool TMultiVar::Identical(const TMultiVar& other) const
{
    if (FKind != other.FKind)
        return false;
    switch (FKind) {
    case vkEmpty: return true;
    case vkInt64:
    case vkUInt64:
    case vkCurrency: return FInt == other.FInt;
    case vkString: return FText == other.FText;
    case vkBool: return FBool == other.FBool;
    case vkFloat:
    case vkDateTime: {
        // Equal numbers of the same sign; NaN is never identical, not even to itself.
        const long double a = Float();
        const long double b = other.Float();
        return a == b && std::signbit(a) == std::signbit(b);
    }
    default: return false;
    }
}

bool TMultiVar::operator<(const TMultiVar& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    switch (FKind) {
    case vkInt64: return FInt < other.GetInt64();
    case vkUInt64: return quint64(FInt) < quint64(other.GetInt64());
    case vkFloat: return Float() < other.GetFloat();
    case vkCurrency: return FInt < other.GetCurrencyRaw();
    case vkDateTime: return double(Float()) < other.GetDateTime();
    default: return false;
    }
}

bool TMultiVar::operator>(const TMultiVar& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    switch (FKind) {
    case vkInt64: return FInt > other.GetInt64();
    case vkUInt64: return quint64(FInt) > quint64(other.GetInt64());
    case vkFloat: return Float() > other.GetFloat();
    case vkCurrency: return FInt > other.GetCurrencyRaw();
    case vkDateTime: return double(Float()) > other.GetDateTime();
    default: return false;
    }
}

} // namespace Xsd
