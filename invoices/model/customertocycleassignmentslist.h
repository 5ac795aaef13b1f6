#pragma once
// The customers of an invoice cycle.
#include "invoices/model/customertocycleassignment.h"

#include "datacore/itemslistbase.h"

namespace Zoreradarod {

class TCustomerToCycleAssignmentsList : public TItemsListBase<TCustomerToCycleAssignment, 70, 73> {
public:
    explicit TCustomerToCycleAssignmentsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1443,
                                             uint32_t parentTypeColumn = 0);

    // Takes out every active assignment without a customer id or whose customer lacks a name
    // or an address (a never-stored one leaves the list, a stored one is marked deleted); true
    // when it took out at least one.
    virtual bool RemoveIncomplete();
};

} // namespace Zoreradarod
