#include "invoices/model/interestnotedata.h"

#include "invoices/model/interestnotepaymentslist.h"
#include "invoices/model/interestnoterecordslist.h"
#include "invoices/model/paymentterms.h"

namespace Zoreradarod {

TInterestNoteData::TInterestNoteData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(65, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FPaymentTerms = new TPaymentTerms(this, 1342);
    FRecords = new TInterestNoteRecordsList(this, 1320, 0);
    FPayments = new TInterestNotePaymentsList(this);
}

} // namespace Zoreradarod
