// The printed month of the revenue-and-expense book: Make of a 5,000-entry month (both passes,
// the measuring one on the renderer) and the same month written as a PDF file, then a year of
// 50,000 entries printed month by month to PDF files. Goals: Make of the 5,000-entry month under
// 10 s; the whole year under 2 minutes.
//
// And the month the way its window's "PDF..." makes it, Make included: in drawing mode under 4 s
// in all beside a plain PDF writer drawing the same cells on as many pages in the same run; as
// page images at 300 dpi under 15 s and under 200 KB a page; a month of 200 entries as page
// images under a second. Measure on two cores (taskset); the peak memory is the process's.
#include "foundation/datetime.h"
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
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
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include <sys/resource.h>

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
            TBookItem* item = month->GetItems()->AddNewTyped();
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

double BookMonthBenchCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double BookMonthBenchPeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

TBook& BookMonthBench200()
{
    static const std::unique_ptr<TBook> book = BookMonthBenchBook(1, 200);
    return *book;
}

// The month as its window saves it: Make, then the PDF file in the given mode. Reports the two
// steps, the pages, the file and the processor time (on two cores it may exceed the wall time).
void BookMonthBenchToPdf(benchmark::State& state, TBook& book, bool asGraphics)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ksiega.pdf"));
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    params.AsGraphics = asGraphics;
    double makeS = 0, pdfS = 0, pages = 0;
    const double cpu = BookMonthBenchCpuSeconds();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QStringList output = BookMonthBenchMake(book, 1);
        makeS += double(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        if (!SaveDocumentToPDF(output, target, params, false))
            state.SkipWithError("the PDF was not written");
        pdfS += double(timer.nsecsElapsed()) / 1e9;
        pages = double(output.filter(QStringLiteral("<div breakable=\"off\">")).size());
    }
    const double n = double(state.iterations());
    state.counters["make_s"] = makeS / n;
    state.counters["pdf_s"] = pdfS / n;
    state.counters["cpu_s"] = (BookMonthBenchCpuSeconds() - cpu) / n;
    state.counters["pages"] = pages;
    state.counters["KB_a_page"] = double(QFileInfo(target).size()) / 1024.0 / std::max(1.0, pages);
    state.counters["peak_MB"] = BookMonthBenchPeakMb();
}

void BM_BookMonthDrawnPdf(benchmark::State& state)
{
    BookMonthBenchToPdf(state, state.range(0) == 5000 ? BookMonthBench5000(false) : BookMonthBench200(), false);
}
BENCHMARK(BM_BookMonthDrawnPdf)->ArgName("entries")->Arg(5000)->Arg(200)->Iterations(2)->Unit(benchmark::kSecond);

void BM_BookMonthImagePdf(benchmark::State& state)
{
    BookMonthBenchToPdf(state, state.range(0) == 5000 ? BookMonthBench5000(false) : BookMonthBench200(), true);
}
BENCHMARK(BM_BookMonthImagePdf)->ArgName("entries")->Arg(5000)->Arg(200)->Iterations(2)->Unit(benchmark::kSecond);

// The baseline of drawing mode: Qt's PDF writer alone drawing the month's cells on 334
// landscape pages, each a table of the book's 18 columns: three head rows, 15 entries and three
// summary rows, every cell its text (wrapped within the cell) and two rules, into a file. No
// markup, no layout: what a PDF of those pages costs at the least.
void BM_BookMonthPlainPdfWriter(benchmark::State& state)
{
    Qmdataspace::TBookItemsList* items = BookMonthBench5000(false).GetMonths()->FindByMonth(1)->GetItems();
    constexpr int kEntriesAPage = 15;
    constexpr int kColumns = 18;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("plain.pdf"));
    int pages = 0;
    auto amount = [](Currency value) { return value == Currency() ? QString() : CurrToDisplayStr(value, 2, true, false); };
    for (auto _ : state) {
        QPdfWriter writer(target);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(297, 210), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter(&writer);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(29); // 7 pt at 300 dpi
        painter.setFont(font);
        const double left = 118, top = 177, width = 3271.0 / kColumns, height = 110;
        auto row = [&](int at, const QStringList& texts) {
            for (int c = 0; c < kColumns; ++c) {
                const QRectF cell(left + c * width, top + at * height, width, height);
                painter.fillRect(QRectF(cell.left(), cell.top(), 1, cell.height()), Qt::black);
                painter.fillRect(QRectF(cell.left(), cell.bottom(), cell.width(), 1), Qt::black);
                if (c < texts.size() && !texts[c].isEmpty())
                    painter.drawText(cell.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                     texts[c]);
            }
        };
        pages = 0;
        for (unsigned first = 0; first < items->GetCount(); first += kEntriesAPage) {
            if (pages++ > 0)
                writer.newPage();
            painter.drawText(QPointF(left, top - 40), QStringLiteral("Podatkowa księga przychodów i rozchodów, strona %1").arg(pages));
            row(0, {QStringLiteral("L.p."), QStringLiteral("Data zdarzenia gospodarczego"), QStringLiteral("Nr dowodu księgowego"),
                    QStringLiteral("Kontrahent"), QString(), QStringLiteral("Opis zdarzenia gospodarczego"),
                    QStringLiteral("Przychód"), QString(), QString(), QStringLiteral("Zakup towarów handlowych i materiałów"),
                    QStringLiteral("Koszty uboczne zakupu"), QStringLiteral("Wydatki (koszty)"), QString(), QString(), QString(),
                    QStringLiteral("Koszty działalności badawczo-rozwojowej"), QString(), QStringLiteral("Uwagi")});
            row(1, {QString(), QString(), QString(), QStringLiteral("imię i nazwisko (firma)"), QStringLiteral("adres"), QString(),
                    QStringLiteral("wartość sprzedanych towarów i usług"), QStringLiteral("pozostałe przychody"),
                    QStringLiteral("razem przychód (7+8)"), QString(), QString(), QStringLiteral("wynagrodzenia w gotówce i naturze"),
                    QStringLiteral("pozostałe wydatki"), QStringLiteral("razem wydatki (12+13)"), QString(),
                    QStringLiteral("opis kosztu"), QStringLiteral("wartość")});
            QStringList numbers;
            for (int c = 1; c <= kColumns; ++c)
                numbers << QString::number(c);
            row(2, numbers);
            Currency sums[8] = {};
            for (unsigned i = first; i < std::min(items->GetCount(), first + kEntriesAPage); ++i) {
                const Qmdataspace::TBookItem* item = items->GetTypedItem(i);
                const Currency values[] = {item->GetSalesAmount(), item->GetOtherRevenuesAmount(), item->GetTotalRevenuesAmount(),
                                           item->GetGoodsPurchasesAmount(), item->GetSideCostsAmount(), item->GetWagesAmount(),
                                           item->GetOtherExpensesAmount(), item->GetTotalExpensesAmount()};
                QStringList texts{QString::number(item->Position.GetValue()),
                                  QDate(1899, 12, 30).addDays(qint64(item->EventDate.GetValue())).toString(QStringLiteral("dd-MM-yyyy")),
                                  item->DocumentNumber.GetValue(), item->GetCustomer()->Name.GetValue(),
                                  item->GetCustomer()->Address.GetValue(), item->Description.GetValue()};
                for (int k = 0; k < 8; ++k) {
                    texts << amount(values[k]);
                    sums[k] = sums[k] + values[k];
                }
                texts << QString() << QString() << QString() << item->Remarks.GetValue();
                row(3 + int(i - first), texts);
            }
            for (int s = 0; s < 3; ++s) {
                QStringList texts{QString(), QString(), QString(), QString(), QString(),
                                  s == 0 ? QStringLiteral("Suma strony") : s == 1 ? QStringLiteral("Przeniesienie z poprzedniej strony")
                                                                                  : QStringLiteral("Razem od początku roku")};
                for (const Currency sum : sums)
                    texts << CurrToDisplayStr(sum, 2, true, false);
                row(3 + kEntriesAPage + s, texts);
            }
        }
    }
    state.counters["pages"] = pages;
    state.counters["KB_a_page"] = double(QFileInfo(target).size()) / 1024.0 / std::max(1, pages);
}
BENCHMARK(BM_BookMonthPlainPdfWriter)->Iterations(2)->Unit(benchmark::kSecond);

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
