// The printed month of the revenue-and-expense book: Make of a 5,000-entry month (both passes,
// the measuring one on the renderer) and the same month written as a PDF file, then a year of
// 50,000 entries printed month by month to PDF files. Goals: Make of the 5,000-entry month under
// 10 s; the whole year under 2 minutes.
#include "foundation/datetime.h"
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "foundation/mysettings.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "printing/documents/bookmonthscript.h"
#include "printing/output/printoutput.h"

#include "printbenchsetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

// A book whose months 1..`months` hold `perMonth` entries each, with customers and every book
// account. The descriptions are those of a usual book, a line or two, one in ten running to a
// few lines; with `longDescriptions` every entry's description runs to one to four sentences.
std::unique_ptr<TBook> BookMonthBenchBook(int months, int perMonth, bool longDescriptions = false)
{
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(2026);
    book->GetCompany()->FullName.SetValue(QStringLiteral("Przedsiębiorstwo Handlowe „Łódź” Sp. j."));
    book->GetCompany()->Nip.SetValue(QStringLiteral("526-000-12-46"));
    const unsigned accounts[] = {1, 2, 3, 4, 5, 6, 9};
    int position = 1;
    for (int m = 1; m <= 12; ++m) {
        Qmdataspace::TBookMonth* month = book->GetMonths()->FindByMonth(m);
        month->Status.SetValue(Qmdataspace::msOpen);
        if (m > months)
            continue;
        for (int i = 0; i < perMonth; ++i) {
            TBookItem* item = month->GetItems()->NewItem();
            item->Account.SetValue(accounts[i % 7]);
            item->Amount.SetValue(Currency::FromRaw((12345 + qint64(i) * 977) * 100));
            item->EventDate.SetValue(EncodeDate(2026, m, 1 + i % 28));
            item->DocumentNumber.SetValue(QStringLiteral("FV/%1/%2/2026").arg(i + 1).arg(m));
            QString description = QStringLiteral("Zakup materiałów biurowych nr %1").arg(i + 1);
            const int sentences = longDescriptions ? i % 4 : i % 10 == 9 ? 1 : 0;
            for (int k = 0; k < sentences; ++k)
                description += QStringLiteral(" wraz z dostawą, montażem i szkoleniem personelu");
            item->Description.SetValue(description);
            item->GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia „Zefir” nr %1").arg(i % 50));
            item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Piotrkowska %1, 90-001 Łódź").arg(i % 200));
            item->Position.SetValue(position++);
        }
    }
    return book;
}

QStringList BookMonthBenchMake(TBook& book, int month)
{
    TBookMonthScript script;
    script.LoadPageLayout(*Settings());
    script.SetBookMonth(book.GetMonths()->FindByMonth(month));
    QStringList output;
    script.Make(output);
    return output;
}

TBook& BookMonthBench5000(bool longDescriptions)
{
    static const std::unique_ptr<TBook> usual = BookMonthBenchBook(1, 5000);
    static const std::unique_ptr<TBook> wordy = BookMonthBenchBook(1, 5000, true);
    return longDescriptions ? *wordy : *usual;
}

void BM_BookMonthMake5000(benchmark::State& state)
{
    TBook& book = BookMonthBench5000(state.range(0) != 0);
    QStringList output;
    for (auto _ : state)
        output = BookMonthBenchMake(book, 1);
    state.counters["lines"] = double(output.size());
    state.counters["pages"] = double(output.filter(QStringLiteral("<div breakable=\"off\">")).size());
}
BENCHMARK(BM_BookMonthMake5000)->ArgName("long")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BookMonthPdf5000(benchmark::State& state)
{
    const QStringList output = BookMonthBenchMake(BookMonthBench5000(false), 1);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ksiega.pdf"));
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    for (auto _ : state)
        if (!SaveDocumentToPDF(output, target, params, false))
            state.SkipWithError("the PDF was not written");
    state.counters["bytes"] = double(QFileInfo(target).size());
    state.counters["pages"] = double(output.filter(QStringLiteral("<div breakable=\"off\">")).size());
}
BENCHMARK(BM_BookMonthPdf5000)->Iterations(1)->Unit(benchmark::kSecond);

// Every month of a 50,000-entry year: Make, then the PDF file.
void BM_BookYearToPdf50000(benchmark::State& state)
{
    const std::unique_ptr<TBook> book = BookMonthBenchBook(12, 50000 / 12);
    QTemporaryDir dir;
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    double pages = 0;
    QElapsedTimer making;
    qint64 makeMs = 0;
    for (auto _ : state)
        for (int m = 1; m <= 12; ++m) {
            making.start();
            const QStringList output = BookMonthBenchMake(*book, m);
            makeMs += making.elapsed();
            pages += double(output.filter(QStringLiteral("<div breakable=\"off\">")).size());
            if (!SaveDocumentToPDF(output, dir.filePath(QStringLiteral("ksiega%1.pdf").arg(m)), params, false))
                state.SkipWithError("a PDF was not written");
        }
    state.counters["pages"] = pages;
    state.counters["make_s"] = double(makeMs) / 1000.0;
}
BENCHMARK(BM_BookYearToPdf50000)->Iterations(1)->Unit(benchmark::kSecond);

class BookMonthBenchSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    BookMonthBenchSink sink;
    if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                   Vcl::Application()))
        return 1;
    PrintBenchBindLibraries();
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
