#include "invoices/model/accountingnotedata.h"

#include "invoices/model/accountingnotepaymentslist.h"
#include "invoices/model/accountingnoterecordslist.h"
#include "invoices/model/paymentterms.h"

namespace Zoreradarod {

TAccountingNoteData::TAccountingNoteData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                         bool referential)
    : TBasicDataObject(71, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FPaymentTerms = new TPaymentTerms(this, 1452);
    FRecords = new TAccountingNoteRecordsList(this, 1495, 0);
    FPayments = new TAccountingNotePaymentsList(this);
}

} // namespace Zoreradarod
