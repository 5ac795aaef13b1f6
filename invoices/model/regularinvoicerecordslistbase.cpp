#include "invoices/model/regularinvoicerecordslistbase.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/product.h"

namespace Zoreradarod {

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetRecord(unsigned index) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetItem(index));
}

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetActiveItem(n));
}

const TBasicDocument* TRegularInvoiceRecordsListBase::GetRecalculatedDocument() const
{
    const auto* document = dynamic_cast<const TBasicDocument*>(GetOwnerDocument());
    return document && document->HasHomeCurrencyRecalculation() ? document : nullptr;
}

TFvAmounts TRegularInvoiceRecordsListBase::SumLines(bool recalculated, const double* rate) const
{
    TFvAmounts sums;
    const unsigned method = GetCalculationMethod();
    const TBasicDocument* recalculatedDocument = recalculated ? GetRecalculatedDocument() : nullptr;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (!line || line->IsDeleted())
            continue;
        if (rate && (!line->GetProduct() || line->GetProduct()->GetVatRate() != *rate))
            continue;
        const TFvAmounts amounts = recalculated ? line->GetRecalcAmountsUnder(method, recalculatedDocument)
                                                : line->GetAmountsUnder(method);
        sums.Net += amounts.Net;
        sums.Tax += amounts.Tax;
        sums.Gross += amounts.Gross;
    }
    return sums;
}

bool TRegularInvoiceRecordsListBase::GetLineTaxRate(unsigned index, double& rate) const
{
    const TRegInvoiceRecordBase* line = GetRecord(index);
    if (!line || line->IsDeleted() || !line->GetProduct())
        return false;
    rate = line->GetProduct()->GetVatRate();
    return true;
}

TFvAmounts TRegularInvoiceRecordsListBase::RecalcSumsAtRate(double rate) const
{
    const TBasicDocument* document = GetRecalculatedDocument();
    if (!document)
        return TSums::SumsAtRate(*this, rate);
    const unsigned method = GetCalculationMethod();
    if (method == 3)
        return SumLines(true, &rate);
    const TFvAmounts plain = TSums::SumsAtRate(*this, rate);
    TFvAmounts triple = plain;
    RecalcDocumentAmounts(document, triple.Net, triple.Tax, triple.Gross, rate);
    TFvAmounts sums;
    sums.Tax = triple.Tax;
    if (method == 1) {
        sums.Net = ExchangeDocumentAmount(document, plain.Net, 2);
        sums.Gross = triple.Gross;
    } else if (method == 2) {
        sums.Net = triple.Net;
        sums.Gross = ExchangeDocumentAmount(document, plain.Gross, 2);
    }
    return sums;
}

bool TRegularInvoiceRecordsListBase::AreAllRecordsComplete() const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (line && !line->IsDeleted() && !line->IsComplete())
            return false;
    }
    return true;
}

TBasicDataObject* TRegularInvoiceRecordsListBase::GetOwnerDocument() const
{
    const TBasicDataObject* data = GetParent();
    return data ? data->GetParent() : nullptr;
}

Currency TRegularInvoiceRecordsListBase::GetLargestTotal() const
{
    const TFvAmounts totals{GetNetTotal(), GetTaxTotal(), GetGrossTotal()};
    if (!GetRecalculatedDocument())
        return LargestTotal(totals, nullptr);
    const TFvAmounts recalculated{GetRecalcNetTotal(), GetRecalcTaxTotal(), GetRecalcGrossTotal()};
    return LargestTotal(totals, &recalculated);
}

void TRegularInvoiceRecordsListBase::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (line && !line->IsDeleted() && line->GetProduct())
            AppendLineName(names, line->GetProduct()->Name.GetValue(), unique);
    }
}

void TRegularInvoiceRecordsListBase::SetPriceBasisOfAll(unsigned basis)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TRegInvoiceRecordBase* line = GetRecord(i); line && !line->IsDeleted())
            line->SetPriceBasis(basis);
}

} // namespace Zoreradarod
