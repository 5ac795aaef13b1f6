#include "datacore/objectpropertiesindex.h"

#include "datacore/objectmetaproperty.h"
#include "platform/os/exception.h"

TObjectPropertiesIndex::TObjectPropertiesIndex() = default;

TObjectPropertiesIndex* TObjectPropertiesIndex::Instance()
{
    static TObjectPropertiesIndex* instance = new TObjectPropertiesIndex();
    return instance;
}

TObjectMetaProperty* TObjectPropertiesIndex::Register(uint16_t column, int typeCode, QByteArrayView versionSign,
                                                      QByteArrayView caption)
{
    if (column > MaxColumn)
        throw Exception(QStringLiteral("Column number %1 is above %2.").arg(column).arg(MaxColumn));
    TObjectMetaProperty*& entry = FRecords[column];
    if (!entry)
        entry = new TObjectMetaProperty(typeCode, versionSign.toByteArray(), caption.toByteArray());
    return entry;
}
