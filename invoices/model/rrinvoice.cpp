/*
 * Derives party roles and amounts from who printed the invoice and how the fund contribution is
 * set. IsPrintedByPurchaser swaps seller and purchaser and turns the sign of both amounts due,
 * while GetFundAmount feeds the payable amount through GetAmountLessFund. The fund settings and
 * lines live in the RR data object; without it the fund is 0 and the property getters return null.
 */
#include "invoices/model/rrinvoice.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecordslist.h"

namespace Zoreradarod {

TRRInvoice::TRRInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegularInvoiceBase(parent, linkColumn, shallow, referential)
{
    FTypeId = 45;
    if (shallow)
        return;
    FRRData = new TRRInvoiceData(this, 732, false, false);
    FixDocumentType(3, {3});
    // Must follow the creation of FRRData, through which GetRecordsList finds the list; earlier it
    // would pass null.
    SetRecords(GetRecordsList());
}

bool TRRInvoice::IsPrintedByPurchaser() const
{
    const TBasicDocumentData* data = GetDocumentData();
    // Without document data the answer is false, so the issuer remains the seller and the amounts
    // keep their sign.
    return data && data->PrintedBy.GetValue() == 0;
}

Currency TRRInvoice::GetPayableAmount() const
{
    return GetAmountLessFund();
}

Currency TRRInvoice::GetRecalcAmountDue() const
{
    const Currency due = TRegularInvoiceBase::GetRecalcAmountDue();
    return IsPrintedByPurchaser() ? -due : due;
}

Currency TRRInvoice::GetAmountDue() const
{
    const Currency due = TRegularInvoiceBase::GetAmountDue();
    return IsPrintedByPurchaser() ? -due : due;
}

unsigned TRRInvoice::GetJpkInvoiceType() const
{
    return 0;
}

TCustomer* TRRInvoice::GetSaleSeller() const
{
    return IsPrintedByPurchaser() ? GetRecipient() : GetIssuer();
}

TCustomer* TRRInvoice::GetSalePurchaser() const
{
    return IsPrintedByPurchaser() ? GetIssuer() : GetRecipient();
}

Currency TRRInvoice::GetFundAmount() const
{
    if (!FRRData || !FRRData->CompensateFund.GetValue())
        return Currency();
    Currency fund;
    switch (FRRData->FundMethod.GetValue()) {
    case 2:
        // The percent is used as a fraction: a net total of 12345.00 at 0.001 gives 12.345,
        // rounded to 12.35.
        fund = RoundCurrencyHalfAway(GetNetTotal() * Currency::FromReal(FRRData->FundNetPercent.GetValue()), 2);
        break;
    case 1: {
        double quantities = 0.0;
        if (const TRRInvoiceRecordsList* records = GetRecordsList())
            for (unsigned n = 0; n < records->GetActiveCount(); ++n)
                if (const TRegInvoiceRecordBase* line = records->GetActiveRecord(n))
                    quantities += line->GetQuantity();
        // The rate is applied once to the summed quantities, so rounding happens once and not per
        // line: 0.05 for 250 units is 12.50.
        fund = RoundCurrencyHalfAway(FRRData->FundPerUnitRate.GetValue() * Currency::FromReal(quantities), 2);
        break;
    }
    default:
        break;
    }
    // Works on the amount already rounded to two places: 12.495 has become 12.50 and now gives 13,
    // where rounding it directly would give 12.
    if (FRRData->ApproximateFund.GetValue())
        fund = RoundCurrencyHalfAway(fund, 0);
    return fund;
}

Currency TRRInvoice::GetAmountLessFund() const
{
    if (FRRData && FRRData->CompensateFund.GetValue())
        return GetGrossTotal() - GetFundAmount();
    return GetGrossTotal();
}

TRRInvoiceRecordsList* TRRInvoice::GetRecordsList() const
{
    return FRRData ? FRRData->GetRecords() : nullptr;
}

TObjectProperty* TRRInvoice::GetCompensateFundProperty() const
{
    // Points into the RR data object, so the pointer is valid only as long as that object lives.
    return FRRData ? &FRRData->CompensateFund : nullptr;
}

TObjectProperty* TRRInvoice::GetFundProperty() const
{
    return FRRData ? &FRRData->Fund : nullptr;
}

TObjectProperty* TRRInvoice::GetFundMethodProperty() const
{
    return FRRData ? &FRRData->FundMethod : nullptr;
}

TObjectProperty* TRRInvoice::GetFundNetPercentProperty() const
{
    return FRRData ? &FRRData->FundNetPercent : nullptr;
}

TObjectProperty* TRRInvoice::GetFundPerUnitRateProperty() const
{
    return FRRData ? &FRRData->FundPerUnitRate : nullptr;
}

TObjectProperty* TRRInvoice::GetApproximateFundProperty() const
{
    return FRRData ? &FRRData->ApproximateFund : nullptr;
}

} // namespace Zoreradarod
