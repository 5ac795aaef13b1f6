#pragma once
// An extra party of a customer in one of two roles (billvault's customer list shows them as
// the receiver and the payer), with a flag that says whether the party is to be used.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TCustomer;

class TActualRecipient : public TBasicDataObject {
public:
    explicit TActualRecipient(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                              bool referential = false);

    // The party's own record; null for a shallow item.
    TCustomer* GetCustomer() const { return FCustomer; }

    TUnsignedIntegerProperty CustomerId{this, 0, 2082}; // the owning customer: the list's link column
    TUnsignedIntegerProperty PartyId{this, 0, 2083};
    TUnsignedIntegerProperty Role{this, 0, 2084}; // 1 or 2
    TBooleanProperty Use{this, false, 2085};

private:
    TCustomer* FCustomer = nullptr;
};

} // namespace Zoreradarod
