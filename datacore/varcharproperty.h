#pragma once
#include "datacore/stringproperty.h"

// Type code 6: a one-line text of at most 255 UTF-8 bytes. A CR LF pair becomes one blank.
class TVarcharProperty : public TStringProperty {
public:
    TVarcharProperty(TBasicDataObject* owner, const QString& initial, uint16_t column,
                     QByteArrayView versionSign = {}, QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    void SetAsString(const QString& text) override;
    void SetAsUtf8String(const QByteArray& text) override;

    TVarcharProperty& SetValue(const QString& text)
    {
        SetAsString(text);
        return *this;
    }
    QString operator+(const QString& text) const { return AsString() + text; }

protected:
    unsigned MaxBytes() const override { return 255; }
};
