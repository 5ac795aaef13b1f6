#pragma once
// Creation of the fixed-assets register's object types (39 to 42) for the ledger's object
// factory: a new object with no parent, link column 0, the flat flag given and not
// referential; null for any other type.
#include <cstdint>

class TBasicDataObject;

namespace Qmdataspace {

TBasicDataObject* CreateFixedAssetsObject(uint16_t typeId, bool flat);

} // namespace Qmdataspace
