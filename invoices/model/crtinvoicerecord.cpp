/*
 * Works out what one correcting line changes by subtracting the amounts stored in its before state
 * from those in its after state. The invoice's calculation method, looked up through the owners on
 * each call, decides which of net, VAT and gross take part. The recalculated getters exchange
 * these same differences, so an edited price or quantity shows in them only once that state's
 * Recalculate has stored new amounts.
 */
#include "invoices/model/crtinvoicerecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TCrtInvoiceRecord::TCrtInvoiceRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingRecordBase(56, parent, linkColumn, referential),
      FQuantityDifference(std::make_unique<TProductQuantity>(nullptr, 0))
{
    // A shallow line keeps both states null, so the methods below test them first. The scratch
    // quantity is created even then, so GetQuantityDifference has an object to return.
    if (shallow)
        return;
    FBefore = new TCrtSubrecord(this, 1124, false, false);
    FAfter = new TCrtSubrecord(this, 1125, false, false);
}

// Defined here because the header only forward-declares TProductQuantity, and the unique_ptr needs
// the complete type to delete it.
TCrtInvoiceRecord::~TCrtInvoiceRecord() = default;

unsigned TCrtInvoiceRecord::GetCalculationMethod() const
{
    const TCrtInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    // Without an invoice the method falls back to 3, under which a detached line yields all three
    // differences.
    return data ? data->CalculationMethod.GetValue() : 3u;
}

Currency TCrtInvoiceRecord::GetNetDifference() const
{
    if (!FBefore || !FAfter || GetCalculationMethod() == 2)
        return Currency();
    // After minus before keeps the sign of the correction: 80.00 after and 100.00 before give
    // -20.00.
    return FAfter->NetAmount.GetValue() - FBefore->NetAmount.GetValue();
}

Currency TCrtInvoiceRecord::GetTaxDifference() const
{
    if (!FBefore || !FAfter || GetCalculationMethod() != 3)
        return Currency();
    return FAfter->TaxAmount.GetValue() - FBefore->TaxAmount.GetValue();
}

Currency TCrtInvoiceRecord::GetGrossDifference() const
{
    if (!FBefore || !FAfter || GetCalculationMethod() == 1)
        return Currency();
    return FAfter->GrossAmount.GetValue() - FBefore->GrossAmount.GetValue();
}

Currency TCrtInvoiceRecord::ExchangeIfRecalculated(Currency difference) const
{
    const TCrtInvoice* invoice = GetInvoice();
    if (!invoice || !invoice->HasHomeCurrencyRecalculation())
        return difference;
    // The difference is exchanged as one amount; exchanging the two states apart and then
    // subtracting could round differently.
    return ExchangeDocumentAmount(invoice, difference, 2);
}

Currency TCrtInvoiceRecord::GetRecalcNetDifference() const
{
    return ExchangeIfRecalculated(GetNetDifference());
}

Currency TCrtInvoiceRecord::GetRecalcGrossDifference() const
{
    return ExchangeIfRecalculated(GetGrossDifference());
}

Currency TCrtInvoiceRecord::GetRecalcTaxDifference() const
{
    return ExchangeIfRecalculated(GetTaxDifference());
}

TProductQuantity* TCrtInvoiceRecord::GetQuantityDifference() const
{
    const TProductQuantity* after = FAfter ? FAfter->GetQuantity() : nullptr;
    const TProductQuantity* before = FBefore ? FBefore->GetQuantity() : nullptr;
    // Both states are needed; otherwise the scratch object is returned with whatever it held.
    // Quantities 5 after and 8 before give -3. A later call overwrites the same object, so a
    // caller that needs the old values must copy them.
    if (after && before) {
        FQuantityDifference->Quantity.SetValue(after->Quantity.GetValue() - before->Quantity.GetValue());
        FQuantityDifference->DecimalMode.SetValue(after->DecimalMode.GetValue() && before->DecimalMode.GetValue());
    }
    return FQuantityDifference.get();
}

TCrtInvoice* TCrtInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<const TCrtInvoiceRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

bool TCrtInvoiceRecord::IsComplete() const
{
    if (Name.IsBlank() || Title.IsBlank())
        return false;
    const TCrtInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    // Outside an invoice the data is null, so the units are still required.
    if (data && data->Simplified.GetValue())
        return true;
    const TProduct* before = FBefore ? FBefore->GetProduct() : nullptr;
    const TProduct* after = FAfter ? FAfter->GetProduct() : nullptr;
    return before && after && !before->UnitType.IsBlank() && !after->UnitType.IsBlank();
}

bool TCrtInvoiceRecord::IsTaxRateChanged() const
{
    const TProduct* before = FBefore ? FBefore->GetProduct() : nullptr;
    const TProduct* after = FAfter ? FAfter->GetProduct() : nullptr;
    // A missing product on either side counts as no change.
    return before && after && after->GetVatRate() != before->GetVatRate();
}

void TCrtInvoiceRecord::SetPriceBasis(unsigned basis)
{
    TProduct* after = FAfter ? FAfter->GetProduct() : nullptr;
    if (!after)
        return;
    // The basis must be stored first: under method 3 Recalculate chooses the given price by it,
    // and a basis other than 1 or 2 leaves the stored amounts as they were.
    after->CalcBy.SetValue(basis);
    after->UpdatePrices();
    FAfter->Recalculate();
}

double TCrtInvoiceRecord::GetAfterTaxRate() const
{
    const TProduct* after = FAfter ? FAfter->GetProduct() : nullptr;
    return after ? after->GetVatRate() : 0.0;
}

} // namespace Zoreradarod
