#include "invoices/model/actualissuer.h"

#include "invoices/model/customer.h"

namespace Zoreradarod {

TActualIssuer::TActualIssuer(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(91, parent, linkColumn, referential)
{
    if (!shallow)
        FCustomer = new TCustomer(this, 2063, false, false);
}

} // namespace Zoreradarod
