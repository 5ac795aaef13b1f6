#pragma once
// What the enumeration combo reads of an XSD simple value. The binding runtime's TXsdValue
// lives in a module above the window framework, so the frame asks through this interface;
// TXsdValueEnumeration adapts a TXsdValue (or any type of its shape) where both are in
// reach, as in the JPK windows.
#include "foundation/multivar.h"

#include <QString>

class TXsdEnumerationSource {
public:
    virtual ~TXsdEnumerationSource() = default;
    virtual unsigned GetEnumerationCount() const = 0;
    // For an index below the count: the entry's value, its code in the lexical form of its
    // type, and its caption.
    virtual TMultiVar GetEnumerationValue(unsigned index) const = 0;
    virtual QString GetEnumerationCode(unsigned index) const = 0;
    virtual QString GetEnumerationCaption(unsigned index) const = 0;
};

// The binding runtime's own tagged value in the foundation's: the kinds share their numbers.
template <class TXsdVar>
TMultiVar XsdVarToMultiVar(const TXsdVar& value)
{
    TMultiVar result;
    switch (int(value.Kind())) {
    case mvInt64:
        result.SetInt64(value.GetInt64());
        break;
    case mvUInt64:
        result.SetUInt64(uint64_t(value.GetInt64()));
        break;
    case mvFloat:
        result.SetFloat(value.GetFloat());
        break;
    case mvString:
        result.SetString(value.GetString());
        break;
    case mvBool:
        result.SetBool(value.GetBool());
        break;
    case mvCurrency:
        result.SetCurrency(Currency::FromRaw(value.GetCurrencyRaw()));
        break;
    case mvDateTime:
        result.SetDateTime(TDateTime(value.GetDateTime()));
        break;
    default:
        break;
    }
    return result;
}

// A TXsdValue seen through the interface; the value is not owned and must outlive this.
template <class TValue>
class TXsdValueEnumeration : public TXsdEnumerationSource {
public:
    explicit TXsdValueEnumeration(TValue* value) : FValue(value) {}
    unsigned GetEnumerationCount() const override { return FValue ? FValue->GetEnumerationCount() : 0; }
    TMultiVar GetEnumerationValue(unsigned index) const override
    {
        const auto* entry = FValue->GetEnumerationItem(index);
        return entry ? XsdVarToMultiVar(entry->FValue) : TMultiVar();
    }
    QString GetEnumerationCode(unsigned index) const override
    {
        const auto* entry = FValue->GetEnumerationItem(index);
        return entry ? entry->FOwner->FormatValue(entry->FValue) : QString();
    }
    QString GetEnumerationCaption(unsigned index) const override
    {
        const auto* entry = FValue->GetEnumerationItem(index);
        return entry ? entry->FCaption : QString();
    }

private:
    TValue* FValue;
};
