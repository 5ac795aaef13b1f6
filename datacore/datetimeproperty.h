#pragma once
#include "datacore/objectproperty.h"
#include "foundation/datetime.h"

// Type code 7: a date and time of day, "yyyy-mm-dd hh:nn:ss".
class TDateTimeProperty : public TPlainTextProperty {
public:
    TDateTimeProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column,
                      QByteArrayView versionSign = {}, QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    // The value in the platform's date-time format patterns, as 8-bit text in the code page.
    virtual QByteArray Format(const QByteArray& format) const;

    TDateTime GetValue() const { return FValue; }
    void SetValue(TDateTime value) { FValue = value; }

private:
    TDateTime FValue;
};
