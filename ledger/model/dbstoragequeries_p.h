#pragma once
// What the ledger store's query blocks share: column captions, cell texts and whole object
// trees taken out of the store for the length of one query.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/currency.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "storage/dbstoragecore.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Dbstorage {

// A column caption: the [DBALIASES] text of the key, as the 8-bit look-up gives it.
inline QString Caption(const char* key)
{
    return Platform::AnsiToString(QDX_LngStr("DBALIASES", key));
}

inline QByteArray IdCell(uint32_t id)
{
    return QByteArray::number(id);
}

// An amount the engine computed itself: point as separator, the shortest form.
inline QByteArray AmountCell(Currency value)
{
    return FloatToDBStr(double(value.Val) / 10000.0, -1).toUtf8();
}

// A whole object tree from the store, freed with the pointer on every road.
template <class T>
std::unique_ptr<T> RetrieveWhole(TDBStorageCore& store, int typeId, uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
    auto* typed = dynamic_cast<T*>(object.get());
    if (!typed)
        return nullptr;
    object.release();
    std::unique_ptr<T> result(typed);
    result->SetId(id);
    store.RetrieveObjectTree(*result);
    return result;
}

} // namespace Dbstorage
