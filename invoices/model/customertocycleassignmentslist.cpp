#include "invoices/model/customertocycleassignmentslist.h"

#include "invoices/model/customer.h"

namespace Zoreradarod {

TCustomerToCycleAssignmentsList::TCustomerToCycleAssignmentsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                                 uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

bool TCustomerToCycleAssignmentsList::RemoveIncomplete()
{
    bool removed = false;
    // Counting active assignments only: one taken out either leaves the list or is marked
    // deleted, and in both cases the next one moves up to the same position.
    unsigned n = 0;
    while (TBasicDataObject* item = GetActiveItem(n)) {
        auto* assignment = dynamic_cast<TCustomerToCycleAssignment*>(item);
        const TCustomer* customer = assignment ? assignment->GetCustomer() : nullptr;
        // A shallow assignment has no customer sub-object: it is judged by its id alone.
        const bool incomplete = assignment
            && (assignment->CustomerId.GetValue() == 0
                || (customer && (customer->Name.IsBlank() || customer->Address.IsBlank())));
        if (!incomplete) {
            ++n;
            continue;
        }
        MarkDeleted(item);
        removed = true;
    }
    return removed;
}

} // namespace Zoreradarod
