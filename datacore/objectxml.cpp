// The object XML form of TBasicDataObject: the writer of both variants and the two readers.
#include "datacore/basicdataobject.h"

#include "datacore/basicobjectlist.h"
#include "datacore/blobproperty.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dataserverlink.h"
#include "datacore/dateproperty.h"
#include "datacore/datetimeproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/textproperty.h"
#include "datacore/timeproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/wordproperty.h"
#include "datacore/xmlnodes_p.h"
#include "foundation/numbers.h"
#include "foundation/xmlutils.h"

#include <QIODevice>

#include <cstdint>
#include <memory>

using namespace Datacore;

namespace {

const QByteArray XmlDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QByteArray Flag(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// A property of the type code for an object that owns what ReadXml makes; null for a code
// without a property class (12 among them).
TObjectProperty* MakeProperty(TBasicDataObject* owner, int typeCode, uint16_t column)
{
    switch (typeCode) {
    case 1: return new TBooleanProperty(owner, false, column);
    case 2: return new TIntegerProperty(owner, 0, column);
    case 3: return new TUnsignedIntegerProperty(owner, 0, column);
    case 4: return new TDoubleProperty(owner, 0.0, column);
    case 5: return new TCurrencyProperty(owner, Currency(), column);
    case 6: return new TVarcharProperty(owner, QString(), column);
    case 7: return new TDateTimeProperty(owner, EmptyDateTime, column);
    case 8: return new TDateProperty(owner, EmptyDate, column);
    case 9: return new TTimeProperty(owner, EmptyTime, column);
    case 10: return new TTextProperty(owner, QString(), column);
    case 11: return new TBlobProperty(owner, QByteArray(), column);
    case 13: return new TByteProperty(owner, 0, column);
    case 14: return new TWordProperty(owner, 0, column);
    default: return nullptr;
    }
}

// The flags both readers take from a record element; absent attributes leave a flag alone.
void ReadFlag(const _xmlNode* element, const char* name, bool& flag)
{
    if (HasAttribute(element, name))
        flag = AttributeInt(element, name) != 0;
}

} // namespace

void TBasicDataObject::WriteXml(QList<QByteArray>& lines, bool standalone, bool full) const
{
    const bool wrapped = !FParent || standalone;
    if (wrapped) {
        lines << XmlDeclaration;
        lines << "<object type=\"" + QByteArray::number(FTypeId) + "\" id=\"" + QByteArray::number(FId) + "\">";
    }
    QByteArray record = "<record accessmode=\"" + Flag(!FReadOnly) + "\" type=\"" + QByteArray::number(FTypeId)
        + "\" id=\"" + QByteArray::number(FId) + "\" inserted=\"" + Flag(FInserted) + "\" deleted=\""
        + Flag(FDeleted) + "\" selected=\"" + Flag(FSelected) + "\"";
    if (full)
        record += " referential=\"" + Flag(FReferential) + "\" linkcolumn=\"" + QByteArray::number(FLinkColumn) + "\"";
    record += " >";
    lines << record;
    for (unsigned i = 0; i < FProperties.Count(); ++i) {
        const TObjectProperty* property = FProperties[i];
        QByteArray field = "<fld column=\"" + QByteArray::number(property->GetColumn()) + "\" value=\""
            + property->AsXmlValue() + "\"";
        if (full)
            field += " type=\"" + QByteArray::number(property->GetTypeCode()) + "\"";
        field += " />";
        lines << field;
    }
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->WriteXml(lines, false, full);
    lines << QByteArrayLiteral("</record>");
    if (wrapped)
        lines << QByteArrayLiteral("</object>");
}

void TBasicDataObject::ReadXml(const _xmlNode* element)
{
    if (!HasAttribute(element, "type") || !HasAttribute(element, "id"))
        RaiseInvalidServerReply();
    FTypeId = uint16_t(AttributeInt(element, "type"));
    FId = AttributeUInt32(element, "id");
    FReadOnly = HasAttribute(element, "accessmode") ? AttributeInt(element, "accessmode") == 0 : true;
    ReadFlag(element, "inserted", FInserted);
    ReadFlag(element, "deleted", FDeleted);
    ReadFlag(element, "selected", FSelected);
    ReadFlag(element, "referential", FReferential);
    if (HasAttribute(element, "linkcolumn"))
        FLinkColumn = uint16_t(AttributeInt(element, "linkcolumn"));

    TDBFields fields;
    std::vector<const _xmlNode*> subRecords;
    for (const _xmlNode* child : ChildElements(element)) {
        if (IsElementNamed(child, "fld")) {
            if (!HasAttribute(child, "column") || !HasAttribute(child, "value") || !HasAttribute(child, "type"))
                continue;
            const int type = AttributeInt(child, "type");
            // A blob's hexadecimal text is taken as written.
            TDBField field(uint32_t(AttributeInt(child, "column")),
                           QString::fromUtf8(AttributeValue(child, "value", type == 11)));
            field.Type = uint32_t(type);
            fields.push_back(field);
        } else if (IsElementNamed(child, "record")) {
            subRecords.push_back(child);
        }
    }

    SetPropertiesOwned(true);
    for (const TDBField& field : fields) {
        // The property registers itself with this object, which now owns it.
        if (TObjectProperty* property = MakeProperty(this, int(field.Type), uint16_t(field.Column)))
            property->SetAsString(field.Value);
    }

    // Plain sub-records first, then the list sub-records after them: a plain record that
    // follows a list is not read, as the writer's own readers always did.
    const std::size_t n = subRecords.size();
    std::size_t p = 0;
    for (std::size_t step = 0; step < n && p < n; ++step) {
        const _xmlNode* sub = subRecords[p];
        if (HasAttribute(sub, "listcount"))
            continue;
        const uint16_t link = HasAttribute(sub, "linkcolumn") ? uint16_t(AttributeInt(sub, "linkcolumn")) : 0;
        // With link column 0 the object is not among the sub-objects: it is read and dropped.
        std::unique_ptr<TBasicDataObject> loose;
        TBasicDataObject* object = new TBasicDataObject(0, this, link, false);
        if (link == 0)
            loose.reset(object);
        object->ReadXml(sub);
        ++p;
    }
    for (std::size_t step = 0; step < n && p < n; ++step) {
        const _xmlNode* sub = subRecords[p];
        if (!HasAttribute(sub, "listcount"))
            continue;
        const uint16_t link = HasAttribute(sub, "linkcolumn") ? uint16_t(AttributeInt(sub, "linkcolumn")) : 0;
        std::unique_ptr<TBasicDataObject> loose;
        TBasicObjectList* list = new TBasicObjectList(0, this, link, 0);
        if (link == 0)
            loose.reset(list);
        list->ReadXml(sub);
        ++p;
    }
}

void TBasicDataObject::ApplyReplyXml(const _xmlNode* element, bool shallowWhenNew, bool inPlace)
{
    if (!HasAttribute(element, "type") || !HasAttribute(element, "id"))
        RaiseInvalidServerReply();
    // The reply must name this very type, character for character.
    if (AttributeValue(element, "type") != QByteArray::number(FTypeId))
        RaiseInvalidServerReply();
    FReadOnly = HasAttribute(element, "accessmode") ? AttributeInt(element, "accessmode") == 0 : true;
    FId = AttributeUInt32(element, "id");
    ReadFlag(element, "inserted", FInserted);
    ReadFlag(element, "deleted", FDeleted);
    ReadFlag(element, "selected", FSelected);

    TDBFields fields;
    std::vector<const _xmlNode*> subRecords;
    for (const _xmlNode* child : ChildElements(element)) {
        if (IsElementNamed(child, "fld")) {
            if (!HasAttribute(child, "column") || !HasAttribute(child, "value"))
                continue;
            const uint32_t column = uint32_t(AttributeInt(child, "column"));
            const bool raw = dynamic_cast<const TBlobProperty*>(GetPropertyByColumn(column)) != nullptr;
            fields.emplace_back(column, QString::fromUtf8(AttributeValue(child, "value", raw)));
        } else if (IsElementNamed(child, "record")) {
            subRecords.push_back(child);
        }
    }
    SetFields(fields);

    if (FId == 0 && shallowWhenNew)
        return;
    if (subRecords.size() != GetSubObjectCount())
        RaiseInvalidServerReply();
    // Plain sub-objects take the first records, the sub-lists the ones after them, whatever
    // order they were attached in.
    std::size_t k = 0;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        if (!FSubObjects[i]->IsObjectList())
            FSubObjects[i]->ApplyReplyXml(subRecords[k++], shallowWhenNew, inPlace);
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        if (FSubObjects[i]->IsObjectList())
            FSubObjects[i]->ApplyReplyXml(subRecords[k++], shallowWhenNew, inPlace);
}

bool TBasicDataObject::ApplyReplyText(const QByteArray& text, bool inPlace)
{
    try {
        XmlDocument doc = XmlParseText(UpToZero(text));
        const _xmlNode* record = FirstRecordOfDocument(doc.get());
        if (!record)
            return false;
        ApplyReplyXml(record, false, inPlace);
        return true;
    } catch (...) {
        return false;
    }
}

void TBasicDataObject::LoadReplyXml(QIODevice& stream)
{
    FreeReplyXml();
    // The reply is read as the zero-terminated text it was sent as.
    stream.seek(stream.size());
    stream.write("", 1);
    stream.seek(0);
    XmlDocument document = XmlParseText(UpToZero(stream.readAll()));
    if (!document || !RootElement(document.get()))
        RaiseInvalidServerReply();
    FReplyXml = document.release();
}

void TBasicDataObject::FreeReplyXml()
{
    if (FReplyXml)
        XmlDocFree()(FReplyXml);
    FReplyXml = nullptr;
}

bool TBasicDataObject::ReadXmlText(const QByteArray& text)
{
    try {
        XmlDocument doc = XmlParseText(UpToZero(text));
        const _xmlNode* record = FirstRecordOfDocument(doc.get());
        if (!record)
            return false;
        ReadXml(record);
        return true;
    } catch (...) {
        return false;
    }
}
