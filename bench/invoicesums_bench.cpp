// A VAT invoice of 1,000 lines over five rates (23, 8, 5, 0 and exempt): its totals and every
// per-rate sum, as the invoice import asks for them, under each calculation method, plain
// and recalculated into złoty. The goal is well under 10 ms for the whole set of questions.
#include "datacore/dataobjectfactory.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kInvoiceSumsBenchLines = 1000;

std::unique_ptr<Zoreradarod::TRegularInvoice> InvoiceSumsBenchInvoice(unsigned method, bool recalculated)
{
    TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
    auto invoice = std::make_unique<Zoreradarod::TRegularInvoice>();
    invoice->GetInvoiceData()->CalculationMethod.SetValue(method);
    invoice->GetInvoiceData()->DiscountType.SetValue(2);
    invoice->GetInvoiceData()->Discount.SetValue(0.05);
    if (recalculated) {
        Zoreradarod::TBasicDocumentData& data = *invoice->GetDocumentData();
        data.BaseCurrency.SetValue(2);
        data.RecalcCurrency.SetValue(1);
        data.RecalcBetweenCurrencies.SetValue(true);
        data.ExchangeRate.SetValue(4.3127);
    }
    const double rates[] = {23, 8, 5, 0, -1};
    for (int i = 0; i < kInvoiceSumsBenchLines; ++i) {
        auto* line = dynamic_cast<Zoreradarod::TRegInvoiceRecord*>(invoice->GetRecordsList()->AddNew());
        Zoreradarod::TProduct& product = *line->GetProduct();
        product.SetVatRate(rates[i % 5]);
        product.NetPrice.SetValue(Currency::FromRaw(100000 + 137 * i));
        product.CalcBy.SetValue(method == 2 ? 2 : 1);
        product.GrossPrice.SetValue(Currency::FromRaw(123000 + 151 * i));
        line->GetQuantityObject()->Quantity.SetValue(1 + i % 7);
    }
    return invoice;
}

void BM_InvoiceTotalsAndRateSums(benchmark::State& state)
{
    const auto invoice = InvoiceSumsBenchInvoice(unsigned(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        Currency sum = invoice->GetNetTotal() + invoice->GetTaxTotal() + invoice->GetGrossTotal()
                     + invoice->GetRecalcNetTotal() + invoice->GetRecalcTaxTotal() + invoice->GetRecalcGrossTotal();
        const unsigned count = invoice->GetTaxRateCount();
        for (unsigned i = 0; i < count; ++i) {
            const double rate = invoice->GetTaxRate(i);
            sum += invoice->GetNetAtRate(rate) + invoice->GetTaxAtRate(rate) + invoice->GetGrossAtRate(rate)
                 + invoice->GetRecalcNetAtRate(rate) + invoice->GetRecalcTaxAtRate(rate)
                 + invoice->GetRecalcGrossAtRate(rate);
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_InvoiceTotalsAndRateSums)
    ->ArgNames({"method", "recalculated"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
