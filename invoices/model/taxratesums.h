#pragma once
// The document totals and the sums per VAT rate of a line list, by the calculation method,
// shared by the line lists of the VAT-bearing documents and of the correcting invoice. Method
// 1 computes the VAT on a rate's net sum, method 2 extracts it from a rate's gross sum, method
// 3 adds up the lines' own VAT; so the totals that a method does not sum line by line are the
// sums over the rates. Nothing is stored; each question walks the lines afresh, and a question
// over all rates collects the rates once.
//
// The list gives `GetCalculationMethod`, `CollectTaxRates` and `GetCount`, and three hooks
// (which it may keep protected, naming this class its friend): `SumLines` (recalculated, one
// rate or null for every line), the active lines' own amounts or their recalculated forms
// added up; `GetLineTaxRate` (index, rate), the rate the item at the index counts at, false
// for an item that counts at none; and `RecalcSumsAtRate` (rate), the rate's triple in the
// recalculation currency.
#include "invoices/model/documentamounts.h"

#include <vector>

namespace Zoreradarod {

template <class TList>
class TTaxRateSums {
public:
    // One part (net, tax or gross) of the document's totals, or of its recalculated totals.
    static Currency Total(const TList& list, bool recalculated, Currency TFvAmounts::*part)
    {
        const unsigned method = list.GetCalculationMethod();
        bool fromLines = method == 3;
        if (!recalculated && part == &TFvAmounts::Net)
            fromLines = method != 2;
        else if (!recalculated && part == &TFvAmounts::Gross)
            fromLines = method != 1;
        return (fromLines ? list.SumLines(recalculated, nullptr) : SumsOverRates(list, recalculated)).*part;
    }

    // The rate's triple in the document currency.
    static TFvAmounts SumsAtRate(const TList& list, double rate)
    {
        return RateAmountsByMethod(list.GetCalculationMethod(), list.SumLines(false, &rate), rate);
    }

    // The distinct rates of the active lines in list order, then highest first (23 before 8
    // before 0 before the special negative rates); rates are compared exactly.
    static void CollectTaxRates(const TList& list, std::vector<double>& rates)
    {
        rates.clear();
        double rate = 0;
        for (unsigned i = 0; i < list.GetCount(); ++i)
            if (list.GetLineTaxRate(i, rate))
                AddDistinctTaxRate(rates, rate);
        SortTaxRatesDescending(rates);
    }

    static unsigned GetTaxRateCount(const TList& list)
    {
        std::vector<double> rates;
        list.CollectTaxRates(rates);
        return static_cast<unsigned>(rates.size());
    }

    // 0 past the last rate.
    static double GetTaxRate(const TList& list, unsigned index)
    {
        std::vector<double> rates;
        list.CollectTaxRates(rates);
        return index < rates.size() ? rates[index] : 0.0;
    }

private:
    // The triples of every rate added up part by part.
    static TFvAmounts SumsOverRates(const TList& list, bool recalculated)
    {
        std::vector<double> rates;
        list.CollectTaxRates(rates);
        TFvAmounts total;
        for (double rate : rates) {
            const TFvAmounts sums = recalculated ? list.RecalcSumsAtRate(rate) : SumsAtRate(list, rate);
            total.Net += sums.Net;
            total.Tax += sums.Tax;
            total.Gross += sums.Gross;
        }
        return total;
    }
};

} // namespace Zoreradarod
