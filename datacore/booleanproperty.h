#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"
#include "datacore/sethandler.h"

class QVariant;

// Type code 1. Keeps the stored byte as read, so a byte 2 from a damaged record prints as 2.
class TBooleanProperty : public TPlainTextProperty {
public:
    TBooleanProperty(TBasicDataObject* owner, bool initial, uint16_t column, QByteArrayView versionSign = {},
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

    bool GetValue() const { return FValue != 0; }
    // Runs OnSet with the new value, which the handler may change, then stores it.
    TBooleanProperty& SetValue(bool value);
    TBooleanProperty& operator=(bool value) { return SetValue(value); }
    operator QVariant() const;
    bool operator!=(bool value) const { return GetValue() != value; }
    bool operator!() const { return !GetValue(); }

private:
    // Ahead of the handler, in the room the base leaves after its own fields.
    uint8_t FValue;

public:
    Datacore::TSetHandler<bool> OnSet;
};

inline TBooleanProperty::TBooleanProperty(TBasicDataObject* owner, bool initial, uint16_t column,
                                          QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 1, versionSign, caption, siblingSign), FValue(initial ? 1 : 0)
{
    AttachTo(owner);
}

template <class Source>
inline void TBooleanProperty::ReadStored(Source& in)
{
    FValue = in.template ReadLE<uint8_t>();
}

inline void TBooleanProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
