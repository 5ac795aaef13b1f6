/*
 * Sets up a correcting note on top of the correcting document, with a data object for its two
 * texts, and reports what is still missing as bits added to the base class's flags. Payer, payee
 * and due date are answered as empty.
 */
#include "invoices/model/crtnote.h"

#include "invoices/model/crtnotedata.h"
#include "invoices/model/customer.h"

namespace Zoreradarod {

TCrtNote::TCrtNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TCrtDocument(parent, linkColumn, shallow, referential)
{
    // Set before the shallow return, so a shallow note carries its type too.
    FTypeId = 44;
    if (shallow)
        return;
    FNoteData = new TCrtNoteData(this, 692, false, false);
    FixDocumentType(4, {4});
}

unsigned TCrtNote::GetMissingDataFlags() const
{
    unsigned flags = TCrtDocument::GetMissingDataFlags();
    if (LacksNameAddressOrNip(GetIssuer()))
        flags |= 8;
    if (LacksNameAddressOrNip(GetRecipient()))
        flags |= 0x10;
    // Without note data neither text flag is raised; with both texts blank the two together add
    // 0x300.
    if (FNoteData && FNoteData->IncorrectData.IsBlank())
        flags |= 0x200;
    if (FNoteData && FNoteData->CorrectedData.IsBlank())
        flags |= 0x100;
    return flags;
}

TCustomer* TCrtNote::GetPayer() const
{
    return nullptr;
}

TCustomer* TCrtNote::GetPayee() const
{
    return nullptr;
}

TDateTime TCrtNote::GetDueDate() const
{
    return TDateTime(EmptyDate);
}

unsigned TCrtNote::GetJpkInvoiceType() const
{
    return 0;
}

TObjectProperty* TCrtNote::GetIncorrectDataProperty() const
{
    return FNoteData ? &FNoteData->IncorrectData : nullptr;
}

TObjectProperty* TCrtNote::GetCorrectedDataProperty() const
{
    return FNoteData ? &FNoteData->CorrectedData : nullptr;
}

} // namespace Zoreradarod
