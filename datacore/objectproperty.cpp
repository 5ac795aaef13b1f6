#include "datacore/objectproperty.h"

#include "foundation/xmlutils.h"

#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectmetaproperty.h"
#include "datacore/objectpropertiesindex.h"
#include "datacore/xmlentities_p.h"
#include "platform/os/ansicodec.h"

#include <QIODevice>

namespace {

const TObjectMetaProperty* Meta(uint16_t column)
{
    // Every property registers its column when constructed, so the record exists.
    return TObjectPropertiesIndex::Instance()->GetMeta(column);
}


} // namespace

namespace Datacore {
QByteArray FilterXmlEntities(const QByteArray& text)
{
    return XmlEscape(text);
}
} // namespace Datacore

void TObjectProperty::RegisterColumn(uint16_t column, int typeCode, QByteArrayView versionSign,
                                     QByteArrayView caption, QByteArrayView siblingSign)
{
    TObjectPropertiesIndex::Instance()->Register(column, typeCode, versionSign, caption, siblingSign);
}

bool TObjectProperty::IsStoredIn(const QByteArray& storedSign) const
{
    return TDataObjectFactory::ColumnStored(GetVersionSign(), storedSign);
}

void TObjectProperty::WriteBinary(QIODevice& stream) const
{
    QByteArray bytes(BinarySize(), Qt::Uninitialized);
    Datacore::TBinaryWriter out(bytes.data(), bytes.size());
    WriteTo(out);
    Datacore::WriteRaw(stream, bytes.constData(), bytes.size());
}

void TObjectProperty::ReadBinary(QIODevice& stream, const QByteArray& storedSign)
{
    if (!IsStoredIn(storedSign))
        return;
    const qint64 start = stream.pos();
    const QByteArray rest = Datacore::PeekRest(stream);
    Datacore::TBinaryReader in(rest.constData(), rest.size());
    ReadFrom(in);
    Datacore::SkipRead(stream, start, in.Position());
}

int TObjectProperty::GetTypeCode() const
{
    return Meta(FColumn)->GetTypeCode();
}

QByteArray TObjectProperty::GetVersionSign() const
{
    return Meta(FColumn)->GetVersionSign();
}

QByteArray TObjectProperty::GetColumnCaption() const
{
    return Meta(FColumn)->GetCaption();
}

QByteArray TObjectProperty::GetSiblingSign() const
{
    return Meta(FColumn)->GetSiblingSign();
}

QByteArray TObjectProperty::AsUtf8String() const
{
    return AsString().toUtf8();
}

QByteArray TObjectProperty::AsXmlValue() const
{
    return XmlEscape(AsString().toUtf8());
}

void TObjectProperty::SetAsUtf8String(const QByteArray& text)
{
    SetAsString(QString::fromUtf8(text));
}

void TObjectProperty::Assign(const TObjectProperty& other)
{
    SetAsString(other.AsString());
}

QByteArray TPlainTextProperty::AsUtf8String() const
{
    return Platform::StringToAnsi(AsString());
}

QByteArray TPlainTextProperty::AsXmlValue() const
{
    return Platform::StringToAnsi(AsString());
}

void TPlainTextProperty::SetAsUtf8String(const QByteArray& text)
{
    SetAsString(Platform::AnsiToString(text));
}
