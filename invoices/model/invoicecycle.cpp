#include "invoices/model/invoicecycle.h"

#include "invoices/model/customertocycleassignmentslist.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"

namespace Zoreradarod {

TInvoiceCycle::TInvoiceCycle(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(69, parent, linkColumn, referential)
{
    if (!shallow) {
        FRegularInvoice = new TRegularInvoice(this, 1423, false, false);
        FMarginInvoice = new TMarginInvoice(this, 1424, false, false);
        FReceipt = new TReceipt(this, 1425, false, false);
        FAssignments = new TCustomerToCycleAssignmentsList(this, 1443, 0);
    }
    DocumentType.OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

TBasicInvoice* TInvoiceCycle::GetTemplateDocument() const
{
    switch (DocumentType.GetValue()) {
    case 1:
    case 2:
    case 6:
        return FRegularInvoice;
    case 7:
        return FReceipt;
    case 9:
        return FMarginInvoice;
    default:
        return nullptr;
    }
}

void TInvoiceCycle::CheckDocumentType(uint32_t* value)
{
    switch (*value) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
    case 9:
        return;
    default:
        *value = 1;
    }
}

} // namespace Zoreradarod
