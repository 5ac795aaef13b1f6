#pragma once
// What the line lists of the VAT-bearing documents and of the correcting invoice share: the
// document's totals and its sums per VAT rate from the sums of the lines, by the calculation
// method. Method 1 computes the VAT on a rate's net sum, method 2 extracts it from a rate's
// gross sum, method 3 adds up the lines' own VAT; so the totals that a method does not sum
// line by line are the sums over the rates. Nothing is stored; each question walks the lines
// afresh, and a question over all rates collects the rates once.
#include "invoices/model/documentamounts.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include <vector>

namespace Zoreradarod {

class TTaxRateSumsListBase : public TStockManagingRecordsListBase {
public:
    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;

    // 1 from net amounts, 2 from gross amounts, 3 line by line.
    virtual unsigned GetCalculationMethod() const = 0;
    virtual Currency GetNetTotal() const;
    virtual Currency GetTaxTotal() const;
    virtual Currency GetGrossTotal() const;
    virtual Currency GetRecalcNetTotal() const;
    virtual Currency GetRecalcTaxTotal() const;
    virtual Currency GetRecalcGrossTotal() const;
    // The distinct rates of the active lines in list order, then highest first (23 before 8
    // before 0 before the special negative rates); rates are compared exactly.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    virtual unsigned GetTaxRateCount() const;
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const;
    // Sums over the active lines at exactly that rate.
    virtual Currency GetNetAtRate(double rate) const;
    virtual Currency GetTaxAtRate(double rate) const;
    virtual Currency GetGrossAtRate(double rate) const;
    virtual Currency GetRecalcNetAtRate(double rate) const;
    virtual Currency GetRecalcTaxAtRate(double rate) const;
    virtual Currency GetRecalcGrossAtRate(double rate) const;

protected:
    // The active lines' own amounts, or their recalculated forms, added up: at one rate, or
    // of every line without one.
    virtual TFvAmounts SumLines(bool recalculated, const double* rate) const = 0;
    // The rate the item at the index counts at; false for an item that counts at none.
    virtual bool GetLineTaxRate(unsigned index, double& rate) const = 0;
    // The rate's triple in the recalculation currency.
    virtual TFvAmounts RecalcSumsAtRate(double rate) const = 0;
    // The rate's triple in the document currency.
    TFvAmounts SumsAtRate(double rate) const;

private:
    // The triples of every rate added up part by part.
    TFvAmounts SumsOverRates(bool recalculated) const;
};

} // namespace Zoreradarod
