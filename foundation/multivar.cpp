/*
 * Stores a value under one kind tag and converts it when it is read. Constructors and assignments
 * go through the Set methods, which write one member and the kind; the getters switch on the kind
 * and convert that member. The comparisons are built on the getters, so they take on their
 * truncation and rounding. An empty value reads as zero, false or an empty text.
 */
#include "foundation/multivar.h"

#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"

#include <cmath>

namespace {

// A float truncated toward zero; outside the 64-bit range it stops at the bounds, and
// a NaN is nothing.
int64_t Truncated(long double value)
{
    // 2^63 is exact in floating point, while INT64_MAX may round up to it; hence the tests against
    // the limit use >= and the cast sees only values that fit.
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    // A NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return INT64_MAX;
    if (value <= -limit)
        return INT64_MIN;
    // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int64_t>(value);
}

// A number times 10,000, rounded half to even, as an amount.
Currency AsAmount(long double value)
{
    return Currency::FromReal(value);
}

} // namespace

TMultiVar::TMultiVar() = default;

// A virtual call from a constructor runs this class's own setter, even when the object being built
// is of a derived class that overrides it. The same holds for the constructors below.
TMultiVar::TMultiVar(int value)
{
    SetInt64(value);
}

TMultiVar::TMultiVar(unsigned value)
{
    SetUInt64(value);
}

TMultiVar::TMultiVar(double value)
{
    SetFloat(value);
}

TMultiVar::TMultiVar(const char* ansiText)
{
    // A null pointer gives an empty text of kind mvString, not an empty value.
    SetString(ansiText ? Platform::AnsiToString(QByteArray(ansiText)) : QString());
}

TMultiVar::TMultiVar(const QString& value)
{
    SetString(value);
}

TMultiVar::TMultiVar(Currency value)
{
    SetCurrency(value);
}

TMultiVar::TMultiVar(TDateTime value)
{
    SetDateTime(value);
}

int64_t TMultiVar::GetInt64() const
{
    switch (FKind) {
    case mvInt64:
        return FInt64;
    case mvUInt64:
        // Values above INT64_MAX wrap to negative ones: the largest uint64_t reads as -1.
        return static_cast<int64_t>(FUInt64);
    case mvFloat:
        return Truncated(FFloat);
    case mvString:
        return TextToInt(FString); // 32 bits, sign-extended
    case mvBool:
        return FBool ? 1 : 0;
    case mvCurrency:
        // The raw value counts ten-thousandths: 19999 (1.9999) gives 1 and -15000 (-1.5) gives -1.
        return FCurrency.Val / 10000; // whole units, truncated
    case mvDateTime:
        return Truncated(FDateTime.Val);
    case mvEmpty:
        break;
    }
    return 0;
}

void TMultiVar::SetInt64(int64_t value)
{
    FInt64 = value;
    FKind = mvInt64;
}

uint64_t TMultiVar::GetUInt64() const
{
    if (FKind == mvUInt64)
        return FUInt64;
    // Other kinds pass through the signed getter first. An mvInt64 of -1 becomes
    // 18446744073709551615, and a float of 1e19 stops at INT64_MAX although uint64_t could hold
    // it.
    return static_cast<uint64_t>(GetInt64());
}

void TMultiVar::SetUInt64(uint64_t value)
{
    FUInt64 = value;
    FKind = mvUInt64;
}

long double TMultiVar::GetFloat() const
{
    switch (FKind) {
    case mvInt64:
        return static_cast<long double>(FInt64);
    case mvUInt64:
        return static_cast<long double>(FUInt64);
    case mvFloat:
        return FFloat;
    case mvString:
        return TextToFloat(FString);
    case mvBool:
        return FBool ? 1 : 0;
    case mvCurrency:
        return FCurrency.ToReal();
    case mvDateTime:
        return FDateTime.Val;
    case mvEmpty:
        break;
    }
    return 0;
}

void TMultiVar::SetFloat(long double value)
{
    FFloat = value;
    FKind = mvFloat;
}

QString TMultiVar::GetString() const
{
    switch (FKind) {
    case mvInt64:
        return QString::number(FInt64);
    case mvUInt64:
        return QString::number(FUInt64);
    case mvFloat:
        // The float is narrowed to double before it is formatted, so digits beyond a double's
        // precision don't reach the text.
        return FloatToDisplayStr(static_cast<double>(FFloat), -1, true, false);
    case mvString:
        return FString;
    case mvBool:
        return FBool ? QStringLiteral("true") : QStringLiteral("false");
    case mvCurrency:
        return CurrToDisplayStr(FCurrency, 4, true, false);
    case mvDateTime:
        return DateTimeToStr(FDateTime);
    case mvEmpty:
        break;
    }
    return QString();
}

void TMultiVar::SetString(const QString& value)
{
    FString = value;
    FKind = mvString;
}

bool TMultiVar::GetBool() const
{
    switch (FKind) {
    case mvInt64:
        return FInt64 != 0;
    case mvUInt64:
        return FUInt64 != 0;
    case mvFloat:
        // A NaN differs from 0 and so reads as true, while GetInt64 gives 0 for it.
        return FFloat != 0;
    case mvString:
        // "true" counts in any letter case; any other text is true when its integer reading is not
        // 0.
        return FString.toLower() == QStringLiteral("true") || TextToInt(FString) != 0;
    case mvBool:
        return FBool;
    case mvCurrency:
        return FCurrency.Val != 0;
    case mvDateTime:
        return FDateTime.Val != 0;
    case mvEmpty:
        break;
    }
    return false;
}

void TMultiVar::SetBool(bool value)
{
    FBool = value;
    FKind = mvBool;
}

Currency TMultiVar::GetCurrency() const
{
    switch (FKind) {
    case mvInt64:
        return AsAmount(static_cast<long double>(FInt64));
    case mvUInt64:
        return AsAmount(static_cast<long double>(FUInt64));
    case mvFloat:
        return AsAmount(FFloat);
    case mvString:
        return TextToCurr(FString);
    case mvBool:
        // Raw 10000 is one whole unit, so true becomes 1.0000.
        return Currency::FromRaw(FBool ? 10000 : 0);
    case mvCurrency:
        return FCurrency;
    case mvDateTime:
        return AsAmount(FDateTime.Val);
    case mvEmpty:
        break;
    }
    return Currency();
}

void TMultiVar::SetCurrency(Currency value)
{
    FCurrency = value;
    FKind = mvCurrency;
}

TDateTime TMultiVar::GetDateTime() const
{
    switch (FKind) {
    case mvInt64:
        return TDateTime(static_cast<double>(FInt64));
    case mvUInt64:
        return TDateTime(static_cast<double>(FUInt64));
    case mvFloat:
        return TDateTime(static_cast<double>(FFloat));
    case mvString:
        return DBStrToDateTime(FString);
    case mvBool:
        return TDateTime(FBool ? 1 : 0);
    case mvCurrency:
        return TDateTime(FCurrency.ToDouble());
    case mvDateTime:
        return FDateTime;
    case mvEmpty:
        break;
    }
    return TDateTime();
}

void TMultiVar::SetDateTime(TDateTime value)
{
    FDateTime = value;
    FKind = mvDateTime;
}

// The kind is what makes the value empty, since the getters look at it before any member.
void TMultiVar::Clear()
{
    FKind = mvEmpty;
    FInt64 = 0;
    FUInt64 = 0;
    FFloat = 0;
    FBool = false;
    FCurrency = Currency();
    FDateTime = TDateTime();
}

// Outside a constructor the setter call is fully virtual, so a derived class's override takes part
// in each of these assignments.
TMultiVar& TMultiVar::operator=(int value)
{
    SetInt64(value);
    return *this;
}

TMultiVar& TMultiVar::operator=(double value)
{
    SetFloat(value);
    return *this;
}

TMultiVar& TMultiVar::operator=(const char16_t* value)
{
    // As with the 8-bit constructor, null gives an empty text of kind mvString.
    SetString(value ? QString::fromUtf16(value) : QString());
    return *this;
}

TMultiVar& TMultiVar::operator=(const QString& value)
{
    SetString(value);
    return *this;
}

// There is no constructor from bool: TMultiVar(true) picks the int one and holds mvInt64 1, while
// this assignment gives mvBool.
TMultiVar& TMultiVar::operator=(bool value)
{
    SetBool(value);
    return *this;
}

TMultiVar& TMultiVar::operator=(TDateTime value)
{
    SetDateTime(value);
    return *this;
}

// The right operand is converted to the left one's kind, so swapping the sides can change the
// answer. An mvInt64 of 1 equals an mvFloat of 1.5, which truncates to 1; with the float on the
// left, 1.5 is compared with 1 and they differ.
bool TMultiVar::operator==(const TMultiVar& other) const
{
    // Two empty values are unequal too.
    if (FKind == mvEmpty || other.FKind == mvEmpty)
        return false;
    switch (FKind) {
    case mvInt64:
        return GetInt64() == other.GetInt64();
    case mvUInt64:
        return GetUInt64() == other.GetUInt64();
    case mvFloat:
        return GetFloat() == other.GetFloat();
    case mvString:
        return GetString() == other.GetString();
    case mvBool:
        return GetBool() == other.GetBool();
    case mvCurrency:
        return GetCurrency() == other.GetCurrency();
    case mvDateTime:
        return GetDateTime().Val == other.GetDateTime().Val;
    case mvEmpty:
        break;
    }
    return false;
}

// Unlike the comparison of two TMultiVar values, this has no test for empty: an empty value reads
// as false and so equals false.
bool TMultiVar::operator==(bool value) const
{
    return GetBool() == value;
}

bool TMultiVar::operator==(TDateTime value) const
{
    return GetDateTime().Val == value.Val;
}

// a > b need not agree with b < a when the kinds differ: an mvFloat of 1.5 is greater than an
// mvInt64 of 1, yet that integer is not less than the float, which truncates to 1.
bool TMultiVar::operator>(const TMultiVar& other) const
{
    if (FKind == mvEmpty || other.FKind == mvEmpty)
        return false;
    switch (FKind) {
    case mvInt64:
        return GetInt64() > other.GetInt64();
    case mvUInt64:
        return GetUInt64() > other.GetUInt64();
    case mvFloat:
        return GetFloat() > other.GetFloat();
    case mvCurrency:
        return GetCurrency() > other.GetCurrency();
    case mvDateTime:
        return GetDateTime().Val > other.GetDateTime().Val;
    default:
        return false; // texts and booleans have no order here
    }
}

bool TMultiVar::operator<(const TMultiVar& other) const
{
    if (FKind == mvEmpty || other.FKind == mvEmpty)
        return false;
    switch (FKind) {
    case mvInt64:
        return GetInt64() < other.GetInt64();
    case mvUInt64:
        return GetUInt64() < other.GetUInt64();
    case mvFloat:
        return GetFloat() < other.GetFloat();
    case mvCurrency:
        return GetCurrency() < other.GetCurrency();
    case mvDateTime:
        return GetDateTime().Val < other.GetDateTime().Val;
    // Texts and booleans are unordered, so for them both < and > give false, whatever the right
    // side holds.
    default:
        return false;
    }
}

// Every kind is compared as a float, texts by their numeric reading. An empty value counts as 0,
// so it is >= 0.
bool TMultiVar::operator>=(double value) const
{
    return GetFloat() >= value;
}
