#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"

// Type code 13: an unsigned 8-bit value.
class TByteProperty : public TPlainTextProperty {
public:
    TByteProperty(TBasicDataObject* owner, uint8_t initial, uint16_t column, QByteArrayView versionSign = {},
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

    uint8_t GetValue() const { return FValue; }
    void SetValue(uint8_t value) { FValue = value; }

private:
    uint8_t FValue;
};

inline TByteProperty::TByteProperty(TBasicDataObject* owner, uint8_t initial, uint16_t column,
                                    QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 13, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TByteProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<uint8_t>();
}

inline void TByteProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
