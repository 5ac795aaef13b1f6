#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"

// Type code 14: an unsigned 16-bit value.
class TWordProperty : public TPlainTextProperty {
public:
    TWordProperty(TBasicDataObject* owner, uint16_t initial, uint16_t column, QByteArrayView versionSign = {},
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

    uint16_t GetValue() const { return FValue; }
    void SetValue(uint16_t value) { FValue = value; }

private:
    uint16_t FValue;
};

inline TWordProperty::TWordProperty(TBasicDataObject* owner, uint16_t initial, uint16_t column,
                                    QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 14, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TWordProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<uint16_t>();
}

inline void TWordProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
