#pragma once
#include "datacore/stringproperty.h"

// Type code 10: a long text of at most 65,535 UTF-8 bytes; line breaks stay.
class TTextProperty : public TStringProperty {
public:
    TTextProperty(TBasicDataObject* owner, const QString& initial, uint16_t column,
                  QByteArrayView versionSign = {}, QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    void SetAsString(const QString& text) override;
    void SetAsUtf8String(const QByteArray& text) override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    // What ReadFrom reads, from the reader or from a cursor over it: inline, so that a load
    // reading a record of properties known to be of this class reads each without a call
    // (TBasicDataObject::ReadRecord).
    template <class Source>
    void ReadStored(Source& in);

    TTextProperty& SetValue(const QString& text)
    {
        SetAsString(text);
        return *this;
    }

protected:
    unsigned MaxBytes() const override { return 65535; }
};

inline TTextProperty::TTextProperty(TBasicDataObject* owner, const QString& initial, uint16_t column,
                                    QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TStringProperty(initial, column, 10, versionSign, caption, siblingSign)
{
    AttachTo(owner);
}

template <class Source>
inline void TTextProperty::ReadStored(Source& in)
{
    ReadFromWithLimit<65535>(in);
}

inline void TTextProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
