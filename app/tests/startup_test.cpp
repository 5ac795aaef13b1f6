// qm's start-up and closing in a data folder, runtime folder and program folder of the
// test's own, with the real glossa, the Polish texts and the outside libraries.
#include "app/closing.h"
#include "app/onlinebackup/onlinebackup.h"
#include "app/programwindows.h"
#include "app/qm510mor18.h"
#include "app/runwindows.h"
#include "app/startup.h"

#include "app/startupmessagebox.h"
#include "apptestfolders.h"
#include "shelltest.h"
#include "datacore/objectproperty.h"
#include "foundation/windows/aboutwnd.h"
#include "foundation/windows/htmltipwnd.h"
#include "foundation/glossastartup.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/windows/openurl.h"
#include "platform/os/resources.h"
#include "foundation/windows/splashwnd.h"
#include "gui/framework/xdi.h"
#include "gui/framework/printingservices.h"
#include "gui/framework/reportformat.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "printing/output/printingservice.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/namedmutex.h"
#include "platform/os/programfolder.h"
#include "platform/testing/ordinaryuser.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/webbrowser.h"
#include "storage/globalcontainer.h"
#include "vat/vatregisterlayout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers the message boxes in turn with the queued answers (then with `Answer`), keeps
// what was shown and lets a test act while a box is open.
class TStartupDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Texts << text;
        Captions << caption;
        Flags.push_back(flags);
        if (OnBox)
            OnBox(text);
        if (!Answers.empty()) {
            const int answer = Answers.front();
            Answers.erase(Answers.begin());
            return answer;
        }
        return Answer;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return OnModal ? OnModal(form) : Vcl::mrCancel;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    QStringList Texts;
    QStringList Captions;
    QStringList Modal;
    std::vector<unsigned> Flags;
    std::vector<int> Answers;
    int Answer = Vcl::IDYES;
    std::function<void(const QString&)> OnBox;
    std::function<Vcl::TModalResult(Vcl::TForm&)> OnModal;
};

// What a start-up that cannot go on does in the tests instead of ending the process.
struct TStartupEnded {
    int ExitCode;
};

class StartupTest : public ::testing::Test, protected TAppTestFolders {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Enter());
        SetFatalEndHandler([](int code) { throw TStartupEnded{code}; });
        previous = Vcl::SetDialogService(&dialogs);
        RecreateSettings();
        PrepareDataFolders();
    }
    void TearDown() override
    {
        CloseSplashWnd();
        // A full start makes the program's windows for the run.
        DropProgramWindows(nullptr);
        Vcl::SetDialogService(previous);
        SetFatalEndHandler(nullptr);
        Leave();
    }

    // The text library and the Polish texts, as the full start-up binds them.
    void StartFully()
    {
        dialogs.Answer = Vcl::IDYES;
        InitApplication(true);
    }
    // The full start-up up to the main window and the run's windows, the splash closed.
    static TQM510MOR18* MakeMainWindowOfTheRun()
    {
        UseProgramWindows();
        auto* mainWnd = new TQM510MOR18(Vcl::Application());
        CreateRunWindows();
        Guiglossa::Glossa().QDX_UpdateAll();
        CloseSplashWnd();
        return mainWnd;
    }
    static void Write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray Read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A customer in the store, so that a load that empties it shows.
    static void PutCustomer()
    {
        auto* customer = new Qmdataspace::TCustomer(nullptr, 0, true);
        Dbstorage::GetDBStorage()->FindContainer(16)->Insert(customer);
    }
    static QByteArray RandomBytes(int count)
    {
        QByteArray bytes(count, '\0');
        QRandomGenerator generator(42);
        for (char& byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }
    QStringList Folder(const QString& path) const
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }
    // Another running program that answers for the main-window class, until the test ends.
    std::unique_ptr<QProcess> StartOther(const QString& windowClass)
    {
        auto other = std::make_unique<QProcess>();
        other->start(QStringLiteral(QM_STUB_INSTANCE), {windowClass, runtime.filePath(QStringLiteral("other.log"))});
        if (!other->waitForStarted() || !other->waitForReadyRead(10000))
            return nullptr;
        return other;
    }
    static unsigned Mode(const QString& path)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    }
    // The number of entries in the central directory of a ZIP file.
    static int ZipEntries(const QByteArray& zip)
    {
        const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
        if (end < 0 || end + 22 > zip.size())
            return -1;
        return uchar(zip[end + 10]) | (uchar(zip[end + 11]) << 8);
    }

    TStartupDialogs dialogs;
    Vcl::TDialogService* previous = nullptr;
};

// With the texts bound as the full start-up binds them, for the steps run on their own.
class StartedTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        TStartupMessageBox sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")), nullptr));
        // As in the program, the store is loaded (here: a first run) before anything is saved.
        LoadDatabase();
    }
};

TEST_F(StartupTest, TheFullStartUpBindsEverythingAndLoadsAnEmptyFirstRun)
{
    StartFully();
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_EQ(DataFileName(), QDir(root.path()).filePath(QStringLiteral("qm.dat")));
    ASSERT_NE(SplashWnd(), nullptr);
    EXPECT_EQ(SplashWnd()->GetLabel(), QStringLiteral("Wczytywanie danych..."));
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
    CreateRunWindows();
    EXPECT_EQ(RunWindows().front().Create(), AboutWnd());
    // The PDF kit is loaded and the windows print through the printing module.
    EXPECT_NE(QuickPDF(), nullptr);
    EXPECT_EQ(PrintingServices(), &PrintOutputServices());
    EXPECT_TRUE(PrintingServices()->CanRunQuickPDF());
    SetPrintingServices(nullptr);
}

// The program's title names it in the box of an error no command caught; a window's title is
// its caption alone, with nothing of the program's name added by the toolkit (which adds its
// application display name to every title not ending with it).
TEST_F(StartupTest, TheProgramsTitleCaptionsItsErrorBoxAndStaysOffTheWindowsTitles)
{
    StartFully();
    EXPECT_EQ(Vcl::Application()->Title(), QStringLiteral("Morvane Quillmark"));
    EXPECT_FALSE(QGuiApplication::applicationDisplayName().contains(QStringLiteral("Morvane")))
        << QGuiApplication::applicationDisplayName().toStdString();
    dialogs.Texts.clear();
    dialogs.Captions.clear();
    Vcl::Application()->ShowException(Exception(QStringLiteral("Coś poszło źle")));
    EXPECT_EQ(dialogs.Captions, QStringList{QStringLiteral("Morvane Quillmark")});
}

// After the main window, the windows of the run are made hidden in one fixed order, each the
// one its accessor answers for the rest of the run; the filter windows among them are made
// though no list uses them.
TEST_F(StartupTest, TheWindowsOfTheRunAreMadeInTheirFixedOrder)
{
    const QStringList expected{
        "TAboutWnd", "THTMLTipWnd", "TLicenceWnd", "TCalendarWnd", "TRemarksWnd", "TCsvReportWnd",
        "THtmlReportWnd", "TPrintReportFormatWnd", "TPdfExportParamsWnd", "TPdfReportWnd", "TPrintReportWnd",
        "TXlsReportWnd", "TSmartListCalendarWnd", "TSmartListTimeCalendarWnd", "TListAutoSearchFilterWnd",
        "TListBoolFilterWnd", "TListDateRangeFilterWnd", "TListDictionaryFilterWnd", "TListFilterWnd",
        "TListHeaderMultifilterWnd", "TListMonthFilterWnd", "TListMultifilterWnd", "TListMultifilterPickerWnd",
        "TBackupWnd", "TCreateOnlineBackupPasswordWnd", "TCsvWnd", "TOnlineBackupInfoWnd",
        "TOnlineBackupPasswordWnd", "TOnlineBackupRetrieveProgressWnd", "TOnlineBackupStoreProgressWnd",
        "TOnlineBackupUserMessageWnd", "TOnlineBackupWnd", "TPreviewProgressWnd", "TEditCompanyWnd",
        "TLoadingCompanyWnd", "TMultipleCompaniesWnd", "TMultipleToSingleCompanyWnd", "TNewCompanyWnd",
        "TNewCompanyParamsWnd", "TSingleCompanyWnd", "TSingleToMultipleCompaniesWnd",
        "TCertificatePasswordWnd", "TDigitalSignatureWnd", "TBookItemWnd", "TValueWnd",
        "TMultiLingualDictionaryEditWnd", "TCustomersPickWnd", "TCustomerWnd", "TBookWnd",
        "TBookPropertiesWnd", "TPartnerWnd", "TAnnualBookReportWnd", "TAnnualReportParamsWnd",
        "TEquipmentRecordWnd", "TEquipmentRecordItemWnd", "TSaveFileWnd", "TNewVatRegisterWnd", "TVat7Wnd",
        "TSeqNoTemplatesWnd", "TInternalReceiptWnd", "TListPeriodFilterWnd", "TPanelPeriodFilterWnd",
        "TPanelPeriodFilterFrame", "TListPeriodFilterExWnd", "TProductsFilterWnd", "TBookItemTemplateWnd",
        "TAppSettingsWnd", "TBookItemTemplatesPickWnd", "TInternalReceiptsPickWnd", "TProgressWnd",
        "TFvConversionWnd", "TImportedBookItemsWnd", "TSettingsPageFv", "TFvSettingsWnd", "TZUSWnd", "TPdfPreviewWnd", "TPrintPreviewWnd",
        "TPrintVatRegisterFormatWnd", "TVatRegisterWnd", "TFixedAssetsRecordWnd", "TFixedAssetWnd",
        "TAboutQmWnd", "TFirstDepreciationYearWnd", "TNextDepreciationYearWnd",
        "TFixedAssetsRecordPrintSettingsWnd", "TRecalculateDepreciationWnd", "TBookDepreciationWnd",
        "TFixedAssetPrintSettingsWnd", "TPayrollWnd", "TEmployeeWnd", "TEmployeeContributionMonthWnd",
        "TEmployeeContributionYearWnd", "TBookPayrollWnd", "TCostUpdateReceiptWnd",
        "TCostUpdateReceiptsPickWnd", "TCustomMessageWndBase", "TOnlineBackupFileDescriptionWnd",
        "TVat7CreateWnd", "TVat7_v15Wnd", "TVat7_v16Wnd", "TVat7_v17Wnd", "TSpecialVatQualifications_v17Wnd",
        "TPrintRangeWnd", "TNewJpkVatWnd", "TJpkXmlConfirmWnd", "TJpkExecutionReportWnd", "TNewJpkPkpirWnd",
        "TStockTakingTablesListWnd", "TBookSummaryWnd"};
    StartFully();
    QStringList made;
    for (const TRunWindow& run : RunWindows()) {
        made << QString::fromLatin1(run.ClassName);
        Vcl::TWinControl* window = run.Create();
        ASSERT_NE(window, nullptr) << run.ClassName;
        EXPECT_EQ(window->ClassName(), made.last());
        EXPECT_FALSE(window->Widget()->isVisible()) << run.ClassName;
        EXPECT_EQ(run.Create(), window) << run.ClassName;
    }
    EXPECT_EQ(made, expected);
}

// Before the run's windows are given the shared edit menu, the menu is made, owned by the
// application object.
TEST_F(StartupTest, TheSharedEditMenuIsMadeBeforeTheWindowsAreGivenIt)
{
    StartFully();
    UseProgramWindows();
    auto* mainWnd = new TQM510MOR18(Vcl::Application());
    const auto editMenus = [] {
        int count = 0;
        for (int i = 0; i < Vcl::Application()->ComponentCount(); ++i)
            count += Vcl::Application()->Components(i)->InheritsFrom("TEditMenu") ? 1 : 0;
        return count;
    };
    ASSERT_EQ(editMenus(), 0);
    PrepareRunWindows();
    EXPECT_EQ(editMenus(), 1);
    delete mainWnd;
}

// The program's first start on an empty data folder, as its main function runs it: the main
// window alone comes up, and its first activation shows the welcome page from the program
// folder in the tip window; read and closed without the box, it comes again at the next start.
TEST_F(StartupTest, AFirstStartOnAnEmptyDataFolderOpensTheMainWindowAndTheWelcomePage)
{
    QString page;
    QString text;
    QStringList shownWithIt;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        return AnswerModal(form, [&](Vcl::TForm&) {
            auto& tip = dynamic_cast<THTMLTipWnd&>(form);
            page = tip.GetURL();
            text = tip.Browser->toPlainText();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    shownWithIt << window->objectName();
            QTest::mouseClick(tip.BClose, Qt::LeftButton);
        });
    };
    StartFully();
    TQM510MOR18* mainWnd = MakeMainWindowOfTheRun();
    GetXDI()->SetMode(int8_t(Settings()->View()));
    mainWnd->show();
    mainWnd->activateWindow();
    mainWnd->FormActivate();
    // The hints come once per run, 250 ms after the first activation; a run whose main
    // window was active before has them asked for here.
    QElapsedTimer clock;
    clock.start();
    if (mainWnd->ActivateTimer->Enabled()) {
        while (mainWnd->ActivateTimer->Enabled() && clock.elapsed() < 5000)
            QTest::qWait(20);
        EXPECT_FALSE(mainWnd->ActivateTimer->Enabled());
    } else {
        mainWnd->ActivateTimer->OnTimer(mainWnd->ActivateTimer);
    }
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_EQ(dialogs.Modal, QStringList{HTMLTipWnd()->Name()});
    const QString shipped = QFileInfo(QStringLiteral(QM_TEST_BIN_DIR "/Hints/welcome.html")).canonicalFilePath();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(QFileInfo(QUrl(page).toLocalFile()).canonicalFilePath(), shipped) << page.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Witamy w programie"))) << text.toStdString();
    QStringList expected{mainWnd->objectName(), HTMLTipWnd()->objectName()};
    expected.sort();
    shownWithIt.sort();
    EXPECT_EQ(shownWithIt, expected);
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window->objectName();
    EXPECT_EQ(shown, QStringList{mainWnd->objectName()});
    EXPECT_TRUE(Settings()->ShowWelcomeScreen());
    delete mainWnd;
}

// In the advanced view the first activation turns the interface hint off before it asks for a
// hint page, also when another page (here the welcome page) is the one shown.
TEST_F(StartupTest, TheAdvancedViewTurnsTheInterfaceHintOffWhateverPageTheFirstActivationShows)
{
    QStringList pages;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        return AnswerModal(form, [&](Vcl::TForm&) {
            auto& tip = dynamic_cast<THTMLTipWnd&>(form);
            pages << QFileInfo(QUrl(tip.GetURL()).toLocalFile()).fileName();
            QTest::mouseClick(tip.BClose, Qt::LeftButton);
        });
    };
    StartFully();
    TQM510MOR18* mainWnd = MakeMainWindowOfTheRun();
    ASSERT_TRUE(Settings()->ShowWelcomeScreen());
    Settings()->SetShowGUIHint(true);
    GetXDI()->SetMode(1);
    mainWnd->show();
    mainWnd->ActivateTimer->OnTimer(mainWnd->ActivateTimer);
    EXPECT_EQ(pages, QStringList{QStringLiteral("welcome.html")});
    EXPECT_FALSE(Settings()->ShowGUIHint());
    delete mainWnd;
}

TEST_F(StartedTest, TheShortFormKeepsTheWindowModeWhenTheFolderHasNoSettings)
{
    Settings()->SetView(1);
    Settings()->SetDoAutobackup(false);
    InitApplication(false);
    EXPECT_EQ(Settings()->View(), 1);
    EXPECT_TRUE(Settings()->DoAutobackup()); // everything else starts from the defaults
}

TEST_F(StartupTest, AnotherRunningCopyIsAskedAboutAndNoEndsWithoutTouchingTheFiles)
{
    Write(QDir(root.path()).filePath(QStringLiteral("qm.ini")), "[GENERAL]\r\nView=1\r\n");
    Write(DataFileName(), "not read");
    const auto other = StartOther(QStringLiteral("TQM510MOR18"));
    ASSERT_TRUE(other);
    dialogs.Answer = Vcl::IDNO;
    try {
        InitApplication(true);
        FAIL() << "the start-up went on";
    } catch (const TStartupEnded& end) {
        // Not starting a second copy is the user's choice, not a failure.
        EXPECT_EQ(end.ExitCode, 0);
    }
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("W systemie działa już co najmniej jedna instancja")));
    EXPECT_EQ(dialogs.Flags[0], unsigned(Vcl::MB_ICONWARNING | Vcl::MB_YESNO));
    EXPECT_EQ(SplashWnd(), nullptr);
    EXPECT_EQ(Read(DataFileName()), QByteArray("not read"));
    EXPECT_EQ(Read(QDir(root.path()).filePath(QStringLiteral("qm.ini"))), QByteArray("[GENERAL]\r\nView=1\r\n"));
}

TEST_F(StartedTest, AnOlderVersionsMainWindowCountsAsAnotherCopyWithoutTheMutex)
{
    EXPECT_FALSE(IsAnotherInstanceRunning());
    const auto older = StartOther(QStringLiteral("TQM400MOR17"));
    ASSERT_TRUE(older);
    EXPECT_TRUE(IsMainWindowClassPresent(QStringLiteral("TQM400MOR17")));
    EXPECT_TRUE(IsAnotherInstanceRunning());
}

TEST_F(StartedTest, TheNamedMutexIsHeldForTheLifeOfTheProcess)
{
    EXPECT_FALSE(Platform::CreateNamedMutex(QStringLiteral("qmtestmutex")));
    // Another holder, here the same process opening it again as a second copy would.
    EXPECT_TRUE(Platform::CreateNamedMutex(QStringLiteral("qmtestmutex")));
    // The lock file is the user's own, in the runtime folder.
    EXPECT_EQ(Mode(runtime.filePath(QStringLiteral("qmtestmutex.lock"))), 0600u);
}

TEST_F(StartedTest, AMissingOutsideLibraryEndsTheStartUpAndNoLaterOneIsOpened)
{
    static QStringList opened;
    opened.clear();
    const TOutsideLibrary libraries[] = {
        {"textmorph.dll", [](const QString& path) { opened << path; }},
        {"polyform.dll", [](const QString& path) { opened << path; throw Exception(QStringLiteral("Cannot initialize")); }},
        {"pictura.dll", [](const QString& path) { opened << path; }},
    };
    try {
        LoadOutsideLibraries(libraries);
        FAIL() << "the start-up went on";
    } catch (const TStartupEnded& end) {
        EXPECT_NE(end.ExitCode, 0);
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral(QM_TEST_BIN_DIR "/libtextmorph.so"),
                                   QStringLiteral(QM_TEST_BIN_DIR "/libpolyform.so")}));
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0], QStringLiteral("Nie można załadować biblioteki libpolyform.so lub jej wersja jest "
                                               "nieprawidłowa. Program nie może kontynuować pracy. Ponowna instalacja "
                                               "programu może rozwiązać problem."));
    EXPECT_EQ(dialogs.Flags[0] & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONERROR));
}

TEST_F(StartedTest, TheProgramsLibrariesAreBoundFromItsOwnFolder)
{
    // A program folder holding every deliverable but the geometry library.
    QTemporaryDir program;
    for (const QString& name : QDir(QStringLiteral(QM_TEST_BIN_DIR)).entryList(QDir::Files)) {
        if (name != QStringLiteral("libpolyform.so")) {
            ASSERT_TRUE(QFile::link(QStringLiteral(QM_TEST_BIN_DIR "/") + name, program.filePath(name)));
        }
    }
    Platform::SetProgramFolder(program.path());
    EXPECT_THROW(LoadOutsideLibraries(OutsideLibraries()), TStartupEnded);
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].contains(QStringLiteral("biblioteki libpolyform.so lub")));
}

TEST_F(StartedTest, ThePdfLibraryIsBoundBeforeTheInvoiceStoreLibrary)
{
    // Both missing: the one bound first is the one reported, and the start-up ends there.
    QTemporaryDir program;
    for (const QString& name : QDir(QStringLiteral(QM_TEST_BIN_DIR)).entryList(QDir::Files)) {
        if (name != QStringLiteral("libquickpdf.so") && name != QStringLiteral("libbillvault.so")) {
            ASSERT_TRUE(QFile::link(QStringLiteral(QM_TEST_BIN_DIR "/") + name, program.filePath(name)));
        }
    }
    Platform::SetProgramFolder(program.path());
    EXPECT_THROW(LoadOutsideLibraries(OutsideLibraries()), TStartupEnded);
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].contains(QStringLiteral("biblioteki libquickpdf.so lub")));
}

TEST_F(StartedTest, AFirstRunStartsEmptyAndClosingWritesAnEmptyArchive)
{
    PutCustomer();
    LoadDatabase();
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
    ASSERT_TRUE(SaveDatabaseOnExit());
    const QByteArray archive = Read(DataFileName());
    EXPECT_TRUE(archive.startsWith("QM120MOR13_BCK"));
    EXPECT_EQ(archive.mid(22, 10), QByteArray("QM510MOR18"));
    LoadDatabase();
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

// Another company without a data file, opened after one whose store held records: its ids
// begin at 1 as in a fresh run, and the equipment record handed out is its own, stored under
// the id 1 that every later start looks it up under.
TEST_F(StartedTest, ACompanyWithoutADataFileStartsItsIdsAndEquipmentRecordAfresh)
{
    PutCustomer();
    PutCustomer();
    Qmdataspace::GetEquipmentRecord();
    ASSERT_TRUE(Dbstorage::GetDBStorage()->ObjectExists(Qmdataspace::TEquipmentRecord::TypeId, 1));
    ASSERT_FALSE(QFileInfo::exists(DataFileName()));

    LoadDatabase();
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    EXPECT_EQ(store->ObjectCount(Qmdataspace::TEquipmentRecord::TypeId), 0u);
    Qmdataspace::TEquipmentRecord& record = Qmdataspace::GetEquipmentRecord();
    EXPECT_EQ(record.GetId(), 1u);
    EXPECT_EQ(store->ObjectCount(Qmdataspace::TEquipmentRecord::TypeId), 1u);
    EXPECT_TRUE(store->ObjectExists(Qmdataspace::TEquipmentRecord::TypeId, 1));
    auto* customer = new Qmdataspace::TCustomer(nullptr, 0, true);
    store->FindContainer(16)->Insert(customer);
    EXPECT_EQ(customer->GetId(), 1u);
}

// Files an older version or another tool left readable by others become private: the data
// folder at start-up, the data and settings files when they are saved over.
TEST_F(StartedTest, AWideDataFolderAndWideFilesArePrivateAfterStartUpAndSave)
{
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    ASSERT_TRUE(CloseApplication());
    for (const QString& file : {DataFileName(), SettingsFileName()})
        ::chmod(QFile::encodeName(file).constData(), 0644);
    PrepareDataFolders();
    EXPECT_EQ(Mode(root.path()), 0700u);
    ASSERT_TRUE(CloseApplication());
    EXPECT_EQ(Mode(DataFileName()), 0600u);
    EXPECT_EQ(Mode(SettingsFileName()), 0600u);
}

TEST_F(StartedTest, ARandomDataFileIsRescuedByteForByteAndAnOlderCopyIsKept)
{
    const QString file = DataFileName();
    const QByteArray damaged = RandomBytes(100);
    Write(file, damaged);
    Write(file + QStringLiteral("_bck"), "an older copy");
    PutCustomer();
    LoadDatabase();
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0],
              QStringLiteral("Plik danych %1 ma nieprawidłową strukturę i nie można odczytać z niego danych. Ponieważ w "
                             "dalszym toku działania programu zostanie w jego miejsce utworzony nowy plik, dotychczasowy "
                             "zostanie teraz skopiowany jako %1_bck (o ile to możliwe).")
                  .arg(file));
    EXPECT_EQ(dialogs.Flags[0] & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
    // The older rescue copy stays, under a name with its time.
    const QStringList kept = Folder(root.path()).filter(QStringLiteral("qm.dat_bck "));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Read(QDir(root.path()).filePath(kept[0])), QByteArray("an older copy"));
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
    // Closing writes a sound file over the damaged one.
    ASSERT_TRUE(CloseApplication());
    EXPECT_TRUE(Read(file).startsWith("QM120MOR13_BCK"));
    LoadDatabase();
    EXPECT_EQ(dialogs.Texts.size(), 1);
}

TEST_F(StartedTest, ADamagedDataFileThatCannotBeCopiedIsMovedAside)
{
    const QString file = DataFileName();
    const QByteArray damaged = RandomBytes(100);
    Write(file, damaged);
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; }); // the disk is full
    LoadDatabase();
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(SaveDatabaseOnExit());
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
}

TEST_F(StartedTest, ADamagedDataFileWhoseRescueNameIsTakenIsNeverOverwritten)
{
    const QString file = DataFileName();
    const QByteArray damaged = RandomBytes(100);
    Write(file, damaged);
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("_bck")));
    dialogs.Answer = Vcl::IDCANCEL;
    EXPECT_THROW(LoadDatabase(), TStartupEnded);
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts[1].startsWith(
        QStringLiteral("Nie można odczytać pliku danych %1 ani zapisać jego kopii jako %1_bck.").arg(file)));
    EXPECT_EQ(dialogs.Flags[1], unsigned(Vcl::MB_ICONERROR | Vcl::MB_RETRYCANCEL));
    EXPECT_EQ(Read(file), damaged);
    EXPECT_TRUE(QFileInfo(file + QStringLiteral("_bck")).isDir());
}

TEST_F(StartedTest, TryingAgainAfterTheUserClearedTheWayRescuesTheFile)
{
    const QString file = DataFileName();
    const QByteArray damaged = RandomBytes(100);
    Write(file, damaged);
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("_bck")));
    dialogs.Answers = {Vcl::IDOK, Vcl::IDRETRY};
    dialogs.OnBox = [&](const QString& text) {
        if (text.contains(QStringLiteral("PONÓW")))
            QDir(file + QStringLiteral("_bck")).removeRecursively();
    };
    LoadDatabase();
    EXPECT_EQ(dialogs.Texts.size(), 3); // the warning, the question, the warning of the second try
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), damaged);
}

TEST_F(StartedTest, AFolderInPlaceOfTheDataFileIsReportedAndNeverReplaced)
{
    const QString file = DataFileName();
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/books")));
    dialogs.Answer = Vcl::IDCANCEL;
    EXPECT_THROW(LoadDatabase(), TStartupEnded);
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można odczytać pliku danych %1. Komunikat błędu: ").arg(file)))
        << dialogs.Texts[0].toStdString();
    EXPECT_TRUE(QFileInfo(file + QStringLiteral("/books")).isDir());
}

TEST_F(StartedTest, AnUnreadableDataFileIsNeverOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000";
    const QString file = DataFileName();
    const QByteArray books = RandomBytes(100);
    Write(file, books);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    LoadDatabase();
    ASSERT_TRUE(CloseApplication());
    // The unreadable file went aside whole; the new data file took its place.
    ::chmod(QFile::encodeName(file + QStringLiteral("_bck")).constData(), 0600);
    EXPECT_EQ(Read(file + QStringLiteral("_bck")), books);
}

TEST_F(StartedTest, AFailedSaveOnClosingAsksAndNoKeepsTheProgramWithTheSettingsWritten)
{
    const QString file = DataFileName();
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocked")));
    dialogs.Answer = Vcl::IDNO;
    EXPECT_FALSE(CloseApplication());
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można zapisać pliku danych %1. Komunikat błędu: ").arg(file)));
    EXPECT_TRUE(dialogs.Texts[0].endsWith(QStringLiteral("(naciśnij NIE)?")));
    EXPECT_EQ(dialogs.Flags[0], unsigned(Vcl::MB_ICONWARNING | Vcl::MB_YESNO));
    EXPECT_TRUE(QFileInfo(SettingsFileName()).isFile());
    EXPECT_TRUE(Folder(QDir(root.path()).filePath(QStringLiteral("Autobackup"))).isEmpty());
    dialogs.Answer = Vcl::IDYES;
    EXPECT_TRUE(CloseApplication());
}

// Quietly only the data file's save answers its failure; the settings and the autobackup let
// theirs go and answer to go on.
TEST_F(StartedTest, QuietSavesStaySilentAndOnlyTheDataFileAnswersFailure)
{
    ASSERT_TRUE(QDir().mkpath(DataFileName() + QStringLiteral("/blocked")));
    ASSERT_TRUE(QDir().mkpath(SettingsFileName() + QStringLiteral("/blocked")));
    ASSERT_TRUE(QDir().mkpath(AutoBackupFileName() + QStringLiteral("/blocked")));
    EXPECT_FALSE(SaveDatabase(true));
    EXPECT_TRUE(SaveSettings(true));
    EXPECT_TRUE(MakeAutoBackup(true));
    EXPECT_TRUE(dialogs.Texts.isEmpty());

    EXPECT_FALSE(SaveDatabase(false));
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].endsWith(QStringLiteral("dane wprowadzone w bieżącej sesji zostaną utracone.")));
    EXPECT_EQ(dialogs.Flags[0], unsigned(Vcl::MB_ICONWARNING | Vcl::MB_OK));

    dialogs.Answer = Vcl::IDNO;
    EXPECT_FALSE(SaveSettings(false));
    EXPECT_TRUE(dialogs.Texts[1].startsWith(
        QStringLiteral("Nie można zapisać ogólnych ustawień programu w pliku qm.ini; komunikat błędu: ")));
    EXPECT_FALSE(MakeAutoBackup(false));
    EXPECT_TRUE(dialogs.Texts[2].startsWith(
        QStringLiteral("Nie udało się zapisać automatycznej kopii zapasowej danych w katalogu Autobackup.")));
    dialogs.Answer = Vcl::IDYES;
    EXPECT_TRUE(SaveSettings(false));
    EXPECT_TRUE(MakeAutoBackup(false));
}

// The questions that quote the settings file's failure read as one sentence: the file
// stream's error names the file and the system's reason, and the question goes on after it.
TEST_F(StartedTest, TheSettingsFilesFailureIsQuotedInItsQuestionAsOneSentence)
{
    const QString file = SettingsFileName();
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocked")));
    dialogs.Answer = Vcl::IDNO;
    EXPECT_FALSE(CloseApplication());
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0],
              QStringLiteral("Nie można zapisać ogólnych ustawień programu w pliku qm.ini; komunikat błędu: Cannot "
                             "create file \"%1\". %2. Jeśli wprowadziłeś jakieś zmiany w ustawieniach, mogą one zostać "
                             "utracone z chwilą zamknięcia programu. Czy mimo to zakończyć jego pracę (naciśnij TAK), "
                             "czy też spróbujesz najpierw naprawić problem (naciśnij NIE)?")
                  .arg(file, QString::fromLocal8Bit(std::strerror(EISDIR))));

    // A settings file the user may not read.
    ASSERT_TRUE(QDir(file).removeRecursively());
    Write(file, "[GENERAL]\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    Testing::GiveToOrdinaryUser(root.path());
    dialogs.Texts.clear();
    {
        Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        EXPECT_FALSE(LoadSettings());
    }
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0],
              QStringLiteral("Nie można odczytać ogólnych ustawień programu z pliku qm.ini; komunikat błędu: Cannot "
                             "open file \"%1\". %2. Przynajmniej część danych konfiguracyjnych mogła zostać "
                             "utracona.")
                  .arg(file, QString::fromLocal8Bit(std::strerror(EACCES))));
}

// The autobackup folder is made one level deep: a data folder that is gone stays gone and the
// backup's failure is reported.
TEST_F(StartedTest, AnAutobackupNeverMakesAGoneDataFolderAgain)
{
    const QString folder = QFileInfo(DataFileName()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    dialogs.Answer = Vcl::IDNO;
    EXPECT_FALSE(MakeAutoBackup(false));
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(
        QStringLiteral("Nie udało się zapisać automatycznej kopii zapasowej danych w katalogu Autobackup.")));
    EXPECT_EQ(dialogs.Flags[0], unsigned(Vcl::MB_ICONWARNING | Vcl::MB_YESNO));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(StartedTest, APackedAutobackupHoldsOneEntryAndTwoClosesInAMinuteLeaveOneFile)
{
    Settings()->SetCompressAutobackup(true);
    PutCustomer();
    ASSERT_TRUE(CloseApplication());
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Autobackup"));
    EXPECT_EQ(Folder(folder), QStringList{QStringLiteral("autobackup 2019-03-07 14.05.bck")});
    const QByteArray first = Read(QDir(folder).filePath(QStringLiteral("autobackup 2019-03-07 14.05.bck")));
    EXPECT_EQ(ZipEntries(first), 1);

    Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 7), QTime(14, 5, 59)));
    ASSERT_TRUE(CloseApplication());
    EXPECT_EQ(Folder(folder).size(), 1);
    EXPECT_EQ(Mode(folder), 0700u);
}

TEST_F(StartedTest, ClosingWithoutAutobackupWritesSettingsAndDataOnly)
{
    Settings()->SetDoAutobackup(false);
    ASSERT_TRUE(CloseApplication());
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(DataFileName()).isFile());
    EXPECT_TRUE(QFileInfo(SettingsFileName()).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("Autobackup"))));
}

TEST_F(StartedTest, ThePrintLayoutsTravelThroughTheSettingsFile)
{
    Objectlistbaseform::SetReportFontName(QStringLiteral("DejaVu Sans"));
    Objectlistbaseform::SetReportMarginLeft(15);
    Vatregister::SetVatRegisterFontSize(6);
    ASSERT_TRUE(SaveSettings(false));
    const QByteArray ini = Read(SettingsFileName());
    EXPECT_TRUE(ini.contains("DejaVu Sans"));

    Objectlistbaseform::SetReportFontName(QStringLiteral("Arial"));
    Objectlistbaseform::SetReportMarginLeft(20);
    Vatregister::SetVatRegisterFontSize(8);
    RecreateSettings();
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(Objectlistbaseform::GetReportFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Objectlistbaseform::GetReportMarginLeft(), 15);
    EXPECT_EQ(Vatregister::GetVatRegisterFontSize(), 6);
    // The defaults of the format dialogs differ from the settings' own.
    EXPECT_EQ(Vatregister::GetDefaultVatRegisterFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(Vatregister::GetDefaultVatRegisterFontSize(), 8);
    EXPECT_EQ(Objectlistbaseform::GetDefaultReportFontSize(), 9);
}

TEST_F(StartedTest, TheHelpFileIsOpenedOrItsAbsenceToldPlainly)
{
    OpenHelpFile(QDir(root.path()).filePath(QStringLiteral("qm.chm")));
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0], QStringLiteral("Nie można odnaleźć pliku pomocy."));
    EXPECT_EQ(dialogs.Flags[0] & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONERROR));

    const QString help = QDir(root.path()).filePath(QStringLiteral("qm.html"));
    Write(help, "<html></html>");
    static QList<QUrl> handed;
    const TUrlOpener before = SetUrlOpener([](const QUrl& url) { handed << url; return false; });
    OpenHelpFile(help);
    SetUrlOpener(before);
    EXPECT_EQ(handed, QList<QUrl>{QUrl::fromLocalFile(help)});
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_EQ(dialogs.Texts[1], QStringLiteral("Nie można otworzyć pliku pomocy."));
}

} // namespace

TEST_F(StartedTest, TheOnlineBackupTakesItsServiceAndLoginFromTheConfiguration)
{
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    InitApplication(false);
    EXPECT_TRUE(backup->FServerAddress.isEmpty());  // no built-in service
    EXPECT_EQ(backup->FLanguage, 0);
    EXPECT_EQ(backup->FApplicationCode, MyApp()->VersionSign().toLatin1());

    Write(OnlineBackupConfigFileName(),
          "[ONLINEBACKUP]\r\nHost=127.0.0.1:8443\r\nLogin=jan.kowalski\r\nCAFile=/etc/qm/ca.pem\r\n");
    InitApplication(false);
    EXPECT_EQ(backup->FServerAddress, "https://127.0.0.1:8443/programs/onlinebackup/server.php");
    EXPECT_EQ(backup->FLogin, QStringLiteral("jan.kowalski"));
    EXPECT_EQ(backup->FCAFile, QStringLiteral("/etc/qm/ca.pem"));

    Write(OnlineBackupConfigFileName(), "[ONLINEBACKUP]\r\nHost=http://evil.example/x\r\n");
    ConfigureOnlineBackup();
    EXPECT_TRUE(backup->FServerAddress.isEmpty());
}

namespace {

// Every text of the object long enough that the store's archive takes several writes.
void StartupTestFillTexts(TBasicDataObject& object, int seed)
{
    for (unsigned p = 0; p < object.GetPropertyCount(); ++p) {
        TObjectProperty* property = object.GetProperty(p);
        if (!dynamic_cast<TPlainTextProperty*>(property))
            property->SetAsString(QStringLiteral("%1 ").arg(seed).repeated(40));
    }
}

} // namespace

TEST_F(StartedTest, ASaveKilledHalfWayLeavesTheOldDataFileAndTheNextStartRemovesItsLeftover)
{
    auto* store = Dbstorage::GetDBStorage();
    for (int i = 0; i < 6000; ++i) {
        auto* customer = new Qmdataspace::TCustomer(nullptr, 0, true);
        StartupTestFillTexts(*customer, i);
        store->FindContainer(16)->Insert(customer);
    }
    ASSERT_TRUE(SaveDatabase(true));
    const QString file = DataFileName();
    const QByteArray saved = Read(file);
    ASSERT_GT(saved.size(), 2 << 20); // several slices of the writer
    PutCustomer();

    // The next save dies after its first slice reached the temporary file, as a killed
    // program would: nothing of it cleans up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Platform::SetAtomicWriteHook([](qint64 written, qint64) {
            if (written > 0)
                ::_exit(9);
            return true;
        });
        SaveDatabase(true);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);

    const QDir folder(QFileInfo(file).absolutePath());
    const QStringList leftovers = folder.entryList({QStringLiteral(".qm.dat.*.tmp")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(leftovers.size(), 1);
    const QString leftover = folder.filePath(leftovers.first());
    EXPECT_GT(QFileInfo(leftover).size(), 0);
    EXPECT_LT(QFileInfo(leftover).size(), saved.size());
    EXPECT_EQ(Read(file), saved);

    // The killed save belongs to an earlier run than the next start; what is not the
    // writer's own leftover, or is newer than this run (another copy saving right now), or
    // lies in another folder, stays.
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    auto age = [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(earlier, QFileDevice::FileModificationTime));
    };
    age(leftover);
    const QString notOurs = folder.filePath(QStringLiteral("notes.tmp"));
    const QString fresh = folder.filePath(QStringLiteral(".qm.ini.Ab3dE9.tmp"));
    const QString elsewhere = folder.filePath(QStringLiteral("Autobackup/.x.bck.Ab3dE9.tmp"));
    ASSERT_TRUE(folder.mkpath(QStringLiteral("Autobackup")));
    for (const QString& path : {notOurs, fresh, elsewhere})
        Write(path, "keep");
    age(notOurs);
    age(elsewhere);

    LoadDatabase();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& path : {notOurs, fresh, elsewhere})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(Read(file), saved);
    EXPECT_EQ(store->ObjectCount(16), 6000u);
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}
