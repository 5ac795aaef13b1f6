#include "invoices/model/basicinvoicedata.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/remittanceform.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TBasicInvoiceData::TBasicInvoiceData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(22, parent, linkColumn, referential),
      VatDate(this, FvToday(), 1858, {}, "BASICINVOICEDATA_VAT_DATE")
{
    Discount.OnSet = [this](double* value) { OnDiscountSet(value); };
    if (shallow)
        return;
    FPaymentReceipts = new TPaymentReceiptsList(this, 842, 0);
    FRemittanceForms = new TRemittanceFormsList(this, 823, 0);
    FPayments = new TInvoicePaymentsList(this);
}

void TBasicInvoiceData::OnDiscountSet(double* value)
{
    EnsureFractionRange(*value);
}

} // namespace Zoreradarod
