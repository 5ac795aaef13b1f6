#pragma once
// A customer to whom an invoice cycle issues its documents. The assignment refers to the
// stored customer rather than holding a copy of its own.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TCustomer;

class TCustomerToCycleAssignment : public TBasicDataObject {
public:
    explicit TCustomerToCycleAssignment(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                        bool shallow = false, bool referential = false);

    // Null for a shallow assignment.
    TCustomer* GetCustomer() const { return FCustomer; }

    TUnsignedIntegerProperty CustomerId{this, 0, 1442};
    TUnsignedIntegerProperty CycleId{this, 0, 1443}; // the list's link column

private:
    TCustomer* FCustomer = nullptr;
};

} // namespace Zoreradarod
