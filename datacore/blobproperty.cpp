#include "datacore/blobproperty.h"

#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "foundation/numbers.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"

#include <QBuffer>
#include <QFile>

TBlobProperty::TBlobProperty(TBasicDataObject* owner, const QByteArray&, uint16_t column,
                             QByteArrayView versionSign, QByteArrayView caption, QByteArrayView siblingSign)
    : TPlainTextProperty(column, 11, versionSign, caption, siblingSign)
{
    AttachTo(owner);
}

QString TBlobProperty::AsString() const
{
    QByteArray bytes = FData;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return StreamToHexStr(buffer);
}

void TBlobProperty::SetAsString(const QString& text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    HexStrToStream(text, buffer);
    buffer.close();
    FData = bytes;
}

qint64 TBlobProperty::BinarySize() const
{
    return qint64(sizeof(uint32_t)) + FData.size();
}

void TBlobProperty::WriteTo(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint32_t>(uint32_t(FData.size()));
    out.WriteRaw(FData.constData(), FData.size());
}

void TBlobProperty::ReadFrom(Datacore::TBinaryReader& in)
{
    const uint32_t size = in.ReadLE<uint32_t>();
    FData = in.ReadBytes(qint64(size));
}

void TBlobProperty::Assign(const TObjectProperty& other)
{
    if (auto same = PropertyOfClass<TBlobProperty>(other, *this))
        FData = same->FData;
    else
        TObjectProperty::Assign(other);
}

void TBlobProperty::Clear()
{
    FData.clear();
}

qint64 TBlobProperty::GetSize() const
{
    return FData.size();
}

void TBlobProperty::SetFromBase64(const QByteArray& text)
{
    FData = QByteArray::fromBase64(text);
}

QByteArray TBlobProperty::AsBase64() const
{
    return FData.toBase64();
}

void TBlobProperty::SaveToStream(QIODevice& stream) const
{
    Datacore::WriteRaw(stream, FData.constData(), FData.size());
}

void TBlobProperty::LoadFromStream(QIODevice& stream)
{
    if (!stream.isSequential())
        stream.seek(0);
    FData = stream.readAll();
}

void TBlobProperty::SaveToFile(const QString& fileName) const
{
    QString error;
    if (!Platform::WriteFileAtomic(fileName, FData, Platform::FileKind::UserNamed, &error))
        throw Exception(error);
}

void TBlobProperty::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    FData = file.readAll();
}
