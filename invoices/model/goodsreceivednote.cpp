/*
 * Builds a received note whose lines hang on a separate data object, and supplies its completeness
 * flags, product names and corrections. The supplier is kept as the inherited recipient, so the
 * recipient's undefined mark also governs the supplier check. A correction first takes over the
 * source's document part, then copies the lines and negates them.
 */
#include "invoices/model/goodsreceivednote.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/goodsreceivednotedata.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/product.h"

namespace Zoreradarod {

TGoodsReceivedNote::TGoodsReceivedNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TInventoryDocument(parent, linkColumn, false, referential)
{
    // Set before the shallow return, so a shallow note carries the type id as well.
    FTypeId = 84;
    if (shallow)
        return;
    FNoteData = new TGoodsReceivedNoteData(this, 1712, false, false);
    // The handler is attached once the type is preset. From then on a set to 18 is turned into 20
    // in place, while 20 and 21 pass unchanged.
    if (TUnsignedIntegerProperty* type = PresetDocumentType(20))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
    FRecordsList = GetRecords();
}

unsigned TGoodsReceivedNote::GetMissingDataFlags() const
{
    unsigned flags = TInventoryDocument::GetMissingDataFlags();
    const TBasicDocumentData* data = GetDocumentData();
    const TCustomer* supplier = GetSupplier();
    if ((!supplier || !supplier->IsComplete()) && !(data && data->UndefinedRecipient.GetValue()))
        flags |= 0x2000;
    if (!GetIssuer() || !GetIssuer()->IsComplete())
        flags |= 8;
    if (const TGoodsReceivedNoteSimpleRecordsList* records = GetRecords();
        records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

void TGoodsReceivedNote::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    const TGoodsReceivedNoteSimpleRecordsList* records = GetRecords();
    if (!records)
        return;
    // Lines without a record or a product are skipped, so the result can be shorter than the
    // active count even when repeated names are kept.
    for (unsigned n = 0; n < records->GetActiveCount(); ++n)
        if (const TGoodsReceivedNoteSimpleRecord* line = records->GetActiveRecord(n); line && line->GetProduct())
            AppendLineName(names, line->GetProduct()->Name.GetValue(), unique);
}

TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNote::GetRecords() const
{
    return FNoteData ? FNoteData->GetRecords() : nullptr;
}

void TGoodsReceivedNote::CheckDocumentType(uint32_t* value)
{
    if (*value != 20 && *value != 21)
        *value = 20;
}

TCustomer* TGoodsReceivedNote::GetSupplier() const
{
    return GetRecipient();
}

bool TGoodsReceivedNote::MakeCorrectionOf(const TGoodsReceivedNote* source)
{
    // Tested before anything is written, so a refused source leaves this note as it was. Without
    // document data there is nothing to fill, and the call also fails.
    if (!source || source->GetDocumentType() != 20 || !GetDocumentData())
        return false;
    StartCorrectionOf(*source, 21);
    TGoodsReceivedNoteSimpleRecordsList* lines = GetRecords();
    if (lines && source->GetRecords()) {
        lines->AssignAsNew(*source->GetRecords(), false);
        // Must follow the copy, since it changes the quantities of the lines now in this note's
        // list.
        NegateQuantities(*lines);
    }
    return true;
}

} // namespace Zoreradarod
