// Every window and dialog of qm over the demo company, as the user sees it: no text cut, no
// field too low for its text, no control drawn over another, at the dots per inch the run is
// given. The windows are opened through the program's own commands, as the user opens them;
// each modal window is checked on each of its pages when it shows, and a screenshot of each
// page is left in the screenshots folder. The windows that show the company's data are opened
// again over the same company told at length (names, addresses and descriptions of 100
// characters, amounts of a billion): every control stands where it stood. On a desktop's X
// server each window, and the printer set-up over the print preview, is asked by the window
// manager to minimise and to maximise, and ends as its frame's boxes let it (windowboxes.h).
#include "barecontrols.h"
#include "controlplaces.h"
#include "layoutfaults.h"
#include "shelltest.h"
#include "showingplaces.h"
#include "windowboxes.h"

#include "tests/desktop/serverboxes.h"

#include "app/companies/singlecompanywnd.h"
#include "app/companies/singletomultiplecompanieswnd.h"
#include "app/programwindows.h"
#include "app/runwindows.h"
#include "foundation/windows/appsettingsframe.h"
#include "foundation/windows/appsettingswndbase.h"
#include "foundation/windows/splashwnd.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listboolfilterwnd.h"
#include "gui/lists/filters/listdaterangefilterwnd.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/filters/listmonthfilterwnd.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/listperiodfilterwnd.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "gui/lists/listdictionaryfilterwnd.h"
#include "gui/lists/objectlistbasewnd.h"
#include "gui/lists/selectresultframe.h"
#include "invoices/import/fvconversionwnd.h"
#include "invoices/import/importedbookitemswnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeesframe.h"
#include "ledger/windows/employeewnd.h"
#include "ledger/windows/equipmentrecorditemsframe.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "ledger/windows/partnersframe.h"
#include "ledger/windows/payrollwnd.h"
#include "ledger/windows/productsfilterwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/mappedframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "tools/demodata/demodata.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string_view>

namespace {

QString Dpi()
{
    return QString::number(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
}

// Where the form puts its whole window (Layoutcheck::FormsPlace); the main window's simple view
// in the middle of the desktop's work area, by its own formula.
Layoutcheck::TDesignedPlace DesignedPlace(QWidget* window, QWidget* opener)
{
    if (window != Vcl::Application()->MainForm() || GetXDI()->Mode() != 0)
        return Layoutcheck::FormsPlace(window, opener);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    return [desktop](const QSize& whole) {
        return std::optional<QPoint>(QPoint(desktop.left() + (desktop.width() - whole.width()) / 2,
                                            desktop.top() + (desktop.height() - whole.height()) / 2));
    };
}

// The window's own name: the same window seen in several states, or shown on its own and from
// the program's commands, is one window.
QString WindowName(QWidget* window, const QString& seenAs)
{
    auto* form = dynamic_cast<Vcl::TForm*>(window);
    return form ? form->Name() : seenAs;
}

// Every window checked once for each state it was seen in: its faults, and a screenshot of
// each of its pages; and where the controls of each page stand. On a desktop's X server each
// window is shown a second time when it is first checked, and where it stood whole at both
// showings is held against its form's place.
class TLayoutRecord {
public:
    void Check(QWidget* window, const QString& name, QWidget* opener = nullptr)
    {
        if (CheckingFaults)
            Faults << Showings.ShowAgainAndCompare(window, name, DesignedPlace(window, opener));
        if (!CheckingFaults) {
            Layoutcheck::ForEachPage(window, [&](const QString& pages) {
                const QString shot = name + (pages.isEmpty() ? QString() : u'-' + pages);
                Places.insert(shot, {Layoutcheck::ControlPlaces(window), {}});
            });
            return;
        }
        // Every control of the window is the layer's, so the classic rules hold in it.
        for (const QString& bare : Layoutcheck::BareControls(window))
            if (!Faults.contains(bare))
                Faults << bare;
        Layoutcheck::ForEachPage(window, [&](const QString& pages) {
            const QString shot = name + (pages.isEmpty() ? QString() : u'-' + pages);
            Places.insert(shot, {Layoutcheck::ControlPlaces(window), {}});
            QStringList faults = Layoutcheck::LayoutFaults(window);
            if (Testing::OnX11Desktop()) {
                // On a desktop's X server: what it shows of the page against the page's own
                // drawing; the two pictures of a page shown amiss are kept.
                faults << Testing::DesktopPictureFaults(
                    window, shot, Testing::ScreenshotFolder() + QStringLiteral("/desktop-%1dpi").arg(Dpi()));
            } else {
                Testing::SaveScreenshot(window, QStringLiteral("layout-%1dpi/%2.png").arg(Dpi(), shot));
            }
            for (const QString& fault : faults) {
                const QString line = (pages.isEmpty() ? QString() : pages + QStringLiteral(" | ")) + fault;
                if (!Faults.contains(line))
                    Faults << line;
            }
        });
        // On a desktop's X server: the window manager's minimise and maximise, once a window.
        if (Testing::OnX11Desktop())
            Faults << Layoutcheck::WindowManagerStepFaults(window, WindowName(window, name));
    }
    QStringList Faults;
    // By the name of the shot.
    QMap<QString, Layoutcheck::TSeenWindow> Places;
    // Off where the windows show texts longer than the room they are given: a field then cuts
    // its text as it should, and only where the controls stand counts.
    bool CheckingFaults = true;
    Layoutcheck::TShowingPlaces Showings;
};

// The whole window as it shows, its frame included: on a desktop's X server where the server
// has it once the window manager has mapped it and it stands still.
QRect WholeShown(QWidget* window)
{
    if (!Testing::OnX11Desktop())
        return window->frameGeometry();
    return Testing::SettledWholePlaceOf(Testing::TXWindow(window->winId()));
}

// Where a modal window showed, beside the window it was opened from.
struct TPlacement {
    QString Opener;
    QPoint OpenerCentre;
    QRect Frame;
};

// Checks every modal window as it shows, before the test's handler acts on it, and keeps where
// it showed.
class TLayoutDialogs : public TShellTestDialogs {
public:
    explicit TLayoutDialogs(TLayoutRecord& record) : FRecord(record) {}
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        const QString name = form.Name();
        auto handler = Handlers.value(name);
        // The window the user was in (the main window when the window system names none): the
        // one that opens this one.
        QPointer<QWidget> opener = QApplication::activeWindow();
        if (!opener && Vcl::Application()->MDIClient())
            opener = Vcl::Application()->MDIClient()->window();
        if (QWindow* over = form.windowHandle() ? form.windowHandle()->transientParent() : nullptr)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == over)
                    opener = top;
        Handlers[name] = [this, handler, opener](Vcl::TForm& shown) {
            QApplication::processEvents();
            if (opener && opener != &shown) {
                auto* form = dynamic_cast<Vcl::TForm*>(opener.data());
                Placements[shown.Name()] = {form ? form->Name() : opener->objectName(),
                                            WholeShown(opener).center(), WholeShown(&shown)};
            }
            FRecord.Check(&shown, shown.Name(), opener != &shown ? opener.data() : nullptr);
            if (handler)
                handler(shown);
        };
        const Vcl::TModalResult result = TShellTestDialogs::ShowModal(form);
        if (handler)
            Handlers[name] = handler;
        else
            Handlers.remove(name);
        return result;
    }

    QMap<QString, TPlacement> Placements;

private:
    TLayoutRecord& FRecord;
};

// The main window's commands that open a list window.
const char* const kListCommands[] = {"ABooks", "ACustomers", "ABookItemTemplates", "AInternalReceiptsList",
                                     "ACostUpdateReceiptsList"};

// The program's window of that name.
Vcl::TForm* FindWindow(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Vcl::TForm*>(top); form && form->Name() == name)
            return form;
    return nullptr;
}

class WindowLayout : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Vcl::SetDialogService(&layoutDialogs);
        StartOver(false);
    }
    void TearDown() override
    {
        // Where each window stood on the desktop, for the reader of the run's log.
        for (const QString& figures : record.Showings.Figures)
            std::cout << "[ place    ] " << figures.toStdString() << '\n';
        // The list windows go with the main window that lists them.
        GetXDI()->CloseAll();
        Vcl::SetDialogService(&dialogs);
        TShellTest::TearDown();
    }

    // The program started over the demo company of a partnership, its texts as they are or
    // told at length, each in a data root of its own.
    void StartOver(bool longTexts)
    {
        if (wnd) {
            DropProgramWindows(wnd);
            wnd = nullptr;
        }
        qputenv("QM_DATA_HOME", (longTexts ? longRoot.path() : root.path()).toUtf8());
        Demodata::WriteDemoCompany({.Entries = 40, .Year = 2019, .Partnership = true, .LongTexts = longTexts});
        Start();
        UseProgramWindows();
        CreateRunWindows();
        wnd->UpdateCommands();
        Guiglossa::Glossa().QDX_UpdateAll();
        wnd->show();
        // The hint page of the main window's first activation shows in the tip window that a
        // test also shows on its own: it comes now, not while the test looks at that window.
        ASSERT_TRUE(AwaitFirstActivationHint());
    }

    // Takes the user through the windows over the demo company, each window checked as it
    // shows; then through the same windows over the company told at length, where each control
    // must stand as it stood: a long name, address or amount moves, shrinks or cuts no other
    // control, nor sizes the window.
    void Tour(const std::function<void()>& tour)
    {
        tour();
        ExpectNoFaults();
        // On a desktop's X server a window's size waits on the frame the window manager gives
        // it: the places of its controls are held against each other by the desktop tier's own
        // test, window by window.
        if (Testing::OnX11Desktop())
            return;
        QMap<QString, Layoutcheck::TSeenWindow> design = record.Places;
        ASSERT_FALSE(design.isEmpty());
        ASSERT_TRUE(longRoot.isValid());
        StartOver(true);
        record.Places.clear();
        record.CheckingFaults = false;
        tour();
        // The hint page of the program's first activation shows once a run.
        design.remove(QStringLiteral("HTMLTipWnd"));
        const QStringList changes = Layoutcheck::WindowChanges(design, record.Places);
        EXPECT_TRUE(changes.isEmpty()) << changes.size() << " controls moved by longer texts:\n"
                                       << changes.join(u'\n').toStdString();
    }

    void ExpectNoFaults()
    {
        EXPECT_TRUE(record.Faults.isEmpty())
            << record.Faults.size() << " faults:\n" << record.Faults.join(u'\n').toStdString();
    }
    // The window manager's minimise and maximise of the printer set-up shown over the window.
    void CheckPrinterSetUp(QWidget* over)
    {
        bool shown = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* setUp = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (shown || !setUp || !QTest::qWaitForWindowExposed(setUp))
                return;
            shown = true;
            record.Faults << Layoutcheck::WindowManagerStepFaults(setUp, QStringLiteral("printer set-up"));
            setUp->reject();
        });
        look.start(20);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const Desktoptest::TProgramsOwnDialogs programsDialogs;
        Vcl::DialogService().PrinterSetup(printer, over);
        EXPECT_TRUE(shown) << "no printer set-up showed";
    }
    // Runs the list action when it is there and may run.
    static void Execute(Vcl::TAction* action)
    {
        if (action && action->Enabled())
            action->Execute();
    }

    TLayoutRecord record;
    TLayoutDialogs layoutDialogs{record};
    QTemporaryDir longRoot;
};

TEST_F(WindowLayout, EveryWindowMadeForTheRun)
{
    for (const TRunWindow& run : RunWindows()) {
        QWidget* window = run.Create()->Widget();
        window->show();
        QApplication::processEvents();
        record.Check(window, QString::fromLatin1(run.ClassName).mid(1) + QStringLiteral("-new"));
        // On a desktop's X server, the printer set-up that "Drukarka..." opens over the preview:
        // the program's own, on a printer to a file, the desktop having none installed.
        if (Testing::OnX11Desktop() && run.ClassName == std::string_view("TPrintPreviewWnd"))
            CheckPrinterSetUp(window);
        window->hide();
    }
    ExpectNoFaults();
}

TEST_F(WindowLayout, TheMainWindowInBothViewsWithTheListsOfTheAdvancedView)
{
    Tour([&] {
        GetXDI()->SetMode(0);
        QApplication::processEvents();
        record.Check(wnd, QStringLiteral("QM510MOR18-simple"));
        GetXDI()->SetMode(1);
        wnd->resize(1280, 900);
        for (const char* command : kListCommands)
            RunCommand(command);
        QApplication::processEvents();
        record.Check(wnd, QStringLiteral("QM510MOR18-advanced"));
        for (QMdiSubWindow* sub : Vcl::Application()->MDIClient()->subWindowList())
            if (auto* list = dynamic_cast<TObjectListBaseWnd*>(sub->widget()))
                record.Check(list, list->Name() + QStringLiteral("-advanced"));
    });
}

TEST_F(WindowLayout, TheListsOfTheSimpleViewWithTheirFiltersAndSearch)
{
    Tour([&] {
        GetXDI()->SetMode(0);
        for (const char* command : kListCommands) {
            layoutDialogs.Modal.clear();
            RunCommand(command);
            ASSERT_FALSE(layoutDialogs.Modal.isEmpty()) << command;
            auto* list = dynamic_cast<TObjectListBaseWnd*>(FindWindow(layoutDialogs.Modal.first()));
            ASSERT_NE(list, nullptr) << command;
            // The search panel opened, the filters put away: the two other arrangements the side
            // strip offers.
            layoutDialogs.Handlers[list->Name()] = [this, list](Vcl::TForm&) {
                Execute(list->ShowSearchAction);
                QApplication::processEvents();
                record.Check(list, list->Name() + QStringLiteral("-search"));
                Execute(list->ShowFiltersAction);
                QApplication::processEvents();
                record.Check(list, list->Name() + QStringLiteral("-nofilters"));
                Execute(list->ShowFiltersAction);
                Execute(list->ShowSearchAction);
                // The editors the list opens: a new object, and the first row's.
                Execute(list->AddAction);
                Execute(list->AddExternalAction);
                if (list->SelectResultFrame->GetRowCount() > 0) {
                    list->SelectResultFrame->SelectOnlyRowAt(0);
                    list->UpdateActionStates();
                    Execute(list->OpenAction);
                }
            };
            RunCommand(command);
            layoutDialogs.Handlers.remove(list->Name());
        }
    });
}

TEST_F(WindowLayout, TheBookWindowWithItsEntriesAndTheDialogsItOpens)
{
    Tour([&] {
        layoutDialogs.Handlers[QStringLiteral("BookWnd")] = [](Vcl::TForm&) {
            TBookWnd* book = BookWnd();
            TSmartListItems* rows = book->ItemsFrame->ListView->Items();
            if (rows->Count() > 0)
                book->ItemsFrame->EditItem(rows->Items(0));
            for (Vcl::TButton* button : {book->ItemsFrame->BAddPurchase, book->ItemsFrame->BAddFromTemplate,
                                         book->ItemsFrame->BDepreciation, book->ItemsFrame->BPayroll,
                                         book->ItemsFrame->BFvImport})
                if (button->isEnabled())
                    ShellTestClick(button);
            for (Vcl::TAction* action : {book->AProperties, book->ABookSummary, book->AStockTakingsTable, book->AZUS,
                                         book->AAnnualReport})
                Execute(action);
            book->close();
        };
        // An entry of one partner: the partners' list beside its box; and the customers to
        // pick the entry's from.
        layoutDialogs.Handlers[QStringLiteral("BookItemWnd")] = [this](Vcl::TForm& form) {
            auto& entry = static_cast<TBookItemWnd&>(form);
            if (entry.CBSelectedPartnerOnly->isVisible() && !entry.CBSelectedPartnerOnly->isChecked()) {
                ShellTestClick(entry.CBSelectedPartnerOnly);
                record.Check(&form, form.Name() + QStringLiteral("-onepartner"));
            }
            if (entry.CustomerFrame->SBName->isEnabled())
                ShellTestClick(entry.CustomerFrame->SBName);
        };
        // The first partner's editor from the book's partners.
        layoutDialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm& form) {
            auto* partners = dynamic_cast<TPartnersFrame*>(static_cast<TBookPropertiesWnd&>(form).PartnersFrame);
            TSmartListItems* rows = partners ? partners->ListView->Items() : nullptr;
            if (rows && rows->Count() > 0)
                partners->EditPartner(rows->Items(0));
        };
        layoutDialogs.Handlers[QStringLiteral("FvConversionWnd")] = [](Vcl::TForm&) {
            if (FvConversionWnd()->BSettings->isEnabled())
                ShellTestClick(FvConversionWnd()->BSettings);
        };
        // The report once; the parameters shown again after it are cancelled.
        int reports = 0;
        layoutDialogs.Handlers[QStringLiteral("AnnualReportParamsWnd")] = [&reports](Vcl::TForm& form) {
            form.SetModalResult(reports++ == 0 ? Vcl::mrOk : Vcl::mrCancel);
        };
        RunCommand("ABooks");
        TBooksListWnd* list = OpenedBooksListWnd();
        ASSERT_NE(list, nullptr);
        list->SelectResultFrame->SelectOnlyRowAt(0);
        list->UpdateActionStates();
        ASSERT_TRUE(list->OpenAction->Execute());
        for (Vcl::TAction* action : {list->CsvAction, list->XlsAction, list->HtmlAction, list->PdfAction,
                                     list->PrintFormatAction, list->PreviewAction})
            Execute(action);
    });
}

using Testing::DesktopCentreFor;

TEST_F(WindowLayout, DialogsOpenWhereTheirFormsPlaceThem)
{
    // The main window away from the desktop's centre, and each window that opens a dialog moved
    // again before it does, so that only a dialog centred on its own opener, or on the desktop
    // when its form says so, stands right.
    wnd->move(700, 400);
    wnd->activateWindow();
    QApplication::processEvents();
    auto moveAway = [](Vcl::TForm& form) {
        form.move(form.x() + 90, form.y() + 60);
        form.activateWindow();
        QApplication::processEvents();
    };
    layoutDialogs.Handlers[QStringLiteral("PayrollWnd")] = [moveAway](Vcl::TForm& form) {
        moveAway(form);
        auto& payroll = static_cast<TPayrollWnd&>(form);
        payroll.EmployeesFrame->EditItem(payroll.EmployeesFrame->ListView->Items()->Items(0));
    };
    layoutDialogs.Handlers[QStringLiteral("BooksListWnd")] = [moveAway](Vcl::TForm& form) {
        moveAway(form);
        TBooksListWnd* list = OpenedBooksListWnd();
        list->SelectResultFrame->SelectOnlyRowAt(0);
        list->UpdateActionStates();
        Execute(list->CsvAction);
        form.activateWindow();
        QApplication::processEvents();
        Execute(list->HtmlAction);
        list->OpenAction->Execute();
    };
    layoutDialogs.Handlers[QStringLiteral("BookWnd")] = [moveAway](Vcl::TForm& form) {
        moveAway(form);
        for (Vcl::TButton* button : {BookWnd()->ItemsFrame->BDepreciation, BookWnd()->ItemsFrame->BPayroll})
            button->click();
        BookWnd()->ItemsFrame->EditItem(BookWnd()->ItemsFrame->ListView->Items()->Items(0));
    };
    layoutDialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [](Vcl::TForm& form) {
        static_cast<TSingleCompanyWnd&>(form).BSwitch->click();
    };
    layoutDialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& how = static_cast<TSingleToMultipleCompaniesWnd&>(form);
        how.RBCreateEmpty->SetChecked(true);
        how.BNext->click();
    };
    for (const char* command : {"AAnnualReport", "AExchange", "APayroll", "ABooks", "ACompanies", "AJpkPkpir"})
        RunCommand(command);

    const struct {
        const char* dialog;
        const char* opener;
        bool onDesktop;
    } expected[] = {{"AnnualReportParamsWnd", "QM510MOR18", false}, {"CsvWnd", "QM510MOR18", false},
                    {"NewCompanyParamsWnd", "QM510MOR18", false},   {"BookDepreciationWnd", "BookWnd", false},
                    {"BookPayrollWnd", "BookWnd", false},           {"CsvReportWnd", "BooksListWnd", false},
                    {"EmployeeWnd", "PayrollWnd", true},            {"BookItemWnd", "BookWnd", true},
                    {"NewJpkPkpirWnd", "QM510MOR18", true},         {"HtmlReportWnd", "BooksListWnd", true}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.dialog);
        ASSERT_TRUE(layoutDialogs.Placements.contains(QString::fromLatin1(e.dialog)));
        const TPlacement& placed = layoutDialogs.Placements[QString::fromLatin1(e.dialog)];
        EXPECT_EQ(placed.Opener, QString::fromLatin1(e.opener));
        const QPoint centre = placed.Frame.center();
        if (e.onDesktop) {
            EXPECT_EQ(placed.Frame.topLeft(), DesktopCentreFor(placed.Frame.size()))
                << placed.Frame.x() << "," << placed.Frame.y() << " " << placed.Frame.width() << "x"
                << placed.Frame.height();
            EXPECT_GT((centre - placed.OpenerCentre).manhattanLength(), 1);
        } else {
            EXPECT_LE((centre - placed.OpenerCentre).manhattanLength(), 1)
                << centre.x() << "," << centre.y() << " against " << placed.OpenerCentre.x() << ","
                << placed.OpenerCentre.y();
        }
    }
}

TEST_F(WindowLayout, TheWindowsMadeForTheRunThatTheirFormsCentreOnTheDesktopShowThere)
{
    // Named so by their forms, or by the forms they derive from (the object editors, the list
    // windows, the report dialogs, the progress windows).
    const QStringList onDesktop = {
        "TLicenceWnd", "TRemarksWnd", "THtmlReportWnd", "TPrintReportFormatWnd", "TPdfExportParamsWnd",
        "TPdfReportWnd", "TPrintReportWnd", "TXlsReportWnd", "TSmartListCalendarWnd", "TSmartListTimeCalendarWnd",
        "TPreviewProgressWnd", "TCertificatePasswordWnd", "TBookItemWnd", "TValueWnd",
        "TMultiLingualDictionaryEditWnd", "TCustomerWnd", "TBookWnd", "TBookPropertiesWnd",
        "TAnnualBookReportWnd", "TEquipmentRecordWnd", "TEquipmentRecordItemWnd", "TSaveFileWnd",
        "TNewVatRegisterWnd", "TVat7Wnd", "TInternalReceiptWnd", "TBookItemTemplateWnd", "TAppSettingsWnd",
        "TBookItemTemplatesPickWnd", "TInternalReceiptsPickWnd", "TProgressWnd", "TPdfPreviewWnd",
        "TPrintPreviewWnd", "TPrintVatRegisterFormatWnd", "TVatRegisterWnd", "TFixedAssetsRecordWnd",
        "TFixedAssetWnd", "TFirstDepreciationYearWnd", "TNextDepreciationYearWnd",
        "TFixedAssetsRecordPrintSettingsWnd", "TFixedAssetPrintSettingsWnd", "TRecalculateDepreciationWnd",
        "TPayrollWnd", "TEmployeeWnd", "TEmployeeContributionMonthWnd",
        "TEmployeeContributionYearWnd", "TCostUpdateReceiptWnd", "TCostUpdateReceiptsPickWnd",
        "TCustomMessageWndBase", "TVat7CreateWnd", "TVat7_v15Wnd", "TVat7_v16Wnd", "TVat7_v17Wnd",
        "TSpecialVatQualifications_v17Wnd", "TStockTakingTablesListWnd", "TBookSummaryWnd", "TNewJpkVatWnd",
        "TNewJpkPkpirWnd", "TJpkExecutionReportWnd", "TJpkXmlConfirmWnd", "TOnlineBackupStoreProgressWnd",
        "TOnlineBackupRetrieveProgressWnd"};
    QStringList seen;
    for (const TRunWindow& run : RunWindows()) {
        const QString name = QString::fromLatin1(run.ClassName);
        if (!onDesktop.contains(name))
            continue;
        SCOPED_TRACE(run.ClassName);
        seen << name;
        QWidget* window = run.Create()->Widget();
        ASSERT_TRUE(window->isWindow());
        window->move(3, 4);
        window->show();
        QApplication::processEvents();
        const QRect frame = WholeShown(window);
        EXPECT_EQ(frame.topLeft(), DesktopCentreFor(frame.size()))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        window->hide();
    }
    seen.sort();
    QStringList all = onDesktop;
    all.sort();
    EXPECT_EQ(seen, all);
}

TEST_F(WindowLayout, TheWindowsMadeWhenTheyAreNeeded)
{
    // The filter windows as their frames and list headers host them, at their designed sizes;
    // the import's review of documents; the editor of a list cell's choices; the splash.
    std::vector<std::unique_ptr<Vcl::TForm>> windows;
    windows.emplace_back(new TListAutoSearchFilterWnd);
    windows.emplace_back(new TListBoolFilterWnd);
    windows.emplace_back(new TListDateRangeFilterWnd);
    windows.emplace_back(new TListDictionaryFilterWnd);
    windows.emplace_back(new TListFilterWnd);
    windows.emplace_back(new TListHeaderMultifilterWnd);
    windows.emplace_back(new TListMonthFilterWnd);
    windows.emplace_back(new TListMultifilterWnd);
    windows.emplace_back(new TListPeriodFilterWnd);
    windows.emplace_back(new TListPeriodFilterExWnd);
    windows.emplace_back(new TPanelPeriodFilterWnd);
    windows.emplace_back(new TProductsFilterWnd);
    windows.emplace_back(new TSmartListMultiSelWnd);
    windows.emplace_back(new TSplashWnd);
    Guiglossa::Glossa().QDX_UpdateAll();
    for (const auto& window : windows) {
        window->show();
        QApplication::processEvents();
        record.Check(window.get(), window->Name());
        window->hide();
    }
    ImportedBookItemsWnd()->show();
    QApplication::processEvents();
    record.Check(ImportedBookItemsWnd(), ImportedBookItemsWnd()->Name());
    ImportedBookItemsWnd()->hide();
    ExpectNoFaults();
}

TEST_F(WindowLayout, TheRecordsOfAssetsEquipmentAndStaffWithTheirItems)
{
    Tour([&] {
        layoutDialogs.Handlers[QStringLiteral("FixedAssetsRecordWnd")] = [](Vcl::TForm& form) {
            auto& assets = static_cast<TFixedAssetsRecordWnd&>(form);
            TSmartListItems* rows = assets.AssetsFrame->ListView->Items();
            if (rows->Count() > 0)
                assets.AssetsFrame->EditItem(rows->Items(0));
            form.SetModalResult(Vcl::mrCancel);
        };
        layoutDialogs.Handlers[QStringLiteral("EquipmentRecordWnd")] = [](Vcl::TForm& form) {
            auto& equipment = static_cast<TEquipmentRecordWnd&>(form);
            TSmartListItems* rows = equipment.ItemsFrame->ListView->Items();
            if (rows->Count() > 0)
                equipment.ItemsFrame->EditItem(rows->Items(0));
            form.SetModalResult(Vcl::mrCancel);
        };
        layoutDialogs.Handlers[QStringLiteral("PayrollWnd")] = [](Vcl::TForm& form) {
            auto& payroll = static_cast<TPayrollWnd&>(form);
            TSmartListItems* rows = payroll.EmployeesFrame->ListView->Items();
            if (rows->Count() > 0)
                payroll.EmployeesFrame->EditItem(rows->Items(0));
            form.SetModalResult(Vcl::mrCancel);
        };
        layoutDialogs.Handlers[QStringLiteral("EmployeeWnd")] = [](Vcl::TForm& form) {
            auto& employee = static_cast<TEmployeeWnd&>(form);
            TSmartListItems* rows = employee.MonthsFrame->ListView->Items();
            if (rows->Count() > 0)
                employee.MonthsFrame->EditItem(rows->Items(0));
            form.SetModalResult(Vcl::mrCancel);
        };
        for (const char* command : {"ADepreciationRecord", "AEquipmentRecord", "APayroll"})
            RunCommand(command);
    });
}

TEST_F(WindowLayout, TheShellsDialogsAndEveryPageOfTheSettings)
{
    Tour([&] {
        layoutDialogs.Handlers[QStringLiteral("AppSettingsWnd")] = [this](Vcl::TForm& form) {
            auto& settings = static_cast<TAppSettingsWndBase&>(form);
            for (int i = 1; i < settings.GetPageCount(); ++i) {
                settings.SelectPage(settings.GetPage(i));
                QApplication::processEvents();
                record.Check(&form, form.Name() + u'-' + settings.GetPage(i)->Name());
            }
            form.SetModalResult(Vcl::mrCancel);
        };
        // The pickers answered once with OK, so the windows they lead to show with their data.
        QStringList answered;
        for (const char* picker : {"NewVatRegisterWnd", "Vat7CreateWnd", "AnnualReportParamsWnd"})
            layoutDialogs.Handlers[QString::fromLatin1(picker)] = [&answered](Vcl::TForm& form) {
                if (!answered.contains(form.Name())) {
                    answered << form.Name();
                    form.SetModalResult(Vcl::mrOk);
                }
            };
        for (const char* command : {"ASettings", "ABackup", "AExchange", "ACompanies", "AVatRegisters", "AVat7",
                                    "AJpkVat", "AJpkPkpir", "AAnnualReport", "ANewInternalPurchaseReceipt",
                                    "ANewCostDecreaseReceipt24d", "AAbout", "ALicence"})
            RunCommand(command);
    });
}

} // namespace
