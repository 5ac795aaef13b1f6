#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/book.h"

namespace Qmdataspace {

// Books listed for the user: every stored book, loaded through the store's books query.
class TBooksList : public TItemsListBase<TBook, 21, 26> {
public:
    explicit TBooksList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, uint32_t parentTypeColumn = 0)
        : TItemsListBase(parent, linkColumn, parentTypeColumn)
    {
    }
};

} // namespace Qmdataspace
