#include "invoices/model/actualrecipient.h"

#include "invoices/model/customer.h"

namespace Zoreradarod {

TActualRecipient::TActualRecipient(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(92, parent, linkColumn, referential)
{
    if (!shallow)
        FCustomer = new TCustomer(this, 2083, false, false);
}

} // namespace Zoreradarod
