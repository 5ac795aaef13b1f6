#pragma once
// A customer's extra parties. Through these operations a customer holds at most one active
// party per role.
#include "invoices/model/actualrecipient.h"

#include "datacore/itemslistbase.h"

namespace Zoreradarod {

class TActualRecipientsList : public TItemsListBase<TActualRecipient, 92, 102> {
public:
    using TItemsListBase::TItemsListBase;

    // The first item not marked deleted with that role; null when there is none.
    virtual TActualRecipient* FindRole2() const;
    virtual TActualRecipient* FindRole1() const;
    // The found item, or a new one appended with the role set and marked inserted; null only
    // when the current factory makes no such items.
    virtual TActualRecipient* GetOrAddRole2();
    virtual TActualRecipient* GetOrAddRole1();
    // The use flag of every active item.
    virtual void ClearUseFlags();
    virtual void SetUseFlags();
    // The use flag of the role's item; false when there is none.
    virtual bool IsRole2Used() const;
    virtual bool IsRole1Used() const;

private:
    TActualRecipient* FindRole(uint32_t role) const;
    TActualRecipient* GetOrAddRole(uint32_t role);
    void SetAllUseFlags(bool use);
};

} // namespace Zoreradarod
