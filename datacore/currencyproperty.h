#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"
#include "datacore/sethandler.h"
#include "foundation/currency.h"

class TMultiVar;

// Type code 5: money, the signed 64-bit count of 1/10,000 units. Its text is the amount printed
// with "%f", so a value assigned from another class passes through six decimals.
class TCurrencyProperty : public TPlainTextProperty {
public:
    TCurrencyProperty(TBasicDataObject* owner, Currency initial, uint16_t column, QByteArrayView versionSign = {},
                      QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    // What ReadFrom reads, from the reader or from a cursor over it: inline, so that a load
    // reading a record of properties known to be of this class reads each without a call
    // (TBasicDataObject::ReadRecord).
    template <class Source>
    void ReadStored(Source& in);
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    // The amount rounded half away from zero to the decimals on its digits (RoundMoney); stored directly.
    virtual TCurrencyProperty& Round(unsigned decimals);
    virtual TCurrencyProperty& Increase(Currency amount);
    virtual TCurrencyProperty& Decrease(Currency amount);

    Currency GetValue() const { return FValue; }
    // Runs OnSet with the new value, which the handler may change, then stores it.
    TCurrencyProperty& SetValue(Currency value);
    TCurrencyProperty& operator=(Currency value) { return SetValue(value); }
    TCurrencyProperty& operator=(const TCurrencyProperty& other) { return SetValue(other.FValue); }
    TCurrencyProperty& operator=(int value);
    // Times 10,000, rounded to the nearest count, an exact half to the even count.
    TCurrencyProperty& operator=(double value);
    TCurrencyProperty& operator+=(Currency amount) { return Increase(amount); }
    TCurrencyProperty& operator-=(Currency amount) { return Decrease(amount); }
    Currency operator+(Currency amount) const { return FValue + amount; }
    Currency operator-(Currency amount) const { return FValue - amount; }
    Currency operator-() const { return -FValue; }
    operator TMultiVar() const;
    bool operator==(Currency value) const { return FValue == value; }
    bool operator!=(Currency value) const { return FValue != value; }
    bool operator>(Currency value) const { return FValue > value; }
    bool operator<(Currency value) const { return FValue < value; }

    Datacore::TSetHandler<Currency> OnSet;

private:
    Currency FValue;
};

inline TCurrencyProperty::TCurrencyProperty(TBasicDataObject* owner, Currency initial, uint16_t column,
                                            QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 5, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TCurrencyProperty::ReadStored(Source& in)
{
    FValue = Currency::FromRaw(in.template ReadLE<int64_t>());
}

inline void TCurrencyProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
