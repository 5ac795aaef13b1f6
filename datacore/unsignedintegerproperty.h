#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"
#include "datacore/sethandler.h"

class QVariant;

// Type code 3: an unsigned 32-bit value (ids, link columns, codes).
class TUnsignedIntegerProperty : public TPlainTextProperty {
public:
    TUnsignedIntegerProperty(TBasicDataObject* owner, uint32_t initial, uint16_t column,
                             QByteArrayView versionSign = {}, QByteArrayView caption = {},
                             QByteArrayView siblingSign = {});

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

    uint32_t GetValue() const { return FValue; }
    // Runs OnSet with the new value, which the handler may change, then stores it.
    TUnsignedIntegerProperty& SetValue(uint32_t value);
    TUnsignedIntegerProperty& operator=(uint32_t value) { return SetValue(value); }
    operator QVariant() const;
    bool operator==(uint32_t value) const { return FValue == value; }
    bool operator!=(uint32_t value) const { return FValue != value; }
    bool operator>(uint32_t value) const { return FValue > value; }
    bool operator<(uint32_t value) const { return FValue < value; }
    bool operator>=(uint32_t value) const { return FValue >= value; }
    bool operator<=(uint32_t value) const { return FValue <= value; }

private:
    // Ahead of the handler, in the room the base leaves after its own fields.
    uint32_t FValue;

public:
    Datacore::TSetHandler<uint32_t> OnSet;
};

inline TUnsignedIntegerProperty::TUnsignedIntegerProperty(TBasicDataObject* owner, uint32_t initial, uint16_t column,
                                                          QByteArrayView versionSign, QByteArrayView caption,
                                                          QByteArrayView siblingSign)
    : TPlainTextProperty(column, 3, versionSign, caption, siblingSign), FValue(initial)
{
    AttachTo(owner);
}

template <class Source>
inline void TUnsignedIntegerProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<uint32_t>();
}

inline void TUnsignedIntegerProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
