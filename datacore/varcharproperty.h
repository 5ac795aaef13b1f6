#pragma once
#include "datacore/stringproperty.h"

// Type code 6: a one-line text of at most 255 UTF-8 bytes. A CR LF pair becomes one blank.
class TVarcharProperty : public TStringProperty {
public:
    TVarcharProperty(TBasicDataObject* owner, const QString& initial, uint16_t column,
                     QByteArrayView versionSign = {}, QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    void SetAsString(const QString& text) override;
    void SetAsUtf8String(const QByteArray& text) override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    // What ReadFrom reads, from the reader or from a cursor over it: inline, so that a load
    // reading a record of properties known to be of this class reads each without a call
    // (TBasicDataObject::ReadRecord).
    template <class Source>
    void ReadStored(Source& in);

    TVarcharProperty& SetValue(const QString& text)
    {
        SetAsString(text);
        return *this;
    }
    QString operator+(const QString& text) const { return AsString() + text; }

protected:
    unsigned MaxBytes() const override { return 255; }

private:
    // Takes an initial text that is not null: its UTF-8 form, every CR LF pair replaced by one
    // blank (out of line, so that the constructor stays small enough to be taken inline).
    void SetInitial(const QString& initial);
};

inline TVarcharProperty::TVarcharProperty(TBasicDataObject* owner, const QString& initial, uint16_t column,
                                          QByteArrayView versionSign, QByteArrayView caption,
                                          QByteArrayView siblingSign)
    : TStringProperty(column, 6, versionSign, caption, siblingSign)
{
    // A null text, as most objects start with, stays the null array.
    if (!initial.isNull())
        SetInitial(initial);
    AttachTo(owner);
}

template <class Source>
inline void TVarcharProperty::ReadStored(Source& in)
{
    ReadFromWithLimit<255>(in);
}

inline void TVarcharProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    ReadStored(in);
}
