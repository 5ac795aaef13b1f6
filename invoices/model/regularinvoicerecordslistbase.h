#pragma once
// The lines of a VAT-bearing sales document (VAT invoice, fiscal receipt, daily report, RR
// invoice, goods dispatched note, order): each line's amounts summed into the document's
// totals and per-rate sums, in the document currency and in the recalculation currency.
#include "invoices/model/reginvoicerecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"
#include "invoices/model/taxratesums.h"

#include <QStringList>

#include <vector>

namespace Zoreradarod {

class TRegularInvoiceRecordsListBase : public TStockManagingRecordsListBase {
    using TSums = TTaxRateSums<TRegularInvoiceRecordsListBase>;
    friend TSums;

public:
    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;

    // Null when the item is no line of this family.
    TRegInvoiceRecordBase* GetRecord(unsigned index) const override;
    virtual TRegInvoiceRecordBase* GetActiveRecord(unsigned n) const;
    // The document's totals, by the calculation method (taxratesums.h).
    virtual Currency GetNetTotal() const { return TSums::Total(*this, false, &TFvAmounts::Net); }
    virtual Currency GetGrossTotal() const { return TSums::Total(*this, false, &TFvAmounts::Gross); }
    virtual Currency GetTaxTotal() const { return TSums::Total(*this, false, &TFvAmounts::Tax); }
    virtual Currency GetRecalcNetTotal() const { return TSums::Total(*this, true, &TFvAmounts::Net); }
    virtual Currency GetRecalcGrossTotal() const { return TSums::Total(*this, true, &TFvAmounts::Gross); }
    virtual Currency GetRecalcTaxTotal() const { return TSums::Total(*this, true, &TFvAmounts::Tax); }
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The owner's owner (the document data's document).
    virtual TBasicDataObject* GetOwnerDocument() const;
    // The distinct rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const { TSums::CollectTaxRates(*this, rates); }
    virtual unsigned GetTaxRateCount() const { return TSums::GetTaxRateCount(*this); }
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const { return TSums::GetTaxRate(*this, index); }
    // 1 from net amounts, 2 from gross amounts, 3 line by line.
    virtual unsigned GetCalculationMethod() const = 0;
    // The largest of the totals, with the recalculated ones when the document is recalculated.
    virtual Currency GetLargestTotal() const;
    // Sums over the active lines at exactly that rate.
    virtual Currency GetNetAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Net; }
    virtual Currency GetTaxAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Tax; }
    virtual Currency GetGrossAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Gross; }
    virtual Currency GetRecalcNetAtRate(double rate) const { return RecalcSumsAtRate(rate).Net; }
    virtual Currency GetRecalcTaxAtRate(double rate) const { return RecalcSumsAtRate(rate).Tax; }
    virtual Currency GetRecalcGrossAtRate(double rate) const { return RecalcSumsAtRate(rate).Gross; }
    // The product names of the active lines in list order (cleared first).
    virtual void GetProductNames(QStringList& names, bool unique) const;
    virtual void SetPriceBasisOfAll(unsigned basis);

protected:
    // The active lines' own amounts, or their recalculated forms, added up: at one rate, or
    // of every line without one.
    virtual TFvAmounts SumLines(bool recalculated, const double* rate) const;
    // The rate the item at the index counts at; false for an item that counts at none.
    virtual bool GetLineTaxRate(unsigned index, double& rate) const;
    // Not recalculated, the plain sums. Method 3 adds up the lines' recalculated shares;
    // methods 1 and 2 recalculate the rate's triple, the summed amount (net, respectively
    // gross) exchanged on its own.
    virtual TFvAmounts RecalcSumsAtRate(double rate) const;

private:
    // The document when it is recalculated between currencies, else null.
    const TBasicDocument* GetRecalculatedDocument() const;
};

} // namespace Zoreradarod
