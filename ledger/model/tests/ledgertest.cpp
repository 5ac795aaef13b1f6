#include "ledgertest.h"

#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"
#include "platform/os/clock.h"

#include <QBuffer>
#include <QDateTime>
#include <QTime>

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

} // namespace Ledgertest
