#pragma once
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

// One line of the customers directory: names a stored customer by id.
class TCustomersDirItem : public TBasicDataObject {
public:
    explicit TCustomersDirItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                               bool referential = false);

    TUnsignedIntegerProperty CustomerId{this, 0, 222};
};

} // namespace Qmdataspace
