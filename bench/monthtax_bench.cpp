// A year's month sums and income tax over one book of 50,000 entries: twelve months of about
// 4,167 entries each over every book column, a stock-taking at the start of the year and two
// during it, a natural person taxed on the scale with insurance every month. Measured:
//   - what the months table of the annual report computes with its income-tax columns and the
//     stock-takings, for one book held in memory: the months refreshed, then month by month
//     sales, other and total revenues, costs and income, the stock-taking correction,
//     insurance to date, tax base, tax, tax due and advance payment (goal: at most 10 ms);
//   - the same table asked of the store (query 27), the book taken out of the store first;
//   - the baseline: a plain loop summing the same entries' amounts by month and column from an
//     array.
#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/customer.h"
#include "ledger/model/stocktakinginfoitem.h"
#include "ledgerbenchsetup.h"
#include "storage/querydata.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Qmdataspace;

constexpr int kMonthTaxEntries = 50000;
constexpr unsigned kMonthTaxAccounts[] = {akSales, akOtherRevenues, akGoodsPurchases, akSideCosts,
                                          akWages, akOtherExpenses, akResearchCosts};

// The book of 2026 with its entries, contributions and stock-takings.
std::unique_ptr<TBook> MonthTaxBook()
{
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(2026);
    TContributions& settings = *book->GetCompany()->GetContributions();
    settings.TaxationMethod.SetValue(tmScale);
    settings.ApplyTaxFreeAmount.SetValue(true);
    for (int m = 1; m <= 12; ++m) {
        TContributionMonth* contributions = settings.GetMonths()->FindByMonth(unsigned(m));
        contributions->SocialInsurance.SetValue(Currency::FromRaw(1400'0000));
        contributions->HealthInsurance.SetValue(Currency::FromRaw(420'0000));
    }
    int position = 1;
    for (int m = 1; m <= 12; ++m) {
        TBookMonth* month = book->GetMonths()->FindByMonth(m);
        month->Status.SetValue(msOpen);
        const int count = kMonthTaxEntries / 12 + (m <= kMonthTaxEntries % 12 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            TBookItem* item = month->GetItems()->AddNewTyped();
            item->SetInserted(true);
            // Revenues come more often than each cost, as in a trading business.
            const unsigned account = i % 3 == 0 ? akSales : kMonthTaxAccounts[std::size_t(i % 7)];
            item->Account.SetValue(account);
            item->Amount.SetValue(Currency::FromRaw((12345 + qint64(i % 977) * 131) * 100));
            item->EventDate.SetValue(EncodeDate(2026, m, 1 + i % 28));
            item->DocumentNumber.SetValue(QStringLiteral("FV/%1/%2/2026").arg(i + 1).arg(m));
            item->Description.SetValue(QStringLiteral("Sprzedaż towarów handlowych nr %1").arg(i + 1));
            item->GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia „Zefir” nr %1").arg(i % 50));
            item->Position.SetValue(position++);
            const bool opening = m == 1 && i == 0;
            const bool midYear = (m == 6 || m == 9) && i == 0;
            if (opening || midYear) {
                item->StockTaking.SetValue(true);
                item->StockTakingType.SetValue(opening ? stBeginning : stMidYear);
                item->Amount.SetValue(Currency::FromRaw(opening ? 50000'0000 : 42000'0000));
            }
        }
    }
    return book;
}

// The ledger's store and server, with the book stored in it, and the same book held in memory.
struct TMonthTaxSetup {
    TLedgerBenchStore Ledger;
    uint32_t StoredBookId = 0;
    std::unique_ptr<TBook> Book;

    TMonthTaxSetup()
    {
        std::unique_ptr<TBook> stored = MonthTaxBook();
        Ledger.Store.InsertObjectTree(*stored);
        StoredBookId = stored->GetId();
        Book = MonthTaxBook();
    }
};

TMonthTaxSetup& MonthTaxSetup()
{
    static TMonthTaxSetup* setup = new TMonthTaxSetup;
    return *setup;
}

void BM_YearMonthSumsAndTax50000(benchmark::State& state)
{
    TBookMonthsList& months = *MonthTaxSetup().Book->GetMonths();
    std::vector<TMonthTableFigures> figures;
    for (auto _ : state) {
        figures = months.CalcTableFigures(nullptr, false, true, true);
        benchmark::DoNotOptimize(figures.data());
    }
    Currency income;
    for (const TMonthTableFigures& month : figures)
        income += month.Income;
    state.counters["income"] = double(income.ToReal());
    state.counters["taxDue"] = double(figures.back().TaxDue.ToReal());
    state.counters["correction"] = double(figures.back().StockTakingCorrection.ToReal());
}
BENCHMARK(BM_YearMonthSumsAndTax50000)->Unit(benchmark::kMillisecond);

// The months table with the income-tax columns and the stock-takings asked of the store.
void BM_MonthsTableQueryWithTax50000(benchmark::State& state)
{
    TMonthTaxSetup& setup = MonthTaxSetup();
    Dbstorage::TQueryData query;
    for (auto _ : state) {
        query = Dbstorage::TQueryData();
        query.QueryId = 27;
        query.Parameters = {QString::number(setup.StoredBookId), QStringLiteral("0"), QStringLiteral("1"),
                            QStringLiteral("0"), QStringLiteral("1")};
        setup.Ledger.Store.ExecuteQuery(query);
    }
    state.counters["cells"] = double(query.Rows.size());
}
BENCHMARK(BM_MonthsTableQueryWithTax50000)->Unit(benchmark::kMillisecond);

// The baseline: the same amounts summed by month and column from plain arrays.
void BM_PlainSumsOfTheSameEntries(benchmark::State& state)
{
    TBook& book = *MonthTaxSetup().Book;
    std::vector<uint8_t> monthOf, accountOf;
    std::vector<int64_t> amounts;
    for (int m = 1; m <= 12; ++m) {
        const TBookItemsList& items = *book.GetMonths()->FindByMonth(m)->GetItems();
        for (unsigned i = 0; i < items.GetCount(); ++i) {
            monthOf.push_back(uint8_t(m - 1));
            accountOf.push_back(uint8_t(items.GetTypedItem(i)->Account.GetValue()));
            amounts.push_back(items.GetTypedItem(i)->Amount.GetValue().Val);
        }
    }
    std::array<std::array<int64_t, 10>, 12> sums{};
    for (auto _ : state) {
        sums = {};
        for (std::size_t i = 0; i < amounts.size(); ++i)
            sums[monthOf[i]][accountOf[i]] += amounts[i];
        benchmark::DoNotOptimize(sums);
    }
    state.counters["entries"] = double(amounts.size());
}
BENCHMARK(BM_PlainSumsOfTheSameEntries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
