#include "invoices/model/basicdocumentdata.h"

#include "invoices/model/customer.h"
#include "invoices/model/fvclock_p.h"

namespace Zoreradarod {

TBasicDocumentData::TBasicDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(20, parent, linkColumn, referential),
      DateOfIssue(this, FvToday(), 1795, {}, "BASICDOCUMENTDATA_DATE_OF_ISSUE"),
      DuplicateDate(this, FvToday(), 1800, {}, "BASICDOCUMENTDATA_DUPLICATE_DATE")
{
    if (shallow)
        return;
    FIssuer = new TCustomer(this, 1810, false, false);
    FRecipient = new TCustomer(this, 1811, false, false);
    FActualIssuers = new TActualIssuersList(this, 2062, 0);
}

} // namespace Zoreradarod
