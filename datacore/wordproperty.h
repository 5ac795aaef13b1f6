#pragma once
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
