#include "invoices/model/payment.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/fvclock_p.h"
#include "invoices/model/fvsigns.h"

namespace Zoreradarod {

TPayment::TPayment(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(59, parent, linkColumn, referential),
      DocumentType(this, 22, 1193, SignFV200MOR12, "PAYMENT_DOCUMENT_TYPE"),
      Date(this, FvToday(), 1194, {}, "PAYMENT_DATE")
{
}

TBasicDocument* TPayment::GetDocument() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? dynamic_cast<TBasicDocument*>(data->GetParent()) : nullptr;
}

} // namespace Zoreradarod
