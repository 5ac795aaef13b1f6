#pragma once
// An additional issuer of a document, one item of the list the document data keeps.
#include "datacore/basicdataobject.h"
#include "datacore/itemslistbase.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TCustomer;

class TActualIssuer : public TBasicDataObject {
public:
    explicit TActualIssuer(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The issuer's own record; null for a shallow item.
    TCustomer* GetCustomer() const { return FCustomer; }

    TUnsignedIntegerProperty DocumentDataId{this, 0, 2062}; // the list's link column
    TUnsignedIntegerProperty IssuerId{this, 0, 2063};

private:
    TCustomer* FCustomer = nullptr;
};

using TActualIssuersList = TItemsListBase<TActualIssuer, 91, 96>;

} // namespace Zoreradarod
