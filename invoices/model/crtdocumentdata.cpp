#include "invoices/model/crtdocumentdata.h"

#include "invoices/model/customer.h"
#include "invoices/model/fvclock_p.h"

namespace Zoreradarod {

TCrtDocumentData::TCrtDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(42, parent, linkColumn, referential),
      DateOfIssue(this, FvToday(), 643, {}, "CRTDOCUMENTDATA_CI_DATE_OF_ISSUE"),
      DateOfSale(this, FvToday(), 644, {}, "CRTDOCUMENTDATA_CI_DATE_OF_SALE")
{
    if (shallow)
        return;
    FSeller = new TCustomer(this, 646, false, false);
    FPurchaser = new TCustomer(this, 647, false, false);
}

} // namespace Zoreradarod
