/*
 * Builds a dispatched note around a data object that owns its lines, then adds completeness
 * checks, product names and corrections to the inventory document. The lines are reached through
 * that data object, which a shallow note lacks, so code that uses them tests for null first. The
 * lines and their list ask the note for its calculation method.
 */
#include "invoices/model/goodsdispatchednote.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"

namespace Zoreradarod {

TGoodsDispatchedNote::TGoodsDispatchedNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                           bool referential)
    : TInventoryDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 81;
    if (shallow)
        return;
    FNoteData = new TGoodsDispatchedNoteData(this, 1662, false, false);
    if (TUnsignedIntegerProperty* type = PresetDocumentType(18))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
    // Has to follow the creation of FNoteData, because GetRecords reads the list from it and would
    // return null before.
    FRecordsList = GetRecords();
}

unsigned TGoodsDispatchedNote::GetMissingDataFlags() const
{
    unsigned flags = TInventoryDocument::GetMissingDataFlags();
    const TBasicDocumentData* data = GetDocumentData();
    const TCustomer* recipient = GetRecipient();
    // A missing recipient counts as incomplete. Only document data with UndefinedRecipient set
    // holds the flag back, so without document data it is raised.
    if ((!recipient || !recipient->IsComplete()) && !(data && data->UndefinedRecipient.GetValue()))
        flags |= 0x10;
    if (!GetIssuer() || !GetIssuer()->IsComplete())
        flags |= 8;
    if (const TGoodsDispatchedNoteRecordsList* records = GetRecords(); records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

void TGoodsDispatchedNote::GetProductNames(QStringList& names, bool unique) const
{
    if (const TGoodsDispatchedNoteRecordsList* records = GetRecords())
        records->GetProductNames(names, unique);
    else
        names.clear();
}

void TGoodsDispatchedNote::CheckDocumentType(uint32_t* value)
{
    if (*value != 18 && *value != 19)
        *value = 18;
}

TGoodsDispatchedNoteRecordsList* TGoodsDispatchedNote::GetRecords() const
{
    return FNoteData ? FNoteData->GetRecords() : nullptr;
}

bool TGoodsDispatchedNote::MakeCorrectionOf(const TGoodsDispatchedNote* source)
{
    // All refusals come before the first change. Type 19 is refused too, so a correction cannot
    // itself be corrected.
    if (!source || source->GetDocumentType() != 18 || !GetDocumentData())
        return false;
    StartCorrectionOf(*source, 19);
    if (FNoteData && source->GetNoteData())
        FNoteData->CalculationMethod.SetValue(source->GetNoteData()->CalculationMethod.GetValue());
    TGoodsDispatchedNoteRecordsList* lines = GetRecords();
    if (lines && source->GetRecords()) {
        // The negation works in place on this note's list, so it must come after the lines have
        // been copied in.
        lines->AssignAsNew(*source->GetRecords(), false);
        NegateQuantities(*lines);
    }
    return true;
}

unsigned TGoodsDispatchedNote::GetCalculationMethod() const
{
    return FNoteData ? FNoteData->CalculationMethod.GetValue() : 3u;
}

} // namespace Zoreradarod
