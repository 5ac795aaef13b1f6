// The review of a converted month of invoices sorted by a click on the header of a text column:
// the document numbers and the contractors of 5,000 and 20,000 entries, each click turning the
// order round. The texts sort by the locale's comparison; a click should take well under a
// second.
#include "datacore/dataobjectfactory.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "invoices/import/importedbookitemsframe.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// A month as an invoice program numbers it, with the contractors of a small firm's customers:
// surnames alone, with a first name, double-barrelled and of companies.
void FillReviewMonth(Qmdataspace::TBookItemsList& items, int entries)
{
    static const char* const surnames[] = {"Nowak", "Kowalski", "Wiśniewska", "Wójcik", "Kamiński", "Lewandowska",
                                           "Zieliński", "Szymańska", "Woźniak", "Dąbrowski", "Nowak-Zielińska",
                                           "Kozłowski", "Jankowska", "Mazur", "Kwiatkowski", "Krawczyk-Łęcka"};
    static const char* const firstNames[] = {"Anna", "Jan", "Łukasz", "Żaneta", "Ewa", "Piotr", "Ścibor", "Ola"};
    static const char* const companies[] = {"P.H.U. ", "Firma ", "Sklep \"", "Zakład Usług ", ""};
    std::mt19937 random(20261217);
    for (int i = 0; i < entries; ++i) {
        Qmdataspace::TBookItem* item = items.AddNewTyped();
        const int number = int(random() % unsigned(entries * 4)) + 1;
        const char* series = random() % 5 == 0 ? "FV-K " : random() % 3 == 0 ? "FVS " : "FV ";
        item->DocumentNumber.SetValue(QString::fromUtf8(series) + QString::number(number) + QStringLiteral("/12/2026"));
        item->EventDate.SetValue(EncodeDate(2026, 12, int(random() % 28) + 1));
        item->Description.SetValue(QStringLiteral("Sprzedaż towarów"));
        QString name = QString::fromUtf8(companies[random() % 5]) + QString::fromUtf8(surnames[random() % 16]);
        if (random() % 2)
            name += u' ' + QString::fromUtf8(firstNames[random() % 8]);
        item->GetCustomer()->Name.SetValue(name);
    }
}

struct TReviewBench {
    explicit TReviewBench(int entries)
    {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        FillReviewMonth(Items, entries);
        Window.FBookItems = &Items;
        Window.LoadItems();
        Window.show();
        QApplication::processEvents();
    }

    Qmdataspace::TBookItemsList Items{nullptr};
    TImportedBookItemsWnd Window;
};

void BM_ImportReviewSortByTextColumn(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int column = int(state.range(1));
    auto bench = std::make_unique<TReviewBench>(entries);
    TSmartListView* list = bench->Window.ImportedBookItemsFrame->ListView;
    for (auto _ : state) {
        list->DoColumnClicked(list->Columns()->Columns(column));
        QApplication::processEvents();
    }
    state.counters["rows"] = list->Items()->Count();
}
BENCHMARK(BM_ImportReviewSortByTextColumn)
    ->ArgsProduct({{5000, 20000}, {1, 3}})
    ->ArgNames({"entries", "column"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

} // namespace
