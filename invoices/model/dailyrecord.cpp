/*
 * Builds one report line and answers its discount and calculation method from the owning report.
 * The report is looked up through the parent list on each call, so the line keeps no copy of
 * either value.
 */
#include "invoices/model/dailyrecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TDailyRecord::TDailyRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegInvoiceRecordBase(40, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 583, false, false);
    FQuantity = new TProductQuantity(this, 584);
}

double TDailyRecord::GetDiscount() const
{
    return DiscountOfInvoice(GetInvoice());
}

unsigned TDailyRecord::GetCalculationMethod() const
{
    return MethodOfInvoice(GetInvoice());
}

TDailyReport* TDailyRecord::GetInvoice() const
{
    // A parent of another kind also yields null, which both getters above hand on.
    const auto* list = dynamic_cast<const TDailyRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

} // namespace Zoreradarod
