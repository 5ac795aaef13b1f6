// The steps a user takes on the demo company (240 entries of 2024, two such companies in
// multi-company mode, an Ordwell folder with a year of 240 invoices and the import month),
// each driven through the window's own commands on qm's real start-up, offscreen: the time
// from the user's action to the next window shown and painted, as the user waits for it.
// Goal: every step under 300 ms, a month switch under 100 ms. The baseline is the plainest
// step of the same kind: the "O programie" window shown from the main window's menu.
#include "app/companies/companiesframe.h"
#include "app/companies/multiplecompanieswnd.h"
#include "app/companies/multipletosinglecompanywnd.h"
#include "app/companies/singlecompanywnd.h"
#include "app/companies/singletomultiplecompanieswnd.h"
#include "app/programwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "foundation/mysettings.h"
#include "foundation/meminifile.h"
#include "foundation/windows/folderdialog.h"
#include "foundation/windows/tests/modalanswer.h"
#include "gui/lists/selectresultframe.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistvalue.h"
#include "gui/framework/smartlistview.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/importedbookitemsframe.h"
#include "invoices/import/importedbookitemswnd.h"
#include "jpk/windows/jpktaxofficeframe.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookwnd.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/component.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/programlook.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "printing/output/printpreviewwnd.h"
#include "storage/multistorage.h"
#include "tools/demodata/demodata.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/declaration/vat7declarationwnd.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using TStepClock = std::chrono::steady_clock;

// QM_STEP_RUNS times the runs of every step, for a profiler to see enough of them.
int StepRuns(int runs)
{
    return runs * std::max(1, qEnvironmentVariableIntValue("QM_STEP_RUNS"));
}

constexpr uint32_t kStepsEntries = 240;
constexpr int kStepsYear = 2024;

// The waits of one run of a step: each from the user's action to the window it brings up,
// shown and painted, filed under that window's name.
class TStepWaits {
public:
    void Act() { FFrom = TStepClock::now(); }
    void Seen(const QString& what)
    {
        const double seconds = std::chrono::duration<double>(TStepClock::now() - FFrom).count();
        Waits[what] += seconds;
        Total += seconds;
    }
    void Clear()
    {
        Waits.clear();
        Total = 0;
    }
    QMap<QString, double> Waits;
    double Total = 0;

private:
    TStepClock::time_point FFrom = TStepClock::now();
};

QString NameOf(QWidget* widget)
{
    const auto* component = dynamic_cast<const Vcl::TComponent*>(widget);
    return component ? component->Name() : widget->objectName();
}

// Each modal window is shown and painted, its wait taken, and then acted on by the handler
// under its name (closed when there is none); every box is answered Yes and every file
// chooser cancelled.
class TStepDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned) override
    {
        Boxes << text;
        return Vcl::IDYES;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        return AnswerModal(form, [this](Vcl::TForm& shown) {
            QApplication::processEvents();
            Waits.Seen(shown.Name());
            if (Handlers.contains(shown.Name()))
                Handlers[shown.Name()](shown);
        });
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    // A click as the user gives it, starting the wait for what it brings up.
    void Click(QAbstractButton* button)
    {
        // A click on a disabled button does nothing: the road went wrong, and its figure with it.
        if (!button->isEnabled())
            Failures << NameOf(button) + QStringLiteral(" disabled in ") + NameOf(button->window());
        Waits.Act();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A dialog that comes back after the window it leads to: `go` on every other showing
    // (after `prepare`, as the user fills it), its Cancel on the others, which ends the command.
    template <class TDialog>
    void GoThenCancel(const char* name, Vcl::TButton* TDialog::*go, Vcl::TButton* TDialog::*cancel,
                      std::function<void(TDialog&)> prepare = nullptr)
    {
        Handlers[QString::fromLatin1(name)] = [this, go, cancel, prepare, passes = 0](Vcl::TForm& form) mutable {
            auto& dialog = dynamic_cast<TDialog&>(form);
            const bool going = passes++ % 2 == 0;
            if (going && prepare)
                prepare(dialog);
            Click(dialog.*(going ? go : cancel));
        };
    }
    // The window a step leads to, closed with its button once shown (after `look`); the
    // dialog coming back after it is no wait of the step.
    template <class TWindow>
    void CloseWith(const char* name, Vcl::TButton* TWindow::*close, std::function<void(TWindow&)> look = nullptr)
    {
        Handlers[QString::fromLatin1(name)] = [this, close, look](Vcl::TForm& form) {
            auto& window = dynamic_cast<TWindow&>(form);
            if (look)
                look(window);
            QTest::mouseClick(window.*close, Qt::LeftButton);
            Waits.Act();
        };
    }

    TStepWaits Waits;
    QStringList Boxes;
    QStringList Failures;
    QMap<QString, std::function<void(Vcl::TForm&)>> Handlers;
};

void WriteIniValue(const QString& path, const char* section, const char* key, const QString& value)
{
    TMemIniFile ini(path);
    ini.WriteString(QString::fromLatin1(section), QString::fromLatin1(key), value);
    ini.UpdateFile();
}

struct TStepsBench {
    TStepsBench()
    {
        qputenv("QM_DATA_HOME", QFile::encodeName(Root.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        Platform::SetFixedDateTime(QDateTime(QDate(kStepsYear, 4, 3), QTime(9, 0)));
        Vcl::SetDialogService(&Dialogs);
        WriteCompanies();
        WriteOrdwellFolder();
        StartAsTheProgram();
    }

    // The demo company in the single company's folder, and two more in multi-company mode,
    // which is in force with the first one selected.
    void WriteCompanies()
    {
        const QString info = Root.filePath(QStringLiteral("multistorage.info"));
        WriteIniValue(info, "INFO", "Mode", QStringLiteral("1"));
        WriteDemoCompany();
        WriteIniValue(info, "INFO", "Mode", QStringLiteral("2"));
        for (const char* folder : {"002", "001"}) {
            const QString company = Root.filePath(QStringLiteral("companies/") + QString::fromLatin1(folder));
            QDir().mkpath(company);
            WriteIniValue(company + QStringLiteral("/info"), "INFO", "Description",
                          QStringLiteral("Piekarnia ") + QString::fromLatin1(folder));
            WriteIniValue(info, "INFO", "SelectedItem", QString::fromLatin1(folder));
            WriteDemoCompany();
        }
    }
    void WriteDemoCompany()
    {
        Demodata::TDemoOptions options;
        options.Entries = kStepsEntries;
        options.Year = kStepsYear;
        BookId = Demodata::WriteDemoCompany(options).BookId;
        if (BookId == 0)
            std::abort();
    }

    void WriteOrdwellFolder()
    {
        QDir().mkpath(Ordwell.path());
        QProcess tool;
        tool.start(QStringLiteral(QM_OWFIXTURE_TOOL),
                   {Ordwell.filePath(QStringLiteral("ow.dat")), QString::number(kStepsEntries), QStringLiteral("--per-month"),
                    QString::number(kStepsEntries / 12), QStringLiteral("--import-month")});
        if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
            std::abort();
    }

    // As qm's main() starts.
    void StartAsTheProgram()
    {
        Vcl::LoadToolkitTranslation();
        Vcl::SetProgramIcon(Platform::RcData(Platform::FindResourceModule(QStringLiteral("qm")),
                                             QStringLiteral("IDB_ABOUT_LOGO")));
        UseFolderDialog();
        if (!InitApplication(true))
            std::abort();
        UseProgramWindows();
        MainWnd = new TQM510MOR18(Vcl::Application());
        PrepareRunWindows();
        MainWnd->show();
        MainWnd->activateWindow();
        // The first activation's hint comes a moment later: it belongs to the start, not to
        // the first step.
        QTest::qWait(400);
    }

    // The book window on the demo book, shown on its month of April.
    TBookWnd* OpenBook()
    {
        TBookWnd* wnd = BookWnd();
        if (wnd->isVisible())
            return wnd;
        wnd->ObjectId = BookId;
        wnd->SetMode(1);
        wnd->show();
        QApplication::processEvents();
        return wnd;
    }
    void CloseBook()
    {
        TBookWnd* wnd = BookWnd();
        if (!wnd->isVisible())
            return;
        wnd->hide();
        wnd->QueryCloseCancel();
    }

    void RunCommand(const char* action)
    {
        Dialogs.Waits.Act();
        MainWnd->FindAction(QString::fromLatin1(action))->Execute();
    }

    QTemporaryDir Root;
    QTemporaryDir Runtime;
    QTemporaryDir Ordwell;
    TStepDialogs Dialogs;
    uint32_t BookId = 0;
    TQM510MOR18* MainWnd = nullptr;
};

TStepsBench& StepsBench()
{
    static TStepsBench bench;
    return bench;
}

// Runs `step` once an iteration; the iteration's time is the sum of the waits it took, and
// each window's wait is a counter of its own (in milliseconds).
void TimeSteps(benchmark::State& state, const std::function<void(TStepsBench&)>& step,
               const std::function<void(TStepsBench&)>& after = nullptr)
{
    TStepsBench& bench = StepsBench();
    QMap<QString, double> waits;
    bool first = true;
    for (auto _ : state) {
        bench.Dialogs.Waits.Clear();
        step(bench);
        state.SetIterationTime(bench.Dialogs.Waits.Total);
        // The first run of a step in the process makes and lays out its windows for the
        // first time: what the user waits for once a session.
        if (first)
            state.counters["first_ms"] = bench.Dialogs.Waits.Total * 1000;
        first = false;
        for (auto i = bench.Dialogs.Waits.Waits.cbegin(); i != bench.Dialogs.Waits.Waits.cend(); ++i)
            waits[i.key()] += i.value();
        if (after)
            after(bench);
    }
    for (auto i = waits.cbegin(); i != waits.cend(); ++i)
        state.counters[i.key().toStdString() + "_ms"] = benchmark::Counter(i.value() * 1000, benchmark::Counter::kAvgIterations);
    bench.Dialogs.Handlers.clear();
    for (const QString& box : bench.Dialogs.Boxes)
        std::fprintf(stderr, "box: %s\n", qPrintable(box));
    bench.Dialogs.Boxes.clear();
    if (!bench.Dialogs.Failures.isEmpty())
        state.SkipWithError(bench.Dialogs.Failures.join(QStringLiteral("; ")).toStdString().c_str());
    bench.Dialogs.Failures.clear();
}

void BM_Baseline_AboutWindow(benchmark::State& state)
{
    TimeSteps(state, [](TStepsBench& bench) { bench.RunCommand("AAbout"); });
}
BENCHMARK(BM_Baseline_AboutWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(20));

void BM_BookMonthSwitch(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    TBookWnd* wnd = bench.OpenBook();
    int rows = 0;
    bool up = false;
    TimeSteps(state, [&](TStepsBench& b) {
        b.Dialogs.Waits.Act();
        // March and April in turn, as the user steps through the months' list.
        QTest::keyClick(wnd->MonthsFrame->CBMonths, up ? Qt::Key_Up : Qt::Key_Down);
        up = !up;
        QApplication::processEvents();
        b.Dialogs.Waits.Seen(QStringLiteral("BookWnd"));
        rows = wnd->ItemsFrame->GetRowCount();
    });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BookMonthSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(30));

void BM_BookPreview(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    TBookWnd* wnd = bench.OpenBook();
    TimeSteps(state, [&](TStepsBench& b) { b.Dialogs.Click(wnd->BPreview); });
}
BENCHMARK(BM_BookPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(10));

void BM_VatRegisterOpens(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    bench.CloseBook();
    int rows = -1;
    bench.Dialogs.GoThenCancel("NewVatRegisterWnd", &TNewVatRegisterWnd::BCreate, &TNewVatRegisterWnd::BCancel);
    bench.Dialogs.CloseWith<TVatRegisterWnd>("VatRegisterWnd", &TVatRegisterWnd::BClose, [&](TVatRegisterWnd& window) {
        rows = window.SelectResultFrame->GetRowCount();
    });
    TimeSteps(state, [](TStepsBench& b) { b.RunCommand("AVatRegisters"); });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_VatRegisterOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(15));

void BM_Vat7Creation(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    // Shown once a command: the declaration's window, closed as it opens, ends it.
    bench.Dialogs.Handlers[QStringLiteral("Vat7CreateWnd")] = [&](Vcl::TForm& form) {
        bench.Dialogs.Click(dynamic_cast<TVat7CreateWnd&>(form).BCreate);
    };
    TimeSteps(state, [](TStepsBench& b) { b.RunCommand("AVat7"); });
}
BENCHMARK(BM_Vat7Creation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(15));

// The dialog up to the file's confirmation, which is cancelled: the dialog comes back.
void BM_JpkVatDialog(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    bench.Dialogs.GoThenCancel("NewJpkVatWnd", &TNewJpkVatWnd::BCreate, &TNewJpkVatWnd::BCancel);
    bench.Dialogs.CloseWith("JpkXmlConfirmWnd", &TJpkXmlConfirmWnd::BCancel);
    TimeSteps(state, [](TStepsBench& b) { b.RunCommand("AJpkVat"); });
}
BENCHMARK(BM_JpkVatDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(15));

void BM_JpkPkpirDialog(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    bench.Dialogs.GoThenCancel<TNewJpkPkpirWnd>("NewJpkPkpirWnd", &TNewJpkPkpirWnd::BNext, &TNewJpkPkpirWnd::BCancel,
                                                [](TNewJpkPkpirWnd& dialog) {
                                                    // The demo company names no tax office.
                                                    dialog.JpkTaxOfficeFrame->CBDictionary->setCurrentIndex(1);
                                                });
    bench.Dialogs.CloseWith("JpkXmlConfirmWnd", &TJpkXmlConfirmWnd::BCancel);
    TimeSteps(state, [](TStepsBench& b) { b.RunCommand("AJpkPkpir"); });
}
BENCHMARK(BM_JpkPkpirDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(15));

void BM_AnnualReport(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    int rows = -1;
    bench.Dialogs.GoThenCancel("AnnualReportParamsWnd", &TAnnualReportParamsWnd::BOK, &TAnnualReportParamsWnd::BCancel);
    bench.Dialogs.CloseWith<TAnnualBookReportWnd>("AnnualBookReportWnd", &TAnnualBookReportWnd::BClose,
                                                  [&](TAnnualBookReportWnd& report) {
                                                      rows = report.SelectResultFrame->GetRowCount();
                                                  });
    TimeSteps(state, [](TStepsBench& b) { b.RunCommand("AAnnualReport"); });
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AnnualReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(15));

// "Zaimportuj z Ordwella..." in March: the dialog, its conversion up to the review, and the
// review's import into the month with the book written.
void BM_InvoiceImport(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    Settings()->SetFvDirectory(bench.Ordwell.path());
    TBookWnd* wnd = bench.OpenBook();
    QTest::keyClick(wnd->MonthsFrame->CBMonths, Qt::Key_Up);
    QApplication::processEvents();
    int reviewed = -1;
    bench.Dialogs.Handlers[QStringLiteral("FvConversionWnd")] = [&](Vcl::TForm& form) {
        bench.Dialogs.Click(dynamic_cast<TFvConversionWnd&>(form).BNext);
    };
    bench.Dialogs.Handlers[QStringLiteral("ImportedBookItemsWnd")] = [&](Vcl::TForm& form) {
        auto& review = dynamic_cast<TImportedBookItemsWnd&>(form);
        TSmartListItems* rows = review.ImportedBookItemsFrame->ListView->Items();
        reviewed = rows->Count();
        for (int i = 0; i < rows->Count(); ++i)
            rows->Items(i)->DoValueChanged(TSmartListValue(true), 0);
        bench.Dialogs.Click(review.BImport);
    };
    int entries = 0;
    TimeSteps(state, [&](TStepsBench& b) {
        b.Dialogs.Click(wnd->ItemsFrame->BFvImport);
        QApplication::processEvents();
        b.Dialogs.Waits.Seen(QStringLiteral("BookWnd"));
        entries = wnd->ItemsFrame->GetRowCount();
    });
    state.counters["reviewed"] = reviewed;
    state.counters["entries"] = entries;
}
BENCHMARK(BM_InvoiceImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(6));

// "Firmy...": the companies window, then the other company opened and the main window back.
void BM_CompanySwitch(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    bench.CloseBook();
    bench.Dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [&](Vcl::TForm& form) {
        auto& companies = dynamic_cast<TMultipleCompaniesWnd&>(form);
        Vcl::TComboBox* box = companies.CompaniesFrame->CBCompanies;
        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
        bench.Dialogs.Click(companies.BOpen);
    };
    TimeSteps(state, [](TStepsBench& b) {
        b.RunCommand("ACompanies");
        QApplication::processEvents();
        b.Dialogs.Waits.Seen(QStringLiteral("QM510MOR18"));
    });
}
BENCHMARK(BM_CompanySwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(8));

// "Firmy..." between the modes, the data of the single company and of the selected one in
// turn: to single-company mode and back, each time only switching.
void BM_CompanyModeSwitch(benchmark::State& state)
{
    TStepsBench& bench = StepsBench();
    bench.CloseBook();
    TStepDialogs& dialogs = bench.Dialogs;
    const auto choose = [](QAbstractButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    };
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [&](Vcl::TForm& form) {
        dialogs.Click(dynamic_cast<TMultipleCompaniesWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("MultipleToSingleCompanyWnd")] = [&](Vcl::TForm& form) {
        auto& how = dynamic_cast<TMultipleToSingleCompanyWnd&>(form);
        choose(how.RBSwitchOnly);
        dialogs.Click(how.BOK);
    };
    dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [&](Vcl::TForm& form) {
        dialogs.Click(dynamic_cast<TSingleCompanyWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [&](Vcl::TForm& form) {
        auto& how = dynamic_cast<TSingleToMultipleCompaniesWnd&>(form);
        choose(how.RBSwitchOnly);
        dialogs.Click(how.BNext);
    };
    int mode = 0;
    TimeSteps(state, [&](TStepsBench& b) {
        b.RunCommand("ACompanies");
        QApplication::processEvents();
        b.Dialogs.Waits.Seen(QStringLiteral("QM510MOR18"));
        mode = GetMultiStorage().GetMode();
    });
    // An even number of runs ends where it began.
    state.counters["mode"] = mode;
}
BENCHMARK(BM_CompanyModeSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(StepRuns(8));

} // namespace
