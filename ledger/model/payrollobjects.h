#pragma once
// Creation of the payroll's object types (44 to 49) for the ledger's object factory: a new
// object with no parent, link column 0, the flat flag given and not referential; null for
// any other type.
#include <cstdint>

class TBasicDataObject;

namespace Qmdataspace {

TBasicDataObject* CreatePayrollObject(uint16_t typeId, bool flat);

} // namespace Qmdataspace
