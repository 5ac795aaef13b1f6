// Client-side filters over a list of 100,000 rows of 10 columns: a load that gives each of
// the ten columns a header filter (their values collected and sorted), and one rebuild of the
// visible rows with three active header filters and a partial-match text filter, as every
// tick in the picker and every keystroke of a search box causes. Goals: the load well under
// a second, the rebuild well under 100 ms. Also a phrase typed letter by letter into the
// auto-search filter of a list of 100,000 rows: each keystroke well under 50 ms.
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listfilterbaseframe.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kFilterRows = 100000;
enum : int { kId = 1, kName, kIssued, kDue, kNet, kVat, kGross, kNotes, kCount, kPaid };

QList<QByteArray> FilterBenchValues()
{
    static const char* const names[] = {"Kowalski", "Nowakowska", "Wiśniewski", "Wójcik", "Kamińska",
                                        "Lewandowski", "Zieliński", "Szymańska", "Woźniak", "Dąbrowski"};
    std::mt19937 random(20260305);
    QList<QByteArray> values;
    values.reserve(kFilterRows * 10);
    for (int r = 0; r < kFilterRows; ++r) {
        const QDate issued = QDate(2016, 1, 1).addDays(int(random() % 3650));
        const qint64 cents = qint64(random() % 10000000) - 1000000;
        values << QByteArray::number(r + 1) << QByteArray(names[random() % 10]) + " " + QByteArray::number(r % 5000)
               << issued.toString(Qt::ISODate).toLatin1() << issued.addDays(14).toString(Qt::ISODate).toLatin1()
               << QByteArray::number(double(cents) / 100, 'f', 2) << QByteArray::number(double(cents) * 0.23 / 100, 'f', 2)
               << QByteArray::number(double(cents) * 1.23 / 100, 'f', 2) << "uwagi " + QByteArray::number(r % 300)
               << QByteArray::number(int(random() % 100)) << QByteArray::number(int(random() % 2));
    }
    return values;
}

// A search box's filter: the typed phrase, already lower-cased, found anywhere in the cell.
class TBenchSearchWnd : public TListFilterBaseFrame {
public:
    TBenchSearchWnd()
    {
        PartialMatch = true;
        ExclusionTest = false;
        ValueLowerCase = true;
    }
    bool IsActive() override { return true; }
    void SetActive(bool) override {}
    int GetValueCount() override { return 1; }
    QString GetValue(int index) override { return index == 0 ? Phrase : QString(); }
    int GetSelectedCount() override { return 0; }
    QString GetSelectedValue(int) override { return QString(); }
    void SetLocked(bool) override {}
    QString GetDescription() override { return QString(); }
    void SetDescription(const QString&) override {}
    void LoadValues(TSelectResult*, int) override {}
    void SetValue(const QString& value) override { Phrase = value.toLower(); }
    void ClearValue() override { Phrase.clear(); }

    QString Phrase = QStringLiteral("ski");
};

struct TFilterBench {
    TFilterBench()
    {
        Fill();
        Query.SetOrderMode(TSelectQuery::omNone);
        Frame.Query = &Query;
        Frame.IdColumn = kId;
        Frame.ShowIdColumn = true; // all ten columns get a header filter
        Frame.HeaderFiltersEnabled = !qEnvironmentVariableIsSet("QM_BENCH_NO_HEADER_FILTERS");
        Frame.resize(1200, 700);
        Frame.show();
        QApplication::processEvents();
    }
    void Fill()
    {
        static const QList<QByteArray> values = FilterBenchValues();
        Query.GetResult()->LoadFromServerLists({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                               {"Id", "Kontrahent", "Data wystawienia", "Termin", "Netto",
                                                "VAT", "Brutto", "Uwagi", "Ilość", "Zapłacono"},
                                               {"3", "6", "8", "8", "5", "5", "5", "10", "2", "1"}, values);
    }
    // Unticks every second value of a header filter.
    void UntickHalf(int column)
    {
        auto* window = static_cast<TListHeaderMultifilterWnd*>(Frame.FindHeaderFilter(column)->Window);
        for (unsigned i = 0; i < window->Values.Count(); i += 2)
            window->Values[i]->Ticked = false;
        window->Values.Rebuild();
    }

    TSelectQuery Query;
    TSelectResultFrame Frame;
    TBenchSearchWnd Search;
};

TFilterBench& Bench()
{
    // Never freed: its windows must not outlive the application object at exit.
    static TFilterBench* bench = new TFilterBench;
    return *bench;
}

void BM_FiltersLoadWithTenHeaderFilters(benchmark::State& state)
{
    TFilterBench& bench = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        bench.Fill();
        state.ResumeTiming();
        bench.Frame.LoadResult();
    }
    state.counters["header_filters"] = bench.Frame.GetHeaderFilterCount();
    state.counters["rows"] = bench.Frame.GetRowCount();
}
BENCHMARK(BM_FiltersLoadWithTenHeaderFilters)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiltersRebuildThreeHeaderFiltersAndASearch(benchmark::State& state)
{
    TFilterBench& bench = Bench();
    bench.Fill();
    bench.Frame.LoadResult();
    bench.UntickHalf(kName);
    bench.UntickHalf(kCount);
    bench.UntickHalf(kIssued);
    if (!bench.Frame.FindFilter(kNotes) || bench.Frame.FindFilter(kNotes)->Window != &bench.Search)
        bench.Frame.AddFilter(kName, 0, &bench.Search, 0);
    for (auto _ : state)
        bench.Frame.FillRows();
    state.counters["active_filters"] = 4;
    state.counters["visible"] = bench.Frame.GetRowCount();
}
BENCHMARK(BM_FiltersRebuildThreeHeaderFiltersAndASearch)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first rebuild after a load: the user's first tick, which also reads each filtered
// column's texts once for the rebuilds after it.
void BM_FiltersFirstRebuildAfterALoad(benchmark::State& state)
{
    TFilterBench& bench = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        bench.Fill();
        bench.Frame.LoadResult();
        bench.UntickHalf(kName);
        bench.UntickHalf(kCount);
        bench.UntickHalf(kIssued);
        state.ResumeTiming();
        bench.Frame.FillRows();
    }
    state.counters["visible"] = bench.Frame.GetRowCount();
}
BENCHMARK(BM_FiltersFirstRebuildAfterALoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiltersRowTestOnly(benchmark::State& state)
{
    TFilterBench& bench = Bench();
    for (auto _ : state)
        bench.Frame.BuildVisibleRows();
}
BENCHMARK(BM_FiltersRowTestOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

// A list with an auto-search filter on the customer column and no header filters.
struct TAutoSearchBench {
    TAutoSearchBench()
    {
        static const QList<QByteArray> values = FilterBenchValues();
        Query.SetOrderMode(TSelectQuery::omNone);
        Query.GetResult()->LoadFromServerLists({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                               {"Id", "Kontrahent", "Data wystawienia", "Termin", "Netto",
                                                "VAT", "Brutto", "Uwagi", "Ilość", "Zapłacono"},
                                               {"3", "6", "8", "8", "5", "5", "5", "10", "2", "1"}, values);
        Frame.Query = &Query;
        Frame.IdColumn = kId;
        Frame.AddFilter(kName, 0, &Search, 0);
        Frame.resize(1200, 700);
        Frame.LoadResult();
        Frame.show();
        Search.show();
        QApplication::processEvents();
    }
    TSelectQuery Query;
    TSelectResultFrame Frame;
    TListAutoSearchFilterWnd Search;
};

// One iteration is one keystroke: the phrase grows by a letter, and starts again once typed.
void BM_FiltersAutoSearchKeystroke(benchmark::State& state)
{
    static TAutoSearchBench* bench = new TAutoSearchBench; // never freed, as above
    const QString phrase = QStringLiteral("wiśniewski 42");
    int typed = 0;
    for (auto _ : state) {
        if (typed == phrase.size()) {
            state.PauseTiming();
            bench->Search.EValue->clear();
            typed = 0;
            state.ResumeTiming();
        }
        bench->Search.EValue->setText(phrase.left(++typed));
    }
    state.counters["visible"] = bench->Frame.GetRowCount();
}
BENCHMARK(BM_FiltersAutoSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(26);

} // namespace
