#pragma once
#include "datacore/objectproperty.h"

// Type code 14: an unsigned 16-bit value.
class TWordProperty : public TPlainTextProperty {
public:
    TWordProperty(TBasicDataObject* owner, uint16_t initial, uint16_t column, const QByteArray& versionSign = {},
                  const QByteArray& caption = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    void WriteBinary(QIODevice& stream) const override;
    void ReadBinary(QIODevice& stream, const QByteArray& storedSign) override;
    void Assign(const TObjectProperty& other) override;
    void Clear() override;

    uint16_t GetValue() const { return FValue; }
    void SetValue(uint16_t value) { FValue = value; }

private:
    uint16_t FValue;
};
