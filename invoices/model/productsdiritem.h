#pragma once
// One line of the products directory: names a stored product by id.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TProductsDirItem : public TBasicDataObject {
public:
    TProductsDirItem();

    TUnsignedIntegerProperty ProductId{this, 0, 482};
};

} // namespace Zoreradarod
