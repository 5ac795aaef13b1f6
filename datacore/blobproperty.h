#pragma once
#include "datacore/objectproperty.h"

// Type code 11: bytes, shown as upper-case hexadecimal, stored with a 4-byte length.
class TBlobProperty : public TPlainTextProperty {
public:
    // The initial value is not used: a blob always starts empty.
    TBlobProperty(TBasicDataObject* owner, const QByteArray& initial, uint16_t column,
                  QByteArrayView versionSign = {}, QByteArrayView caption = {}, QByteArrayView siblingSign = {});

    QString AsString() const override;
    // Two characters a byte, either case; a text of odd length leaves the blob empty.
    void SetAsString(const QString& text) override;
    qint64 BinarySize() const override;
    void WriteTo(Datacore::TBinaryWriter& out) const override;
    void ReadFrom(Datacore::TBinaryReader& in) override;
    void Assign(const TObjectProperty& other) override;
    void Clear() override;
    virtual qint64 GetSize() const;
    virtual void SetFromBase64(const QByteArray& text);
    virtual QByteArray AsBase64() const;
    virtual void SaveToStream(QIODevice& stream) const;
    // Replaces the content by the whole of the other stream.
    virtual void LoadFromStream(QIODevice& stream);
    // File errors raise Exception with the system's text; the file is written atomically.
    virtual void SaveToFile(const QString& fileName) const;
    virtual void LoadFromFile(const QString& fileName);

    const QByteArray& GetBytes() const { return FData; }
    void SetBytes(const QByteArray& bytes) { FData = bytes; }

private:
    QByteArray FData;
};
