/*
 * Links an invoice cycle to a customer, whose object is referential and shares column 1442 with
 * CustomerId.
 */
#include "invoices/model/customertocycleassignment.h"

#include "invoices/model/customer.h"

namespace Zoreradarod {

TCustomerToCycleAssignment::TCustomerToCycleAssignment(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                                       bool referential)
    : TBasicDataObject(70, parent, linkColumn, referential)
{
    // A shallow assignment leaves FCustomer null.
    if (!shallow)
        FCustomer = new TCustomer(this, 1442, false, true);
}

} // namespace Zoreradarod
