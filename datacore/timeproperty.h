#pragma once
#include "datacore/objectproperty.h"
#include "foundation/datetime.h"

// Type code 9: a time of day, "hh:nn:ss". Every value is normalised to its time part.
class TTimeProperty : public TPlainTextProperty {
public:
    TTimeProperty(TBasicDataObject* owner, TDateTime initial, uint16_t column, QByteArrayView versionSign = {},
                  QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    virtual void Normalize(TDateTime& value) const;
    virtual TDateTime Truncate(TDateTime value) const;
    virtual QByteArray Format(const QByteArray& format) const;

    TDateTime GetValue() const { return FValue; }

private:
    TDateTime FValue;
};
