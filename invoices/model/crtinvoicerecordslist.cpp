/*
 * Adds up the differences of a correcting invoice's lines, in total or per VAT rate, in the
 * document or the recalculation currency. Totals and rate lists go through the TTaxRateSums
 * template, which is handed this list and, as a friend, can reach the protected SumLines and
 * GetLineTaxRate. Deleted lines can still sit in the list, so the loops here pass over them, and
 * the calculation method is read from the invoice at the time of the call.
 */
#include "invoices/model/crtinvoicerecordslist.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtsubrecord.h"

#include "datacore/selectquery.h"
#include "platform/os/ansicodec.h"

namespace Zoreradarod {

TCrtInvoiceRecordsList::TCrtInvoiceRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TStockManagingRecordsListBase(56, parent, linkColumn)
{
    GetQuery()->SetQueryId(45);
}

TCrtInvoice* TCrtInvoiceRecordsList::GetInvoice() const
{
    // The direct owner is the invoice's data object, and the invoice owns that in turn; another
    // kind of owner fails the cast and gives null.
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TCrtInvoice*>(data->GetParent()) : nullptr;
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetActiveItem(n));
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetItem(index));
}

bool TCrtInvoiceRecordsList::AreAllRecordsComplete() const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TCrtInvoiceRecord* line = GetRecord(i);
        // An item that is no correcting line is passed over, not counted as incomplete.
        if (line && !line->IsDeleted() && !line->IsComplete())
            return false;
    }
    return true;
}

unsigned TCrtInvoiceRecordsList::GetCalculationMethod() const
{
    const TCrtInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

TFvAmounts TCrtInvoiceRecordsList::SumLines(bool recalculated, const double* rate) const
{
    TFvAmounts sums;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TCrtInvoiceRecord* line = GetRecord(i);
        // The rates are compared exactly, so the caller should pass a rate taken from the lines
        // themselves, not one computed anew. A line without an after product passes here as rate
        // 0.
        if (!line || line->IsDeleted() || (rate && line->GetAfterTaxRate() != *rate))
            continue;
        if (recalculated) {
            sums.Net += line->GetRecalcNetDifference();
            sums.Tax += line->GetRecalcTaxDifference();
            sums.Gross += line->GetRecalcGrossDifference();
        } else {
            // Under method 1 the lines supply only net and under method 2 only gross; the other
            // fields gain nothing. Signs are kept: net differences of -20.00 and 5.00 add up to
            // -15.00.
            sums.Net += line->GetNetDifference();
            sums.Tax += line->GetTaxDifference();
            sums.Gross += line->GetGrossDifference();
        }
    }
    return sums;
}

bool TCrtInvoiceRecordsList::GetLineTaxRate(unsigned index, double& rate) const
{
    const TCrtInvoiceRecord* line = GetRecord(index);
    // On false the caller's rate is left untouched.
    if (!line || line->IsDeleted() || !line->GetAfter() || !line->GetAfter()->GetProduct())
        return false;
    rate = line->GetAfterTaxRate();
    return true;
}

TFvAmounts TCrtInvoiceRecordsList::RecalcSumsAtRate(double rate) const
{
    // The order differs by method: 3 exchanges each line and then adds, the others add first and
    // let RecalcDocumentAmounts rewrite the three sums in place. Swapping the order could shift
    // the result by the roundings.
    if (GetCalculationMethod() == 3)
        return SumLines(true, &rate);
    TFvAmounts sums = TSums::SumsAtRate(*this, rate);
    RecalcDocumentAmounts(GetInvoice(), sums.Net, sums.Tax, sums.Gross, rate);
    return sums;
}

void TCrtInvoiceRecordsList::SetPriceBasisOfAll(unsigned basis)
{
    // SetPriceBasis recalculates the line's after state itself, so no RecalculateAll is needed
    // afterwards.
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted())
            line->SetPriceBasis(basis);
}

void TCrtInvoiceRecordsList::RecalculateAll()
{
    // The after amounts are stored under the method and discount in force at that moment; when
    // either changes on the invoice, they stay as they were until recalculated.
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted() && line->GetAfter())
            line->GetAfter()->Recalculate();
}

bool TCrtInvoiceRecordsList::IsAnyTaxRateChanged() const
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted() && line->IsTaxRateChanged())
            return true;
    return false;
}

void TCrtInvoiceRecordsList::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    // The trip through the code page comes before AppendLineName compares, so names are matched in
    // the form in which they are listed.
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted())
            AppendLineName(names, Platform::AnsiToString(Platform::StringToAnsi(line->Name.GetValue())), unique);
}

} // namespace Zoreradarod
