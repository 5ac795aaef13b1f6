#include "datacore/objectpropertiesindex.h"

#include "datacore/objectmetaproperty.h"
#include "platform/os/exception.h"

#include <memory>
#include <vector>

namespace {

// The records' owner, for as long as the table of their columns lives: to the end of the
// program, or of the library holding this copy of the table when it is unloaded.
std::vector<std::unique_ptr<TObjectMetaProperty>>& OwnedRecords()
{
    static std::vector<std::unique_ptr<TObjectMetaProperty>> records;
    return records;
}

} // namespace

TObjectPropertiesIndex::TObjectPropertiesIndex() = default;

TObjectPropertiesIndex* TObjectPropertiesIndex::Instance()
{
    static TObjectPropertiesIndex* instance = new TObjectPropertiesIndex();
    return instance;
}

TObjectMetaProperty* TObjectPropertiesIndex::Register(uint16_t column, int typeCode, QByteArrayView versionSign,
                                                      QByteArrayView caption, QByteArrayView siblingSign)
{
    if (column > MaxColumn)
        throw Exception(QStringLiteral("Column number %1 is above %2.").arg(column).arg(MaxColumn));
    TObjectMetaProperty*& entry = FRecords[column];
    if (!entry) {
        auto& owned = OwnedRecords();
        owned.push_back(std::make_unique<TObjectMetaProperty>(typeCode, versionSign.toByteArray(),
                                                              caption.toByteArray(), siblingSign.toByteArray()));
        entry = owned.back().get();
    }
    return entry;
}
