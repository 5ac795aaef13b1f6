#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"

class QVariant;
class TMultiVar;

// Type code 2: a signed 32-bit value.
class TIntegerProperty : public TPlainTextProperty {
public:
    TIntegerProperty(TBasicDataObject* owner, int32_t initial, uint16_t column, QByteArrayView versionSign = {},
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
    virtual TIntegerProperty& Increase(int32_t value);
    virtual TIntegerProperty& Decrease(int32_t value);

    int32_t GetValue() const { return FValue; }
    void SetValue(int32_t value) { FValue = value; }
    operator QVariant() const;
    operator TMultiVar() const;
    bool operator==(int32_t value) const { return FValue == value; }
    bool operator!=(int32_t value) const { return FValue != value; }
    bool operator>(int32_t value) const { return FValue > value; }
    bool operator<(int32_t value) const { return FValue < value; }
    bool operator>=(int32_t value) const { return FValue >= value; }
    bool operator<=(int32_t value) const { return FValue <= value; }
    int32_t operator+(int32_t value) const { return FValue + value; }
    int32_t operator-(int32_t value) const { return FValue - value; }

private:
    int32_t FValue;
};

inline TIntegerProperty::TIntegerProperty(TBasicDataObject* owner, int32_t initial, uint16_t column,
                                          QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 2, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TIntegerProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<int32_t>();
}

inline void TIntegerProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
