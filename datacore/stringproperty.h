#pragma once
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"

class QVariant;
class TMultiVar;

// The text properties keep their value as UTF-8 bytes, which is how they are stored. The text
// setters cut a value to the class's byte limit; the initial text and a copy from another text
// property are not cut, and the binary form then carries only the first limit bytes.
class TStringProperty : public TObjectProperty {
public:
    QString AsString() const override;
    QByteArray AsUtf8String() const override;
    QByteArray AsXmlValue() const override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    // From any text property the bytes are copied unchanged.
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    virtual QString AsLowerCase() const;
    virtual QString AsUpperCase() const;
    virtual QString AsTrimmed() const;
    virtual bool IsEmpty() const;
    virtual bool IsBlank() const;
    // UTF-16 code units of the text.
    virtual int GetLength() const;
    // The code unit at a 1-based index; outside 1..GetLength raises Exception (range check).
    virtual QChar GetChar(int index) const;

    QString GetValue() const { return AsString(); }
    // The text in the system's 8-bit code page.
    QByteArray GetAnsiValue() const;
    operator QVariant() const;
    // A text value.
    operator TMultiVar() const;
    // Compared as UTF-8 bytes: exact and case-sensitive.
    bool operator==(const QString& text) const;
    bool operator!=(const QString& text) const { return !(*this == text); }

protected:
    // The initial text is stored as UTF-8 without the class's cut.
    TStringProperty(const QString& initial, uint16_t column, int typeCode, QByteArrayView versionSign,
                    QByteArrayView caption, QByteArrayView siblingSign)
        : TObjectProperty(column, typeCode, versionSign, caption, siblingSign),
          // Most objects start with null texts: the null array toUtf8 would give, without the call.
          FValue(initial.isNull() ? QByteArray() : initial.toUtf8())
    {
    }
    // The same with a null text, for a class that sets its own initial value.
    TStringProperty(uint16_t column, int typeCode, QByteArrayView versionSign, QByteArrayView caption,
                    QByteArrayView siblingSign)
        : TObjectProperty(column, typeCode, versionSign, caption, siblingSign)
    {
    }
    // The byte limit of the binary form: 255 (one length byte) or 65535 (two).
    virtual unsigned MaxBytes() const = 0;
    // ReadFrom for a class whose limit is `maxBytes`, as the two classes read their records
    // without asking for it (a load reads millions of texts), from the reader or from a cursor
    // over it.
    template <unsigned maxBytes, class Source>
    void ReadFromWithLimit(Source& in);

    QByteArray FValue;
};

template <unsigned maxBytes, class Source>
inline void TStringProperty::ReadFromWithLimit(Source& in)
{
    const unsigned size = maxBytes <= 255 ? in.template ReadLE<uint8_t>() : in.template ReadLE<uint16_t>();
    FValue = in.ReadText(size);
}
