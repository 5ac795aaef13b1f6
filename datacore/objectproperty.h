#pragma once
// One stored value of one column of a data object. The property stores only its column number;
// type code, version sign and caption live in the process-wide column metadata, fixed by the
// first property ever constructed for the column. Column numbers are distinct within a class,
// not across the whole model (the VAT-7 data of edition 15 and the stock-taking rows share 1102
// to 1108, the ledger and the Ordwell model share 202 to 204), so a property of a later class
// reports the first class's type code; its value, text form and binary form stay its own.
#include "datacore/objectpropertiesindex.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <typeinfo>

class QIODevice;
class TBasicDataObject;

namespace Datacore {
class TBinaryReader;
class TBinaryWriter;
} // namespace Datacore

class TObjectProperty {
public:
    TObjectProperty(const TObjectProperty&) = delete;
    TObjectProperty& operator=(const TObjectProperty&) = delete;
    // Inline: every property of every object deleted calls it.
    virtual ~TObjectProperty() = default;

    uint16_t GetColumn() const { return FColumn; }

    virtual int GetTypeCode() const;
    virtual QByteArray GetVersionSign() const;
    virtual QByteArray GetColumnCaption() const;
    // The first version of the sibling product sharing the model that stores the column;
    // empty for most columns. Carried for the sibling product only: no reading here asks it.
    QByteArray GetSiblingSign() const;
    // The culture-independent text form.
    virtual QString AsString() const = 0;
    virtual QByteArray AsUtf8String() const;
    // The UTF-8 form made safe for an XML attribute value.
    virtual QByteArray AsXmlValue() const;
    virtual void SetAsString(const QString& text) = 0;
    virtual void SetAsUtf8String(const QByteArray& text);
    // The binary form of the store's container files (little-endian).
    virtual void WriteBinary(QIODevice& stream) const;
    // Reads the binary form written under the stored data sign; a column that the stored
    // version did not have is not in the stream, so nothing is read and the value stays.
    virtual void ReadBinary(QIODevice& stream, const QByteArray& storedSign);
    // The same binary form in memory: its length, written into memory sized by it, and read
    // back unconditionally (the caller decided that the stored data holds the column).
    virtual qint64 BinarySize() const = 0;
    virtual void WriteTo(Datacore::TBinaryWriter& out) const = 0;
    virtual void ReadFrom(Datacore::TBinaryReader& in) = 0;
    // Whether data stored under this sign holds the column (the current factory's answer).
    bool IsStoredIn(const QByteArray& storedSign) const;
    virtual void Assign(const TObjectProperty& other);
    virtual void Clear() = 0;

protected:
    // Registers the column's metadata; the concrete classes then attach to their owner. Every
    // object of a type constructs the same properties, so only the first property of a column
    // registers it: a loaded store constructs millions of them.
    TObjectProperty(uint16_t column, int typeCode, QByteArrayView versionSign, QByteArrayView caption,
                    QByteArrayView siblingSign)
        : FColumn(column)
    {
        if (!TObjectPropertiesIndex::Known(column))
            RegisterColumn(column, typeCode, versionSign, caption, siblingSign);
    }
    // For the constructors of the property classes, which are inline wherever a load makes
    // them by the million: the property joins its owner's list (AddProperty).
    inline void AttachTo(TBasicDataObject* owner);

private:
    // Never inlined: it runs once per column, and taken into the base constructors (wherever
    // the metadata's code lies in the same unit) it left them too large to be taken into the
    // text classes' own, one more call for each text of each object a load makes.
    [[gnu::noinline]] static void RegisterColumn(uint16_t column, int typeCode, QByteArrayView versionSign,
                                                 QByteArrayView caption, QByteArrayView siblingSign);

    uint16_t FColumn;
};

// The properties whose text form is plain ASCII (numbers, dates, hexadecimal): their 8-bit
// forms are the text in the system's code page, with nothing to escape.
class TPlainTextProperty : public TObjectProperty {
public:
    QByteArray AsUtf8String() const override;
    QByteArray AsXmlValue() const override;
    void SetAsUtf8String(const QByteArray& text) override;

protected:
    using TObjectProperty::TObjectProperty;
};

// The other property as a T (the class whose Assign asks, `self` being one), or null. A value
// copied from a property of the same class, as a stored object's values go to its copy, takes
// one comparison of classes instead of a search through the class tree.
template <class T>
const T* PropertyOfClass(const TObjectProperty& other, const TObjectProperty& self)
{
    if (typeid(other) == typeid(self))
        return static_cast<const T*>(&other);
    return dynamic_cast<const T*>(&other);
}

// Below the class, for the owner's AddProperty (the data object's header names this class
// only by declaration).
#include "datacore/basicdataobject.h"

inline void TObjectProperty::AttachTo(TBasicDataObject* owner)
{
    owner->AddProperty(this);
}
