#include "invoices/model/regularinvoicebase.h"

#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/customer.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecordbase.h"
#include "invoices/model/regularinvoicerecordslistbase.h"
#include "invoices/model/saledocumentdata.h"

#include "foundation/guiglossa.h"
#include "foundation/vatcalc.h"

namespace Zoreradarod {

namespace {

// The state of a correcting line taken from an invoice line: unit, quantity, rate and
// discount; the prices and amounts are the caller's.
void FillCrtStateFromLine(TCrtSubrecord& state, const TRegInvoiceRecordBase& line)
{
    TProduct* product = state.GetProduct();
    const TProduct* source = line.GetProduct();
    if (!product || !source)
        return;
    product->UnitType.SetValue(source->UnitType.GetValue());
    if (state.GetQuantity() && line.GetQuantityObject())
        state.GetQuantity()->AssignValues(*line.GetQuantityObject(), false, false);
    product->TaxRate.SetValue(source->TaxRate.GetValue());
    state.SetDiscount(line.GetDiscount());
}

void CopyCrtStateAmounts(TCrtSubrecord& state, const TRegInvoiceRecordBase& line)
{
    const TRegInvoiceAmounts amounts = line.GetAmounts();
    state.TaxAmount.SetValue(amounts.Tax);
    state.NetAmount.SetValue(amounts.Net);
    state.GrossAmount.SetValue(amounts.Gross);
}

} // namespace

void TRegularInvoiceBase::SetRecords(TRegularInvoiceRecordsListBase* records)
{
    FRecords = records;
    FRecordsList = records;
}

unsigned TRegularInvoiceBase::GetMissingDataFlags() const
{
    unsigned flags = TSaleDocument::GetMissingDataFlags();
    if (FRecords && !FRecords->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

Currency TRegularInvoiceBase::GetNetTotal() const
{
    return FRecords ? FRecords->GetNetTotal() : Currency();
}

Currency TRegularInvoiceBase::GetTaxTotal() const
{
    return FRecords ? FRecords->GetTaxTotal() : Currency();
}

Currency TRegularInvoiceBase::GetGrossTotal() const
{
    return FRecords ? FRecords->GetGrossTotal() : Currency();
}

Currency TRegularInvoiceBase::GetRecalcNetTotal() const
{
    return FRecords ? FRecords->GetRecalcNetTotal() : Currency();
}

Currency TRegularInvoiceBase::GetRecalcTaxTotal() const
{
    return FRecords ? FRecords->GetRecalcTaxTotal() : Currency();
}

Currency TRegularInvoiceBase::GetRecalcGrossTotal() const
{
    return FRecords ? FRecords->GetRecalcGrossTotal() : Currency();
}

unsigned TRegularInvoiceBase::GetTaxRateCount() const
{
    return FRecords ? FRecords->GetTaxRateCount() : 0u;
}

double TRegularInvoiceBase::GetTaxRate(unsigned index) const
{
    return FRecords ? FRecords->GetTaxRate(index) : 0.0;
}

void TRegularInvoiceBase::GetProductNames(QStringList& names, bool unique) const
{
    if (FRecords)
        FRecords->GetProductNames(names, unique);
}

Currency TRegularInvoiceBase::GetNetAtRate(double rate) const
{
    return FRecords ? FRecords->GetNetAtRate(rate) : Currency();
}

Currency TRegularInvoiceBase::GetTaxAtRate(double rate) const
{
    return FRecords ? FRecords->GetTaxAtRate(rate) : Currency();
}

Currency TRegularInvoiceBase::GetGrossAtRate(double rate) const
{
    return FRecords ? FRecords->GetGrossAtRate(rate) : Currency();
}

Currency TRegularInvoiceBase::GetRecalcNetAtRate(double rate) const
{
    return FRecords ? FRecords->GetRecalcNetAtRate(rate) : Currency();
}

Currency TRegularInvoiceBase::GetRecalcTaxAtRate(double rate) const
{
    return FRecords ? FRecords->GetRecalcTaxAtRate(rate) : Currency();
}

Currency TRegularInvoiceBase::GetRecalcGrossAtRate(double rate) const
{
    return FRecords ? FRecords->GetRecalcGrossAtRate(rate) : Currency();
}

void TRegularInvoiceBase::FillCorrectingInvoice(TCrtInvoice* target, bool zeroAfter) const
{
    const TBasicDocumentData* data = GetDocumentData();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    const TSaleDocumentData* saleData = GetSaleData();
    TCrtDocumentData* crtData = target ? target->GetCrtData() : nullptr;
    TBasicDocumentData* targetData = target ? target->GetDocumentData() : nullptr;
    TBasicInvoiceData* targetInvoiceData = target ? target->GetInvoiceData() : nullptr;
    if (!data || !invoiceData || !saleData || !crtData || !targetData || !targetInvoiceData)
        return;

    crtData->SerialNo.SetValue(data->SerialNo.GetValue());
    crtData->DateOfIssue.SetValue(data->DateOfIssue.GetValue());
    crtData->DateOfSale.SetValue(saleData->DateOfSale.GetValue());
    crtData->ContinuousSale.SetValue(saleData->ContinuousSale.GetValue());

    if (crtData->GetSeller() && GetSaleSeller())
        crtData->GetSeller()->AssignValues(*GetSaleSeller(), false, false);
    if (crtData->GetPurchaser() && GetSalePurchaser())
        crtData->GetPurchaser()->AssignValues(*GetSalePurchaser(), false, false);

    if (target->GetActualIssuers() && GetActualIssuers())
        target->GetActualIssuers()->AssignAsNew(*GetActualIssuers(), false);
    targetData->Flag1814.SetValue(data->Flag1814.GetValue());
    const TCustomer* recipient = GetRecipient();
    TCustomer* targetRecipient = target->GetRecipient();
    if (recipient && targetRecipient && recipient->GetActualRecipients() && targetRecipient->GetActualRecipients())
        targetRecipient->GetActualRecipients()->AssignAsNew(*recipient->GetActualRecipients(), false);

    crtData->CorrectedType.SetValue(data->DocumentType.GetValue());

    targetInvoiceData->Scope.SetValue(invoiceData->Scope.GetValue());
    targetInvoiceData->OrderId.SetValue(invoiceData->OrderId.GetValue());
    targetData->Language.SetValue(data->Language.GetValue());
    targetData->BaseCurrency.SetValue(data->BaseCurrency.GetValue());
    targetData->RecalcBetweenCurrencies.SetValue(data->RecalcBetweenCurrencies.GetValue());
    targetData->RecalcCurrency.SetValue(data->RecalcCurrency.GetValue());
    targetData->ExchangeRate.SetValue(data->ExchangeRate.GetValue());
    targetData->Denominator.SetValue(data->Denominator.GetValue());
    targetInvoiceData->Territoriality.SetValue(invoiceData->Territoriality.GetValue());
    targetInvoiceData->DiscountType.SetValue(invoiceData->DiscountType.GetValue());
    targetInvoiceData->Discount.SetValue(invoiceData->Discount.GetValue());
    targetInvoiceData->StorePaymentInformation.SetValue(invoiceData->StorePaymentInformation.GetValue());

    if (TInvoicePaymentsList* payments = target->GetPayments())
        payments->MarkAllDeleted();

    targetInvoiceData->CalculationMethod.SetValue(invoiceData->CalculationMethod.GetValue());
    targetInvoiceData->ReverseCharge.SetValue(invoiceData->ReverseCharge.GetValue());
    targetInvoiceData->Simplified.SetValue(invoiceData->Simplified.GetValue());
    targetInvoiceData->VatExempt.SetValue(invoiceData->VatExempt.GetValue());
    targetInvoiceData->Value1869.SetValue(invoiceData->Value1869.GetValue());
    targetInvoiceData->Text1870.SetValue(invoiceData->Text1870.GetValue());
    targetInvoiceData->Value1871.SetValue(invoiceData->Value1871.GetValue());
    // Line by line the amounts are the lines' own; otherwise the per-rate sums are
    // recalculated, and the correction must recalculate them the same way.
    if (invoiceData->CalculationMethod.GetValue() != 3)
        targetData->RecalcMode.SetValue(data->RecalcMode.GetValue());

    TCrtInvoiceRecordsList* lines = target->GetRecords();
    if (!lines || !FRecords)
        return;
    lines->MarkAllDeleted();
    const QString title = QDX_LngStrW("PRODUCTSGRIDFRAME", "CrtTitle");
    for (unsigned i = 0; i < FRecords->GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = FRecords->GetRecord(i);
        if (!line || line->IsDeleted() || !line->GetProduct())
            continue;
        auto* correction = dynamic_cast<TCrtInvoiceRecord*>(lines->AddNew());
        if (!correction)
            return; // the current factory makes no correcting lines
        correction->SetInserted(true);
        const TProduct& product = *line->GetProduct();
        correction->Name.SetValue(product.Name.GetValue());
        correction->Title.SetValue(title);

        if (TCrtSubrecord* before = correction->GetBefore(); before && before->GetProduct()) {
            FillCrtStateFromLine(*before, *line);
            before->GetProduct()->NetPrice.SetValue(line->GetDiscountedNetPrice());
            before->GetProduct()->GrossPrice.SetValue(line->GetDiscountedGrossPrice());
            before->GetProduct()->PriceResolution.SetValue(product.PriceResolution.GetValue());
            CopyCrtStateAmounts(*before, *line);
            before->GetProduct()->CalcBy.SetValue(product.CalcBy.GetValue());
        }
        if (TCrtSubrecord* after = correction->GetAfter(); after && after->GetProduct()) {
            FillCrtStateFromLine(*after, *line);
            after->GetProduct()->NetPrice.SetValue(product.NetPrice.GetValue());
            after->GetProduct()->GrossPrice.SetValue(product.GrossPrice.GetValue());
            after->GetProduct()->PriceResolution.SetValue(product.PriceResolution.GetValue());
            after->GetProduct()->CalcBy.SetValue(product.CalcBy.GetValue());
            if (!zeroAfter) {
                CopyCrtStateAmounts(*after, *line);
            } else {
                if (after->GetQuantity())
                    after->GetQuantity()->Quantity.SetValue(0.0);
                after->Recalculate();
            }
        }
    }
}

bool TRegularInvoiceBase::SetVatExempt()
{
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (!TBasicInvoice::SetVatExempt() || !invoiceData)
        return false;
    if (GetSaleData() && GetDocumentData())
        GetSaleData()->DateOfSale.SetValue(GetDocumentData()->DateOfIssue.GetValue());
    invoiceData->ReverseCharge.SetValue(false);
    if (FRecords) {
        for (unsigned i = 0; i < FRecords->GetCount(); ++i) {
            TRegInvoiceRecordBase* line = FRecords->GetRecord(i);
            if (line && !line->IsDeleted() && line->GetProduct())
                line->GetProduct()->SetVatRate(VatRateExempt);
        }
    }
    if (invoiceData->CalculationMethod.GetValue() != 2) {
        invoiceData->CalculationMethod.SetValue(2);
        if (FRecords)
            FRecords->SetPriceBasisOfAll(2);
    }
    return true;
}

bool TRegularInvoiceBase::ClearVatExempt()
{
    TBasicInvoice::ClearVatExempt();
    if (GetSaleData() && GetDocumentData())
        GetSaleData()->DateOfSale.SetValue(GetDocumentData()->DateOfIssue.GetValue());
    return true;
}

} // namespace Zoreradarod
