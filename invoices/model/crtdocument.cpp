#include "invoices/model/crtdocument.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"

namespace Zoreradarod {

TCrtDocument::TCrtDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicInvoice(parent, linkColumn, shallow, referential)
{
    FTypeId = 41;
    if (!shallow)
        FCrtData = new TCrtDocumentData(this, 662, false, false);
}

unsigned TCrtDocument::GetMissingDataFlags() const
{
    unsigned flags = TBasicInvoice::GetMissingDataFlags();
    if (!FCrtData)
        return flags;
    if (FCrtData->SerialNo.IsBlank())
        flags |= 0x40;
    if (LacksNameAddressOrNip(GetCorrectedSeller()))
        flags |= 2;
    const TCustomer* purchaser = GetCorrectedPurchaser();
    const bool nameOrAddressBlank = !purchaser || purchaser->Name.IsBlank() || purchaser->Address.IsBlank();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (invoiceData && invoiceData->Simplified.GetValue()) {
        // A simplified invoice may name its buyer by the NIP alone.
        if ((!purchaser || purchaser->Nip.IsBlank()) && nameOrAddressBlank)
            flags |= 4;
    } else if (nameOrAddressBlank) {
        flags |= 4;
    }
    return flags;
}

TCustomer* TCrtDocument::GetCorrectedSeller() const
{
    return FCrtData ? FCrtData->GetSeller() : nullptr;
}

TCustomer* TCrtDocument::GetCorrectedPurchaser() const
{
    return FCrtData ? FCrtData->GetPurchaser() : nullptr;
}

} // namespace Zoreradarod
