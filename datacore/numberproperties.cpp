// The fixed-width number properties: Boolean, Integer, UnsignedInteger, Byte, Word, Double and
// Currency.
#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/wordproperty.h"
#include "foundation/multivar.h"
#include "foundation/numbers.h"

#include <QVariant>

using Datacore::ReadLE;
using Datacore::WriteLE;

// Every number of the store's text forms is read with TextToInt: the digits and a minus sign
// met before the first digit, the result cut to its low 32 bits (4294967295 reads as -1).

// ---- TBooleanProperty

QString TBooleanProperty::AsString() const
{
    return QString::number(FValue);
}

void TBooleanProperty::SetAsString(const QString& text)
{
    SetValue(TextToInt(text) != 0);
}

qint64 TBooleanProperty::BinarySize() const
{
    return sizeof(uint8_t);
}

void TBooleanProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint8_t>(FValue);
}

void TBooleanProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TBooleanProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TBooleanProperty::Clear()
{
    FValue = 0;
}

TBooleanProperty& TBooleanProperty::SetValue(bool value)
{
    if (OnSet)
        OnSet(&value);
    FValue = value ? 1 : 0;
    return *this;
}

TBooleanProperty::operator QVariant() const
{
    return QVariant(GetValue());
}

// ---- TIntegerProperty

QString TIntegerProperty::AsString() const
{
    return QString::number(FValue);
}

void TIntegerProperty::SetAsString(const QString& text)
{
    FValue = TextToInt(text);
}

qint64 TIntegerProperty::BinarySize() const
{
    return sizeof(int32_t);
}

void TIntegerProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<int32_t>(FValue);
}

void TIntegerProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TIntegerProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TIntegerProperty::Clear()
{
    FValue = 0;
}

TIntegerProperty& TIntegerProperty::Increase(int32_t value)
{
    FValue = static_cast<int32_t>(static_cast<uint32_t>(FValue) + static_cast<uint32_t>(value));
    return *this;
}

TIntegerProperty& TIntegerProperty::Decrease(int32_t value)
{
    FValue = static_cast<int32_t>(static_cast<uint32_t>(FValue) - static_cast<uint32_t>(value));
    return *this;
}

TIntegerProperty::operator QVariant() const
{
    return QVariant(FValue);
}

TIntegerProperty::operator TMultiVar() const
{
    return TMultiVar(int(FValue));
}

// ---- TUnsignedIntegerProperty

QString TUnsignedIntegerProperty::AsString() const
{
    return QString::number(FValue);
}

void TUnsignedIntegerProperty::SetAsString(const QString& text)
{
    SetValue(static_cast<uint32_t>(TextToInt(text)));
}

qint64 TUnsignedIntegerProperty::BinarySize() const
{
    return sizeof(uint32_t);
}

void TUnsignedIntegerProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint32_t>(FValue);
}

void TUnsignedIntegerProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TUnsignedIntegerProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TUnsignedIntegerProperty::Clear()
{
    FValue = 0;
}

TUnsignedIntegerProperty& TUnsignedIntegerProperty::SetValue(uint32_t value)
{
    if (OnSet)
        OnSet(&value);
    FValue = value;
    return *this;
}

TUnsignedIntegerProperty::operator QVariant() const
{
    return QVariant(FValue);
}

// ---- TByteProperty

QString TByteProperty::AsString() const
{
    return QString::number(FValue);
}

void TByteProperty::SetAsString(const QString& text)
{
    FValue = static_cast<uint8_t>(TextToInt(text));
}

qint64 TByteProperty::BinarySize() const
{
    return sizeof(uint8_t);
}

void TByteProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint8_t>(FValue);
}

void TByteProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TByteProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TByteProperty::Clear()
{
    FValue = 0;
}

// ---- TWordProperty

QString TWordProperty::AsString() const
{
    return QString::number(FValue);
}

void TWordProperty::SetAsString(const QString& text)
{
    FValue = static_cast<uint16_t>(TextToInt(text));
}

qint64 TWordProperty::BinarySize() const
{
    return sizeof(uint16_t);
}

void TWordProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint16_t>(FValue);
}

void TWordProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TWordProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TWordProperty::Clear()
{
    FValue = 0;
}

// ---- TDoubleProperty

QString TDoubleProperty::AsString() const
{
    return FloatToFixedStr(FValue, -1);
}

void TDoubleProperty::SetAsString(const QString& text)
{
    SetValue(ParseDBFloat(text));
}

qint64 TDoubleProperty::BinarySize() const
{
    return sizeof(double);
}

void TDoubleProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<double>(FValue);
}

void TDoubleProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TDoubleProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TDoubleProperty::Clear()
{
    FValue = 0.0;
}

TDoubleProperty& TDoubleProperty::Round(unsigned decimals)
{
    FValue = RoundToDecimals(FValue, decimals);
    return *this;
}

TDoubleProperty& TDoubleProperty::Increase(double value)
{
    FValue += value;
    return *this;
}

TDoubleProperty& TDoubleProperty::Decrease(double value)
{
    FValue -= value;
    return *this;
}

TDoubleProperty& TDoubleProperty::SetValue(double value)
{
    if (OnSet)
        OnSet(&value);
    FValue = value;
    return *this;
}

TDoubleProperty::operator QVariant() const
{
    return QVariant(FValue);
}

// ---- TCurrencyProperty

QString TCurrencyProperty::AsString() const
{
    return FloatToFixedStr(static_cast<double>(FValue.Val) / 10000.0, -1);
}

void TCurrencyProperty::SetAsString(const QString& text)
{
    SetValue(Currency::FromReal(ParseDBFloat(text)));
}

qint64 TCurrencyProperty::BinarySize() const
{
    return sizeof(int64_t);
}

void TCurrencyProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<int64_t>(FValue.Val);
}

void TCurrencyProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TCurrencyProperty>(other, *this))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

void TCurrencyProperty::Clear()
{
    FValue = Currency();
}

TCurrencyProperty& TCurrencyProperty::Round(unsigned decimals)
{
    FValue = RoundMoney(FValue, decimals);
    return *this;
}

// An amount the sum would carry out of the money range is refused, the value left as it was:
// a wrapped sum would turn a huge total into a huge negative one.
TCurrencyProperty& TCurrencyProperty::Increase(Currency amount)
{
    FValue = MoneySum(FValue, amount);
    return *this;
}

TCurrencyProperty& TCurrencyProperty::Decrease(Currency amount)
{
    FValue = MoneyDifference(FValue, amount);
    return *this;
}

TCurrencyProperty& TCurrencyProperty::SetValue(Currency value)
{
    if (OnSet)
        OnSet(&value);
    FValue = value;
    return *this;
}

TCurrencyProperty::operator TMultiVar() const
{
    return TMultiVar(FValue);
}

TCurrencyProperty& TCurrencyProperty::operator=(int value)
{
    return SetValue(Currency::FromRaw(static_cast<int64_t>(value) * 10000));
}

TCurrencyProperty& TCurrencyProperty::operator=(double value)
{
    return SetValue(Currency::FromReal(value));
}
