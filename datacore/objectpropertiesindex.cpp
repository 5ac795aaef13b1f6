#include "datacore/objectpropertiesindex.h"

#include "datacore/objectmetaproperty.h"
#include "platform/os/exception.h"

#include <memory>
#include <vector>

namespace {

// Exists from program start (empty) to program end; records are never replaced.
std::vector<std::unique_ptr<TObjectMetaProperty>>& Table()
{
    static std::vector<std::unique_ptr<TObjectMetaProperty>> table;
    return table;
}

} // namespace

TObjectPropertiesIndex::TObjectPropertiesIndex()
{
    if (Table().empty())
        Table().resize(MaxColumn + 1);
}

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
    auto& entry = Table()[column];
    if (!entry)
        entry = std::make_unique<TObjectMetaProperty>(typeCode, versionSign.toByteArray(), caption.toByteArray());
    return entry.get();
}

TObjectMetaProperty* TObjectPropertiesIndex::GetMeta(unsigned column) const
{
    if (column > MaxColumn)
        return nullptr;
    return Table()[column].get();
}
