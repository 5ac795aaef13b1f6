#include "invoices/model/orderdata.h"

#include "invoices/model/materialslist.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/paymentterms.h"

namespace Zoreradarod {

TOrderData::TOrderData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(95, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FPaymentTerms = new TPaymentTerms(this, 2161);
    FItems = new TOrderItemsList(this, 2102);
    FMaterials = new TMaterialsList(this, 2135);
}

} // namespace Zoreradarod
