/*
 * Makes a line with its own product and quantity objects and takes the discount rule and
 * calculation method from its note. Both are looked up on each call, so the line keeps no copy
 * that could go stale.
 */
#include "invoices/model/goodsdispatchednoterecord.h"

#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TGoodsDispatchedNoteRecord::TGoodsDispatchedNoteRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                                       bool referential)
    : TRegInvoiceRecordBase(79, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 1613, false, false);
    FQuantity = new TProductQuantity(this, 1614);
}

double TGoodsDispatchedNoteRecord::GetDiscount() const
{
    const TGoodsDispatchedNote* note = GetNote();
    const TGoodsDispatchedNoteData* data = note ? note->GetNoteData() : nullptr;
    // A line outside a note, or in a shallow note without data, gets no discount.
    return data ? DiscountOfDocument(data->DiscountType.GetValue(), data->Discount.GetValue()) : 0.0;
}

unsigned TGoodsDispatchedNoteRecord::GetCalculationMethod() const
{
    const TGoodsDispatchedNote* note = GetNote();
    return note ? note->GetCalculationMethod() : 3u;
}

TGoodsDispatchedNote* TGoodsDispatchedNoteRecord::GetNote() const
{
    // The cast also yields null when the line belongs to another kind of document.
    return dynamic_cast<TGoodsDispatchedNote*>(GetDocument());
}

} // namespace Zoreradarod
