#include "invoices/model/saledocumentdata.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/paymentterms.h"

namespace Zoreradarod {

TSaleDocumentData::TSaleDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(25, parent, linkColumn, referential),
      DateOfSale(this, FvToday(), 1922, {}, "SALEDOCUMENTDATA_DATE_OF_SALE")
{
    if (!shallow)
        FPaymentTerms = new TPaymentTerms(this, 1924);
}

} // namespace Zoreradarod
