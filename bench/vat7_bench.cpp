// The VAT-7 declaration from the books: ten books of 10,000 entries each (100,000 VAT lines of
// several rates and qualifications) summed into a form-17 declaration, which then opens in its
// window with every page filled. Goal: both together under 1 s.
#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "vat/declaration/vat7declarationwnd.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kVat7BenchBooks = 10;
constexpr int kVat7BenchEntriesPerBook = 10000;

// Entries spread over the year; sales at 23, 8, 5 and 0%, an intra-Community acquisition and
// other purchases, in turn.
std::unique_ptr<Qmdataspace::TBooksList> Vat7BenchBooks()
{
    using namespace Qmdataspace;
    TQmDataObjectFactory* factory = GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    auto books = std::make_unique<TBooksList>();
    const unsigned qualifications[] = {vqKraj, vqKraj, vqKraj, vqKraj, vqWnt, vqNabyciePozostale, vqNabycieSt};
    const double rates[] = {23, 8, 5, 0, 23, 23, 23};
    for (int b = 0; b < kVat7BenchBooks; ++b) {
        TBook* book = books->AddNewTyped();
        book->Year.SetValue(2017);
        book->VatTaxable.SetValue(true);
        for (int n = 0; n < kVat7BenchEntriesPerBook; ++n) {
            const int month = 1 + n % 12;
            TBookItem* entry = book->GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
            TVatRecord* record = entry->GetVatRecord();
            record->VatDate.SetValue(EncodeDate(2017, month, 1 + n % 28));
            record->Qualification.SetValue(qualifications[n % 7]);
            TVatItem* line = record->GetItems()->AddNewTyped();
            line->Rate.SetValue(rates[n % 7]);
            line->Net.SetValue(Currency::FromRaw(1000000 + n));
            line->Vat.SetValue(Currency::FromRaw(230000 + n));
        }
    }
    return books;
}

void BM_Vat7FromTenBooks(benchmark::State& state)
{
    const std::unique_ptr<Qmdataspace::TBooksList> books = Vat7BenchBooks();
    TVat7DeclarationWnd* window = Vat7WndOf(Qmdataspace::TVat7Edition::V17);
    double computeMs = 0, showMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Qmdataspace::TVat7_v17 declaration;
        // The whole year: every one of the 100,000 lines counts.
        declaration.CalculateFromBooks(EncodeDate(2017, 1, 1), EncodeDate(2017, 12, 31), *books);
        computeMs += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        window->SuppliedObject = &declaration;
        window->SetMode(2);
        window->show();
        QApplication::processEvents();
        showMs += double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(declaration.GetTotalOutputTax());
        window->hide();
        window->SuppliedObject = nullptr;
        window->SetMode(2);
    }
    state.counters["compute_ms"] = computeMs / double(state.iterations());
    state.counters["show_ms"] = showMs / double(state.iterations());
    state.counters["lines"] = double(kVat7BenchBooks) * kVat7BenchEntriesPerBook;
}
BENCHMARK(BM_Vat7FromTenBooks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
