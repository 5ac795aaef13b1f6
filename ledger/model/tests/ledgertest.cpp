#include "ledgertest.h"

#include "datacore/basicobjectlist.h"
#include "datacore/binaryio.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/objectproperty.h"
#include "platform/os/clock.h"

#include <QBuffer>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>

namespace Ledgertest {

void LedgerTest::SetUp()
{
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    SetToday(2019, 6, 15);
}

void LedgerTest::TearDown()
{
    Platform::ResetClock();
}

void LedgerTest::SetToday(int year, int month, int day)
{
    Platform::SetFixedDateTime(QDateTime(QDate(year, month, day), QTime(12, 0)));
}

QByteArray BinaryOf(const TBasicDataObject& object, const QByteArray& storedSign)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (storedSign.isEmpty()) {
        object.WriteBinary(buffer);
        return bytes;
    }
    Datacore::WriteLE<uint32_t>(buffer, object.GetId());
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty* property = object.GetProperty(i);
        if (TDataObjectFactory::ColumnStored(property->GetVersionSign(), storedSign))
            property->WriteBinary(buffer);
    }
    return bytes;
}

QStringList ValuesOf(const TBasicDataObject& object)
{
    QStringList values{QString::number(object.GetId())};
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i)
        values << QString::number(object.GetProperty(i)->GetColumn()) + "=" + object.GetProperty(i)->AsString();
    return values;
}

void FillTree(TBasicDataObject& object, uint32_t& nextId, const std::function<void(TBasicDataObject&)>& fill,
              unsigned newItems)
{
    fill(object);
    object.SetId(nextId++);
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        auto* list = dynamic_cast<TBasicObjectList*>(sub);
        if (!list) {
            FillTree(*sub, nextId, fill, newItems);
            continue;
        }
        if (list->GetCount() == 0)
            for (unsigned k = 0; k < newItems; ++k)
                list->AddNew();
        for (unsigned k = 0; k < list->GetCount(); ++k)
            FillTree(*list->GetItem(k), nextId, fill, newItems);
    }
}

QByteArray FullXml(const TBasicDataObject& object)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, true, true);
    return Datacore::JoinXmlLines(lines);
}

void FillDistinctValues(TBasicDataObject& object, uint32_t id)
{
    object.SetId(id);
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty* p = object.GetProperty(i);
        const QString n = QString::number(p->GetColumn());
        switch (p->GetTypeCode()) {
        case 1: p->SetAsString(p->AsString() == "1" ? "0" : "1"); break;
        case 2: p->SetAsString("-" + n); break;
        case 3: p->SetAsString(n); break;
        case 4: p->SetAsString("0.0245"); break;
        case 5: p->SetAsString("-1234.5678"); break;
        case 6: p->SetAsString(QStringLiteral("zażółć <%1> & \"gęślą\"").arg(n)); break;
        case 8: p->SetAsString("1980-02-29"); break;
        case 10: p->SetAsString(QStringLiteral("uwagi %1\r\n\tgęślą").arg(n)); break;
        default: FAIL() << "unexpected type code " << p->GetTypeCode() << " in column " << p->GetColumn();
        }
    }
}

namespace {

bool AttachesAListBeforeAPlainSubObject(const TBasicDataObject& object)
{
    bool listSeen = false;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        const TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList())
            listSeen = true;
        else if (listSeen || AttachesAListBeforeAPlainSubObject(*sub))
            return true;
    }
    return false;
}

} // namespace

void ExpectFullXmlReadsBack(const TBasicDataObject& original)
{
    const uint16_t type = original.GetTypeId();
    const QByteArray xml = FullXml(original);
    std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(type, false));
    if (AttachesAListBeforeAPlainSubObject(original)) {
        applied->ApplyReplyText(xml, false);
        EXPECT_NE(FullXml(*applied).toStdString(), xml.toStdString()) << type;
        return;
    }
    ASSERT_TRUE(applied->ApplyReplyText(xml, false)) << type;
    EXPECT_EQ(FullXml(*applied).toStdString(), xml.toStdString()) << type;

    TBasicDataObject generic(0, nullptr, 0, false);
    ASSERT_TRUE(generic.ReadXmlText(xml)) << type;
    EXPECT_EQ(FullXml(generic).toStdString(), xml.toStdString()) << type;
}

} // namespace Ledgertest
