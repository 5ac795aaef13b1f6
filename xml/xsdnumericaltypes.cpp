#include "xml/xsdnumericaltypes.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"

#include "xml/xsdtext.h"

#include <array>
#include <charconv>
#include <cmath>

using Xsd::TMultiVar;

namespace {

// Digits of a number written in its shortest form, the zero before the point included.
int DigitCount(const QString& text)
{
    int count = 0;
    for (QChar c : text)
        if (c.isDigit())
            ++count;
    return count;
}

// 10 to the power, exact: a row number of every row of a file is checked against its digits.
long double XsdPowerOfTen(int exponent)
{
    static const auto kPowers = [] {
        std::array<long double, 19> powers{};
        long double power = 1;
        for (long double& entry : powers) {
            entry = power;
            power *= 10;
        }
        return powers;
    }();
    return exponent >= 0 && exponent < int(kPowers.size()) ? kPowers[size_t(exponent)] : std::pow(10.0L, exponent);
}

int FractionLength(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

} // namespace

void TXsdNumericalBase::CheckRange(TMultiVar& value)
{
    const quint8 bounds = Bounds();
    if ((bounds == 1 || bounds == 3) && value < MinValue()) {
        if (FAutoCorrect)
            value = MinValue();
        else
            RaiseOutOfRange(value.GetString());
    }
    if ((bounds == 2 || bounds == 3) && value > MaxValue()) {
        if (FAutoCorrect)
            value = MaxValue();
        else
            RaiseOutOfRange(value.GetString());
    }
}

const TMultiVar& TXsdNumericalBase::MinValue() const
{
    static const TMultiVar none;
    return RareFacets() ? RareFacets()->MinValue : none;
}

const TMultiVar& TXsdNumericalBase::MaxValue() const
{
    static const TMultiVar none;
    return RareFacets() ? RareFacets()->MaxValue : none;
}

TXsdDecimal::TXsdDecimal(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    FValue = 0.0;
}

void TXsdDecimal::SeedRareFacets(TXsdRareFacets& facets) const
{
    facets.MinValue = 0.0;
    facets.MaxValue = 0.0;
}

void TXsdDecimal::ParseText(const QString& text)
{
    // Read as stored numbers are: the point is the only decimal separator, other characters
    // inside a part count for nothing and a text without a number reads as 0.
    const long double number = DBStrToFloat(text);
    const QString shortest = Xsd::FloatToDBStr(number, -1);
    if (FTotalDigits >= 0 && DigitCount(shortest) > FTotalDigits)
        RaiseInvalidFormat(shortest);
    if (FFractionDigits >= 0 && !FAutoCorrect && FractionLength(shortest) > FFractionDigits)
        RaiseInvalidFormat(shortest);
    StoreRounded(TMultiVar(number), true);
}

QString TXsdDecimal::FormatValue(const TMultiVar& value) const
{
    return Xsd::FloatToDBStr(value.GetFloat(), FFractionDigits);
}

void TXsdDecimal::AppendXmlValue(QByteArray& line, const TMultiVar& value) const
{
    // Amounts are written straight from their digits; other numbers as FormatValue gives them.
    char digits[32];
    if (const int written = Xsd::WriteExactDecimal(digits, value.GetFloat(), FFractionDigits)) {
        Xsd::AppendBytes(line, QByteArrayView(digits, written));
        return;
    }
    TXsdValue::AppendXmlValue(line, value);
}

void TXsdDecimal::StoreValue(TMultiVar value)
{
    // An amount is rounded on its ten-thousandths, as StoreRounded would round its value, without
    // going through the value first: a file sets one on nearly every element.
    long double rounded = 0;
    if (value.Kind() == TMultiVar::vkCurrency && FFractionDigits >= 0 && FAutoCorrect &&
        Xsd::RoundTenThousandthsToDecimals(value.GetCurrencyRaw(), FFractionDigits, rounded)) {
        TMultiVar result(rounded);
        CheckRange(result);
        CheckEnumeration(result);
        FValue = std::move(result);
        return;
    }
    StoreRounded(value, value.Kind() != TMultiVar::vkFloat);
}

void TXsdDecimal::StoreRounded(TMultiVar value, bool exactDecimal)
{
    if (FFractionDigits >= 0) {
        if (FAutoCorrect) {
            // A number read from text or an amount is rounded on its decimal digits; a binary
            // floating value the way every amount of the system is rounded, so that the file
            // shows the grosz the program shows (2.675 as a double gives 2.68).
            value = exactDecimal ? TMultiVar(Xsd::RoundToDecimals(value.GetFloat(), FFractionDigits))
                                 : TMultiVar(::RoundToDecimals(double(value.GetFloat()), unsigned(FFractionDigits)));
        } else {
            const QString shortest = Xsd::FloatToDBStr(value.GetFloat(), -1);
            if (FractionLength(shortest) > FFractionDigits)
                RaiseInvalidFormat(shortest);
        }
    }
    CheckRange(value);
    CheckEnumeration(value);
    FValue = value;
}

TXsdInteger::TXsdInteger(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    FAutoCorrect = false;
    FValue = 0;
}

void TXsdInteger::SeedRareFacets(TXsdRareFacets& facets) const
{
    facets.MinValue = TMultiVar::FromInt64(0);
    facets.MaxValue = TMultiVar::FromInt64(0);
}

void TXsdInteger::ParseText(const QString& text)
{
    // The text's digits, led by a minus sign before the first of them, kept to 32 bits; a text
    // without digits reads as 0.
    StoreValue(TMultiVar::FromInt64(TextToInt(text)));
}

QString TXsdInteger::FormatValue(const TMultiVar& value) const
{
    return QString::number(value.GetInt64());
}

void TXsdInteger::AppendXmlValue(QByteArray& line, const TMultiVar& value) const
{
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value.GetInt64());
    Xsd::AppendBytes(line, QByteArrayView(digits, end - digits));
}

void TXsdInteger::StoreValue(TMultiVar value)
{
    // A number handed over as its text is the number that will be written: it meets the digits
    // and the bounds as that number. Compared as a text it met none of them, and a correction
    // number typed as "1000" or "-1" went into the file with no report.
    if (value.Kind() == TMultiVar::vkString)
        value = TMultiVar::FromInt64(value.GetInt64());
    if (FTotalDigits >= 0 && value.GetFloat() >= XsdPowerOfTen(FTotalDigits))
        RaiseOutOfRange(value.GetString());
    CheckRange(value);
    CheckEnumeration(value);
    FValue = value;
}

TXsdNonNegativeInteger::TXsdNonNegativeInteger(TXsdAtom* owner) : TXsdInteger(owner)
{
    SetBounds(1);
    SetMinValue(0);
}

TXsdByte::TXsdByte(TXsdAtom* owner) : TXsdInteger(owner)
{
    SetBounds(3);
    SetMinValue(0);
    SetMaxValue(255);
    FTotalDigits = 3;
}

TXsdDateTimeBase::TXsdDateTimeBase(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    FAutoCorrect = false;
    FValue = TMultiVar::FromDateTime(Xsd::TodayDateTime());
}

QString TXsdDateTimeBase::FormatValue(const TMultiVar& value) const
{
    const double dateTime = value.GetDateTime();
    return dateTime == 0 ? QString() : Xsd::FormatDateTime(FFormat, dateTime);
}

void TXsdDateTimeBase::AppendXmlValue(QByteArray& line, const TMultiVar& value) const
{
    // A file has a date on every row: written straight into the line, not made as a text first.
    const double dateTime = value.GetDateTime();
    char text[32];
    if (dateTime != 0) {
        if (const int written = Xsd::WriteDateTime(text, FFormat, dateTime); written > 0) {
            Xsd::AppendBytes(line, QByteArrayView(text, written));
            return;
        }
    }
    TXsdValue::AppendXmlValue(line, value);
}

void TXsdDateTimeBase::StoreValue(TMultiVar value)
{
    CheckRange(value);
    CheckEnumeration(value);
    FValue = value;
}

void TXsdDateTimeBase::ParseDateTime(const QString& text, bool withTime)
{
    // The pattern is searched for, ignoring the case of letters: only its own "^" and "$" hold
    // it to the whole text ("$" also before a line break that ends it), and a time written
    // after a lower-case "t" is taken; the value is written back with "T".
    QStringList groups;
    if (!RegExMatches(Pattern(), text, &groups)) {
        RaiseInvalidFormat(text);
        return;
    }
    const int needed = withTime ? 6 : 3;
    if (groups.size() < needed + 1)
        return;
    double dateTime = 0;
    const bool valid = Xsd::TryEncodeDateTime(TextToInt(groups[1]), TextToInt(groups[2]), TextToInt(groups[3]),
                                              withTime ? TextToInt(groups[4]) : 0, withTime ? TextToInt(groups[5]) : 0,
                                              withTime ? TextToInt(groups[6]) : 0, dateTime);
    if (!valid) {
        RaiseInvalidFormat(text);
        return;
    }
    StoreValue(TMultiVar::FromDateTime(dateTime));
}

TXsdDate::TXsdDate(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    SetPattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    FFormat = QStringLiteral("yyyy-mm-dd");
}

void TXsdDate::ParseText(const QString& text)
{
    ParseDateTime(text, false);
}

TXsdDateTime::TXsdDateTime(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    SetPattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})$"));
    FFormat = QStringLiteral("yyyy-mm-dd'T'hh:nn:ss");
}

void TXsdDateTime::ParseText(const QString& text)
{
    ParseDateTime(text, true);
}
