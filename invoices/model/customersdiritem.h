#pragma once
// One line of the customers directory: names a stored customer by id.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TCustomersDirItem : public TBasicDataObject {
public:
    TCustomersDirItem();

    TUnsignedIntegerProperty CustomerId{this, 0, 52};
};

} // namespace Zoreradarod
