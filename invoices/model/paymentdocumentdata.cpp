#include "invoices/model/paymentdocumentdata.h"

namespace Zoreradarod {

TPaymentDocumentData::TPaymentDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(49, parent, linkColumn, referential)
{
}

} // namespace Zoreradarod
