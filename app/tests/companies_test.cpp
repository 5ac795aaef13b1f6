// Single- and multi-company mode driven through qm's main window as a user would: the
// companies command, its windows, the answers to its questions, and the files it leaves.
#include "app/companies/companiesframe.h"
#include "app/companies/editcompanywnd.h"
#include "app/companies/multicompanygui.h"
#include "app/companies/multiplecompanieswnd.h"
#include "app/companies/multipletosinglecompanywnd.h"
#include "app/companies/newcompanyparamswnd.h"
#include "app/companies/newcompanywnd.h"
#include "app/companies/singlecompanywnd.h"
#include "app/companies/singletomultiplecompanieswnd.h"
#include "shelltest.h"

#include "app/entrywindows.h"
#include "app/ledgerwindows.h"

#include "foundation/meminifile.h"
#include "foundation/windows/baseform.h"
#include "gui/framework/xdiwindow.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "storage/globalcontainer.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QApplication>
#include <QPointer>

namespace {

QByteArray FileBytes(const QString& path) { return ShellTestFileBytes(path); }
void WriteBytes(const QString& path, const QByteArray& bytes) { ShellTestWriteBytes(path, bytes); }
void Click(QAbstractButton* button) { ShellTestClick(button); }

void ChooseCompany(TCompaniesFrame* frame, const QString& description)
{
    const int line = frame->CBCompanies->findText(description);
    ASSERT_GE(line, 0) << description.toStdString();
    frame->CBCompanies->setCurrentIndex(line);
}

QString Text(const char* section, const char* key)
{
    return QDX_LngStrW(section, key);
}

// The window takes the keyboard as the user's click on it gives it.
void Activate(Vcl::TForm& form)
{
    form.activateWindow();
    QApplication::processEvents();
}

// Whether the window closed, or chose its result, on the key.
bool Closed(Vcl::TForm& form)
{
    return !form.isVisible() || form.ModalResult() != Vcl::mrNone;
}

bool ClosesOnKey(Vcl::TForm& form, Qt::Key key)
{
    Activate(form);
    Testing::KeyThroughWindow(&form, key);
    return Closed(form);
}

class CompaniesTest : public TShellTest {
protected:
    static QString Company(const QString& folder) { return Root() + QStringLiteral("/companies/") + folder; }
    // A company folder with its description and settings naming the company, written as the
    // program writes them.
    static void MakeCompany(const QString& folder, const QString& description, const QString& fullName)
    {
        QDir().mkpath(Company(folder));
        WriteIni(Company(folder) + QStringLiteral("/info"), QStringLiteral("INFO"), QStringLiteral("Description"),
                 description);
        WriteIni(Company(folder) + QStringLiteral("/qm.ini"), QStringLiteral("COMPANY"), QStringLiteral("FullName"),
                 fullName);
    }
    static void WriteIni(const QString& path, const QString& section, const QString& key, const QString& value)
    {
        TMemIniFile ini(path);
        ini.WriteString(section, key, value);
        ini.UpdateFile();
    }
    static void WriteRootInfo(int mode, const QString& selected)
    {
        WriteIni(Root() + QStringLiteral("/multistorage.info"), QStringLiteral("INFO"), QStringLiteral("Mode"),
                 QString::number(mode));
        WriteIni(Root() + QStringLiteral("/multistorage.info"), QStringLiteral("INFO"), QStringLiteral("SelectedItem"),
                 selected);
    }
    static QString IniValue(const QString& path, const char* section, const char* key)
    {
        const TMemIniFile ini(path);
        return ini.ReadString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
    }
    void RunCompaniesCommand() { RunCommand("ACompanies"); }
    // The windows on the way into multi-company mode answered for a new empty company.
    void AnswerTheWayToANewEmptyCompany(const QString& name)
    {
        dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [](Vcl::TForm& form) {
            Click(static_cast<TSingleCompanyWnd&>(form).BSwitch);
        };
        dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [](Vcl::TForm& form) {
            auto& how = static_cast<TSingleToMultipleCompaniesWnd&>(form);
            Click(how.RBCreateEmpty);
            Click(how.BNext);
        };
        dialogs.Handlers[QStringLiteral("NewCompanyParamsWnd")] = [name](Vcl::TForm& form) {
            auto& params = static_cast<TNewCompanyParamsWnd&>(form);
            QTest::keyClicks(params.EName, name);
            Click(params.BOK);
        };
    }
};

TEST_F(CompaniesTest, SingleToMultipleWithTheCurrentDataCopiesItIntoTheFirstCompanyFolder)
{
    WriteBytes(Root() + QStringLiteral("/legacy.dat"), QByteArrayLiteral("legacy books\x01\x02"));
    Start();
    Settings()->SetCompanyFullName(QStringLiteral("Zakład Usługowy Łukasz Żak"));
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("ACompanies"))->Enabled());

    dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [](Vcl::TForm& form) {
        Click(static_cast<TSingleCompanyWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& how = static_cast<TSingleToMultipleCompaniesWnd&>(form);
        // No company exists yet: the switch alone is not offered.
        EXPECT_FALSE(how.RBSwitchOnly->isEnabled());
        EXPECT_TRUE(how.RBCreateWithImport->Checked());
        Click(how.BNext);
    };
    int nameWindows = 0;
    dialogs.Handlers[QStringLiteral("NewCompanyParamsWnd")] = [&nameWindows](Vcl::TForm& form) {
        auto& params = static_cast<TNewCompanyParamsWnd&>(form);
        ++nameWindows;
        EXPECT_TRUE(params.EName->text().isEmpty());
        // Blanks alone are no name.
        QTest::keyClicks(params.EName, QStringLiteral("   "));
        EXPECT_FALSE(params.BOK->isEnabled());
        params.EName->clear();
        QTest::keyClicks(params.EName, QStringLiteral("Firma A"));
        Click(params.BOK);
    };
    RunCompaniesCommand();

    EXPECT_EQ(nameWindows, 1);
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts[0], Text("MULTICOMPANYGUI", "StmCreateWithImportPrompt"));
    EXPECT_TRUE(dialogs.Texts[0].contains(QStringLiteral("\r\n\r\n")));
    for (const char* name : {"qm.dat", "qm.ini", "legacy.dat"}) {
        const QString file = QString::fromLatin1(name);
        EXPECT_NE(FileBytes(Root() + u'/' + file), QByteArray("<missing>")) << name;
        EXPECT_EQ(FileBytes(Company(QStringLiteral("001")) + u'/' + file), FileBytes(Root() + u'/' + file)) << name;
    }
    EXPECT_TRUE(QFileInfo(Company(QStringLiteral("001")) + QStringLiteral("/Autobackup")).isDir());
    EXPECT_EQ(IniValue(Company(QStringLiteral("001")) + QStringLiteral("/info"), "INFO", "Description"), QStringLiteral("Firma A"));
    const QString rootInfo = QString::fromUtf8(FileBytes(Root() + QStringLiteral("/multistorage.info")));
    EXPECT_TRUE(rootInfo.contains(QStringLiteral("Mode=2"))) << rootInfo.toStdString();
    EXPECT_TRUE(rootInfo.contains(QStringLiteral("SelectedItem=001"))) << rootInfo.toStdString();
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Firma A]"))) << wnd->Caption().toStdString();
    // The company's own settings are the ones now in force.
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Zakład Usługowy Łukasz Żak"));
}

TEST_F(CompaniesTest, AnsweringNoOrCancellingLeavesSingleCompanyModeAsItWas)
{
    Start();
    AnswerTheWayToANewEmptyCompany(QStringLiteral("Nowa"));
    dialogs.Answers = {Vcl::IDNO};
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTICOMPANYGUI", "StmCreateEmptyPrompt")});

    // Closing the first window ends the dialogue at once.
    dialogs.Handlers.remove(QStringLiteral("SingleCompanyWnd"));
    dialogs.Modal.clear();
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Modal, QStringList{QStringLiteral("SingleCompanyWnd")});

    EXPECT_EQ(GetMultiStorage().GetMode(), 1);
    EXPECT_EQ(GetMultiStorage().Count(), 0u);
    EXPECT_FALSE(QFileInfo::exists(Company(QStringLiteral("001"))));
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/multistorage.info")));
    EXPECT_FALSE(wnd->Caption().contains(u'['));
}

// Enter and Esc in the company windows, met on the way into multi-company mode and back:
// Enter in a name field confirms nothing (no window names a default button), and Esc cancels
// only the company editor, whose design makes "Anuluj" its Cancel button.
TEST_F(CompaniesTest, EnterConfirmsNoNameAndEscCancelsOnlyTheCompanyEditor)
{
    Start();
    QMap<QString, bool> escCloses;
    QMap<QString, bool> enterCloses;
    auto escape = [&escCloses](Vcl::TForm& form) { escCloses[form.Name()] = ClosesOnKey(form, Qt::Key_Escape); };
    // The name typed and Enter pressed in the window's name field.
    auto typeNameAndEnter = [&enterCloses](Vcl::TForm& form, Vcl::TEdit* name) {
        name->clear();
        Activate(form);
        Testing::TypeThroughWindow(&form, QStringLiteral("Firma"));
        EXPECT_EQ(name->text(), QStringLiteral("Firma")) << form.Name().toStdString();
        enterCloses[form.Name()] = ClosesOnKey(form, Qt::Key_Return);
    };
    dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [&](Vcl::TForm& form) {
        escape(form);
        if (!Closed(form))
            Click(static_cast<TSingleCompanyWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [&](Vcl::TForm& form) {
        auto& how = static_cast<TSingleToMultipleCompaniesWnd&>(form);
        escape(form);
        if (!Closed(form)) {
            Click(how.RBCreateEmpty);
            Click(how.BNext);
        }
    };
    dialogs.Handlers[QStringLiteral("NewCompanyParamsWnd")] = [&](Vcl::TForm& form) {
        auto& params = static_cast<TNewCompanyParamsWnd&>(form);
        typeNameAndEnter(form, params.EName);
        escape(form);
        if (!Closed(form))
            Click(params.BOK);
    };
    RunCompaniesCommand();
    ASSERT_EQ(GetMultiStorage().GetMode(), 2);
    ASSERT_EQ(GetMultiStorage().GetSelected()->GetDescription(), QStringLiteral("Firma"));

    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [&](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        escape(form);
        if (Closed(form))
            return;
        Click(companies.BEdit);
        Click(companies.BNew);
        Click(companies.BSwitch);
    };
    dialogs.Handlers[QStringLiteral("EditCompanyWnd")] = [&](Vcl::TForm& form) {
        auto& edit = static_cast<TEditCompanyWnd&>(form);
        typeNameAndEnter(form, edit.EName);
        Testing::TypeThroughWindow(&form, QStringLiteral(" B"));
        escape(form);
        if (!Closed(form))
            Click(edit.BCancel);
    };
    dialogs.Handlers[QStringLiteral("NewCompanyWnd")] = [&](Vcl::TForm& form) {
        escape(form);
        if (!Closed(form))
            Click(static_cast<TNewCompanyWnd&>(form).BCancel);
    };
    dialogs.Handlers[QStringLiteral("MultipleToSingleCompanyWnd")] = [&](Vcl::TForm& form) {
        escape(form);
        if (!Closed(form))
            Click(static_cast<TMultipleToSingleCompanyWnd&>(form).BCancel);
    };
    dialogs.Texts.clear();
    RunCompaniesCommand();

    const QMap<QString, bool> expectedEsc = {
        {QStringLiteral("SingleCompanyWnd"), false},
        {QStringLiteral("SingleToMultipleCompaniesWnd"), false},
        {QStringLiteral("NewCompanyParamsWnd"), false},
        {QStringLiteral("MultipleCompaniesWnd"), false},
        {QStringLiteral("EditCompanyWnd"), true},
        {QStringLiteral("NewCompanyWnd"), false},
        {QStringLiteral("MultipleToSingleCompanyWnd"), false},
    };
    EXPECT_EQ(escCloses, expectedEsc);
    const QMap<QString, bool> expectedEnter = {
        {QStringLiteral("NewCompanyParamsWnd"), false},
        {QStringLiteral("EditCompanyWnd"), false},
    };
    EXPECT_EQ(enterCloses, expectedEnter);
    // The edit cancelled by Esc changed nothing; every other window was left as it came.
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_EQ(GetMultiStorage().GetMode(), 2);
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetDescription(), QStringLiteral("Firma"));
    EXPECT_EQ(GetMultiStorage().Count(), 1u);
}

// Back in single-company mode with companies left in the store: switching without a new
// company opens the one selected there, or the first of the list when none is.
TEST_F(CompaniesTest, SwitchingWithoutANewCompanyOpensTheSelectedOneOrElseTheFirst)
{
    struct Case {
        const char* rootInfoSelected; // nullptr: no root file, so no company is selected
        const char* opened;
        const char* caption;
    };
    const Case cases[] = {
        {nullptr, "001", " [Firma A]"},
        {"002", "002", " [Firma B]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        if (&c != cases) {
            // Each case starts the program afresh on its own data root.
            TearDown();
            wnd = nullptr;
            SetUp();
            dialogs.Texts.clear();
        }
        MakeCompany(QStringLiteral("001"), QStringLiteral("Firma A"), QStringLiteral("Alfa"));
        MakeCompany(QStringLiteral("002"), QStringLiteral("Firma B"), QStringLiteral("Beta"));
        if (c.rootInfoSelected)
            WriteRootInfo(1, QString::fromLatin1(c.rootInfoSelected));
        Start();
        ASSERT_EQ(GetMultiStorage().GetMode(), 1);
        dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [](Vcl::TForm& form) {
            Click(static_cast<TSingleCompanyWnd&>(form).BSwitch);
        };
        dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [](Vcl::TForm& form) {
            auto& how = static_cast<TSingleToMultipleCompaniesWnd&>(form);
            EXPECT_TRUE(how.RBSwitchOnly->isEnabled());
            Click(how.RBSwitchOnly);
            Click(how.BNext);
        };
        RunCompaniesCommand();
        EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTICOMPANYGUI", "StmSwitchOnlyPrompt")});
        EXPECT_EQ(GetMultiStorage().GetMode(), 2);
        ASSERT_TRUE(GetMultiStorage().GetSelected());
        EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QString::fromLatin1(c.opened));
        EXPECT_TRUE(wnd->Caption().endsWith(QString::fromUtf8(c.caption))) << wnd->Caption().toStdString();
    }
}

// A load that fails after the switch into multi-company mode puts only the mode back: the
// new company stays listed and selected, nothing is written to the root file, and the next
// switch without a new company opens that company.
TEST_F(CompaniesTest, AFailedLoadAfterTheSwitchPutsBackTheModeAndKeepsTheNewCompanySelected)
{
    MakeCompany(QStringLiteral("001"), QStringLiteral("Firma A"), QStringLiteral("Alfa"));
    WriteRootInfo(1, QStringLiteral("001"));
    const QByteArray rootInfo = FileBytes(Root() + QStringLiteral("/multistorage.info"));
    Start();
    ASSERT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("001"));
    TMultiCompanyGUI* gui = GetMultiCompanyGUI();
    const TMultiCompanyGUI::TLoadEvent load = gui->OnLoadAfterModeSwitch;
    gui->OnLoadAfterModeSwitch = [](TMultiCompanyGUI*, bool& failed) {
        EXPECT_EQ(GetMultiStorage().GetMode(), 2);
        failed = true;
    };
    QStringList failures;
    gui->OnModeSwitchFailed = [&failures](TMultiCompanyGUI*) {
        failures << QStringLiteral("mode %1").arg(GetMultiStorage().GetMode());
    };
    QString how = QStringLiteral("empty");
    dialogs.Handlers[QStringLiteral("SingleCompanyWnd")] = [](Vcl::TForm& form) {
        Click(static_cast<TSingleCompanyWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("SingleToMultipleCompaniesWnd")] = [&how](Vcl::TForm& form) {
        auto& wnd = static_cast<TSingleToMultipleCompaniesWnd&>(form);
        Click(how == QStringLiteral("empty") ? wnd.RBCreateEmpty : wnd.RBSwitchOnly);
        Click(wnd.BNext);
    };
    dialogs.Handlers[QStringLiteral("NewCompanyParamsWnd")] = [](Vcl::TForm& form) {
        auto& params = static_cast<TNewCompanyParamsWnd&>(form);
        QTest::keyClicks(params.EName, QStringLiteral("Nowa"));
        Click(params.BOK);
    };
    RunCompaniesCommand();

    EXPECT_EQ(failures, QStringList{QStringLiteral("mode 1")});
    EXPECT_EQ(GetMultiStorage().GetMode(), 1);
    EXPECT_EQ(GetMultiStorage().Count(), 2u);
    ASSERT_TRUE(GetMultiStorage().GetSelected());
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("002"));
    EXPECT_EQ(IniValue(Company(QStringLiteral("002")) + QStringLiteral("/info"), "INFO", "Description"),
              QStringLiteral("Nowa"));
    EXPECT_EQ(FileBytes(Root() + QStringLiteral("/multistorage.info")), rootInfo);

    gui->OnLoadAfterModeSwitch = load;
    how = QStringLiteral("switch only");
    dialogs.Texts.clear();
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTICOMPANYGUI", "StmSwitchOnlyPrompt")});
    EXPECT_EQ(GetMultiStorage().GetMode(), 2);
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("002"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Nowa]"))) << wnd->Caption().toStdString();
}

class MultipleCompaniesTest : public CompaniesTest {
protected:
    void SetUp() override
    {
        CompaniesTest::SetUp();
        MakeCompany(QStringLiteral("001"), QStringLiteral("Firma A"), QStringLiteral("Alfa"));
        MakeCompany(QStringLiteral("002"), QStringLiteral("Żółta Łąka sp. z o.o."), QStringLiteral("Beta"));
        WriteRootInfo(2, QStringLiteral("001"));
        Start();
    }
    TMultipleCompaniesWnd* Companies() { return MultipleCompaniesWnd(); }

    // In the advanced view, with the templates and the customers lists open and the customers
    // list refusing to close, opens the other company, whose settings keep the view given.
    void SwitchWithTheCustomersListRefusing(int otherCompanysView)
    {
        WriteIni(Company(QStringLiteral("002")) + QStringLiteral("/qm.ini"), QStringLiteral("GENERAL"),
                 QStringLiteral("View"), QString::number(otherCompanysView));
        UseLedgerWindows();
        UseEntryWindows();
        wnd->UpdateCommands();
        RunCommand("AAdvancedView");
        ASSERT_EQ(GetXDI()->Mode(), 1);
        RunCommand("ABookItemTemplates");
        RunCommand("ACustomers");
        ASSERT_EQ(GetXDI()->FormCount(), 2u);
        Templates = GetXDI()->Forms(0)->Form->XDIForm();
        Customers = GetXDI()->Forms(1)->Form->XDIForm();
        Customers->OnCloseQuery = [](Vcl::TComponent*, bool& canClose) { canClose = false; };
        dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
            auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
            ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
            Click(companies.BOpen);
        };
        RunCompaniesCommand();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(Templates.isNull()); // the templates list closed
        EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("002"));
        EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Beta"));
        EXPECT_TRUE(QFileInfo::exists(Company(QStringLiteral("001")) + QStringLiteral("/qm.dat")));
        // The company left keeps the advanced view it was left in.
        EXPECT_EQ(IniValue(Company(QStringLiteral("001")) + QStringLiteral("/qm.ini"), "GENERAL", "View"),
                  QStringLiteral("1"));
    }

    QPointer<TBaseForm> Templates;
    QPointer<TBaseForm> Customers;
};

TEST_F(MultipleCompaniesTest, TheCompaniesWindowListsTheCompaniesSortedWithTheOpenOneChosen)
{
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Alfa"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Firma A]")));
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        EXPECT_EQ(companies.windowTitle(), QStringLiteral("Firmy"));
        Vcl::TComboBox* box = companies.CompaniesFrame->CBCompanies;
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), QStringLiteral("Firma A"));
        EXPECT_EQ(box->itemText(1), QStringLiteral("Żółta Łąka sp. z o.o."));
        EXPECT_EQ(box->currentText(), QStringLiteral("Firma A"));
        EXPECT_TRUE(companies.BOpen->isEnabled());
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Screenshot(&companies, "multiplecompanieswnd.png");
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Firma A"));
        // Opening the open company is refused.
        Click(companies.BOpen);
        EXPECT_TRUE(companies.isVisible());
    };
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTIPLECOMPANIESWND", "ErrorOpeningActiveCompany")});
}

TEST_F(MultipleCompaniesTest, OpeningAnotherCompanyLoadsItsDataAndSettings)
{
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Click(companies.BOpen);
    };
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTIPLECOMPANIESWND", "OpenCompanyPrompt")});
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("002"));
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Beta"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Żółta Łąka sp. z o.o.]")));
    EXPECT_TRUE(QString::fromUtf8(FileBytes(Root() + QStringLiteral("/multistorage.info")))
                    .contains(QStringLiteral("SelectedItem=002")));
    // The company left was saved before the other one was read.
    EXPECT_TRUE(QFileInfo::exists(Company(QStringLiteral("001")) + QStringLiteral("/qm.dat")));
}

// Before the switch the advanced view's list windows are closed; what that closing answers does
// not hold the switch back, also when a list window stayed open. What becomes of a window that
// stayed open is the opened company's view: the company is loaded with its own settings, and a
// view other than the running one discards every list window, that one too, unasked. Here the
// opened company keeps the advanced view, so the window stays.
TEST_F(MultipleCompaniesTest, TheSwitchGoesOnWhateverClosingTheListWindowsAnswered)
{
    SwitchWithTheCustomersListRefusing(1);
    EXPECT_EQ(GetXDI()->Mode(), 1);
    ASSERT_FALSE(Customers.isNull());
    EXPECT_TRUE(Customers->isVisible());
    // Drawn again after the store its rows came from was replaced.
    EXPECT_FALSE(Customers->grab().isNull());
    EXPECT_EQ(GetXDI()->FormCount(), 1u);
    Customers->OnCloseQuery = nullptr;
    EXPECT_TRUE(GetXDI()->CloseAll());
    GetXDI()->SetMode(0);
}

TEST_F(MultipleCompaniesTest, AListWindowThatStayedOpenIsDiscardedWhenTheOpenedCompanyKeepsTheSimpleView)
{
    SwitchWithTheCustomersListRefusing(0);
    EXPECT_EQ(GetXDI()->Mode(), 0);
    EXPECT_TRUE(Customers.isNull());
    EXPECT_EQ(GetXDI()->FormCount(), 0u);
}

// A company whose data file is damaged is opened as the program starts on it: the file is
// reported and rescued beside itself, and the company goes on with an empty store.
TEST_F(MultipleCompaniesTest, ACompanyWithADamagedDataFileIsOpenedWithTheFileRescuedAndAnEmptyStore)
{
    const QByteArray damaged = QByteArrayLiteral("not a data file");
    WriteBytes(Company(QStringLiteral("002")) + QStringLiteral("/qm.dat"), damaged);
    // The open company's books, which go to its own data file before the switch.
    Dbstorage::GetDBStorage()->FindContainer(16)->Insert(new Qmdataspace::TCustomer(nullptr, 0, true));
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Click(companies.BOpen);
    };
    RunCompaniesCommand();
    ASSERT_EQ(dialogs.Texts.size(), 2) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_EQ(dialogs.Texts[0], Text("MULTIPLECOMPANIESWND", "OpenCompanyPrompt"));
    EXPECT_TRUE(dialogs.Texts[1].startsWith(QStringLiteral("Plik danych ") + Company(QStringLiteral("002"))))
        << dialogs.Texts[1].toStdString();
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("002"));
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Beta"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Żółta Łąka sp. z o.o.]")));
    EXPECT_TRUE(QString::fromUtf8(FileBytes(Root() + QStringLiteral("/multistorage.info")))
                    .contains(QStringLiteral("SelectedItem=002")));
    EXPECT_EQ(FileBytes(Company(QStringLiteral("002")) + QStringLiteral("/qm.dat_bck")), damaged);
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u);
    // The former company's books are in its own data file, untouched by the switch.
    Dbstorage::TDBStorage former;
    former.SetDataSign(Dbstorage::GetDBStorage()->GetDataSign());
    former.SetArchiveSign(Dbstorage::GetDBStorage()->GetArchiveSign());
    former.LoadArchiveFile(Company(QStringLiteral("001")) + QStringLiteral("/qm.dat"));
    EXPECT_EQ(former.ObjectCount(16), 1u);
}

TEST_F(MultipleCompaniesTest, AConnectedOnlineBackupIsDisconnectedOnlyWithTheUsersConsent)
{
    Network::GetOnlineBackupClient()->FSessionId = QByteArrayLiteral("session");
    const QByteArray rootInfo = FileBytes(Root() + QStringLiteral("/multistorage.info"));
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Click(companies.BOpen);
    };
    dialogs.Answers = {Vcl::IDYES, Vcl::IDNO};
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList({Text("MULTIPLECOMPANIESWND", "OpenCompanyPrompt"),
                                          Text("MULTICOMPANYGUI", "CompanySwitchBackupDisconnectPrompt")}));
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("001"));
    EXPECT_FALSE(QFileInfo::exists(Company(QStringLiteral("001")) + QStringLiteral("/qm.dat")));
    EXPECT_EQ(FileBytes(Root() + QStringLiteral("/multistorage.info")), rootInfo);
    EXPECT_TRUE(Network::GetOnlineBackupClient()->FSessionId == QByteArrayLiteral("session"));
}

TEST_F(MultipleCompaniesTest, NewEditAndDeleteKeepNamesApartAndNeverTouchTheOpenCompany)
{
    int newWindows = 0;
    dialogs.Handlers[QStringLiteral("NewCompanyWnd")] = [&newWindows](Vcl::TForm& form) {
        auto& wnd = static_cast<TNewCompanyWnd&>(form);
        ++newWindows;
        if (newWindows == 1) {
            EXPECT_TRUE(wnd.EName->text().isEmpty());
            QTest::keyClicks(wnd.EName, QStringLiteral("FIRMA a"));
            // From a folder, but none typed yet: "Utwórz" waits for it.
            Click(wnd.RBImportFromDirectory);
            EXPECT_TRUE(wnd.EImportDirectory->isEnabled());
            EXPECT_FALSE(wnd.BOK->isEnabled());
            // Typing the folder checks nothing, nor does a click on the choice already made;
            // the next change of choice (or of the name) does.
            QTest::keyClicks(wnd.EImportDirectory, QStringLiteral("/tmp"));
            EXPECT_FALSE(wnd.BOK->isEnabled());
            Click(wnd.RBImportFromDirectory);
            EXPECT_FALSE(wnd.BOK->isEnabled());
            Click(wnd.RBImportFromSingle);
            Click(wnd.RBImportFromDirectory);
            EXPECT_TRUE(wnd.BOK->isEnabled());
            Click(wnd.RBCreateEmpty);
            EXPECT_FALSE(wnd.EImportDirectory->isEnabled());
            Click(wnd.BOK);
        } else if (newWindows == 2) {
            // Shown again with the name kept.
            EXPECT_EQ(wnd.EName->text(), QStringLiteral("FIRMA a"));
            wnd.EName->clear();
            QTest::keyClicks(wnd.EName, QStringLiteral("Firma C"));
            Click(wnd.BOK);
        }
    };
    dialogs.Handlers[QStringLiteral("EditCompanyWnd")] = [](Vcl::TForm& form) {
        auto& edit = static_cast<TCompanyNameWnd&>(form);
        EXPECT_EQ(edit.EName->text(), QStringLiteral("Żółta Łąka sp. z o.o."));
        edit.EName->clear();
        // A name another company has is accepted on editing.
        QTest::keyClicks(edit.EName, QStringLiteral("Firma A"));
        Click(edit.BOK);
    };
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        Click(companies.BNew);
        // The open company is never deleted.
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Firma A"));
        Click(companies.BDelete);
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Click(companies.BEdit);
        // Closed with its close box: the caller still learns of the changes.
        companies.close();
    };
    dialogs.Answers = {Vcl::IDOK, Vcl::IDOK, Vcl::IDOK};
    RunCompaniesCommand();

    EXPECT_EQ(newWindows, 2);
    EXPECT_EQ(dialogs.Texts, QStringList({Text("MULTIPLECOMPANIESWND", "ErrorCompanyAlreadyExists"),
                                          Text("MULTIPLECOMPANIESWND", "CompanySuccessfullyCreated"),
                                          Text("MULTIPLECOMPANIESWND", "ErrorDeletingActiveCompany")}));
    EXPECT_EQ(IniValue(Company(QStringLiteral("003")) + QStringLiteral("/info"), "INFO", "Description"), QStringLiteral("Firma C"));
    EXPECT_FALSE(QFileInfo::exists(Company(QStringLiteral("003")) + QStringLiteral("/qm.dat")));
    EXPECT_EQ(IniValue(Company(QStringLiteral("002")) + QStringLiteral("/info"), "INFO", "Description"), QStringLiteral("Firma A"));
    EXPECT_TRUE(QFileInfo::exists(Company(QStringLiteral("001")) + QStringLiteral("/info")));
    EXPECT_EQ(GetMultiStorage().Count(), 3u);
    // Nothing was opened: the open company and its caption stay.
    EXPECT_EQ(GetMultiStorage().GetSelected()->GetFolder(), QStringLiteral("001"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Firma A]")));

    // Deleting another company takes it off the list; its folder stays, so the next new
    // company does not take its number.
    dialogs.Texts.clear();
    dialogs.Handlers[QStringLiteral("NewCompanyWnd")] = [](Vcl::TForm& form) {
        auto& wnd = static_cast<TNewCompanyWnd&>(form);
        EXPECT_TRUE(wnd.EName->text().isEmpty());
        QTest::keyClicks(wnd.EName, QStringLiteral("Firma C"));
        Click(wnd.BOK);
    };
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        auto& companies = static_cast<TMultipleCompaniesWnd&>(form);
        ChooseCompany(companies.CompaniesFrame, QStringLiteral("Firma C"));
        Click(companies.BDelete);
        EXPECT_EQ(companies.CompaniesFrame->CBCompanies->count(), 2);
        Click(companies.BNew);
        companies.close();
    };
    dialogs.Answers = {Vcl::IDYES, Vcl::IDOK};
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList({Text("MULTIPLECOMPANIESWND", "DeleteCompanyPrompt"),
                                          Text("MULTIPLECOMPANIESWND", "CompanySuccessfullyCreated")}));
    EXPECT_FALSE(QFileInfo::exists(Company(QStringLiteral("003")) + QStringLiteral("/info")));
    EXPECT_TRUE(QFileInfo(Company(QStringLiteral("003"))).isDir());
    EXPECT_EQ(IniValue(Company(QStringLiteral("004")) + QStringLiteral("/info"), "INFO", "Description"), QStringLiteral("Firma C"));
}

// Every window that asks for a company's name takes it trimmed: blanks alone never confirm.
TEST_F(MultipleCompaniesTest, ANameOfBlanksAloneIsConfirmedInNoNameWindow)
{
    struct Case {
        const char* window;
        Vcl::TForm* form;
        Vcl::TEdit* name;
        Vcl::TButton* ok;
    };
    TNewCompanyWnd* created = NewCompanyWnd();
    const Case cases[] = {
        {"NewCompanyParamsWnd", NewCompanyParamsWnd(), NewCompanyParamsWnd()->EName, NewCompanyParamsWnd()->BOK},
        {"EditCompanyWnd", EditCompanyWnd(), EditCompanyWnd()->EName, EditCompanyWnd()->BOK},
        {"NewCompanyWnd", created, created->EName, created->BOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.name->clear();
        c.form->show();
        QTest::keyClicks(c.name, QStringLiteral("   "));
        EXPECT_FALSE(c.ok->isEnabled());
        QTest::keyClicks(c.name, QStringLiteral("x "));
        EXPECT_TRUE(c.ok->isEnabled());
        c.name->clear();
        EXPECT_FALSE(c.ok->isEnabled());
        c.form->hide();
    }
}

// The chosen company's data files replace the single folder's of the same names; none of
// these is kept under another name.
TEST_F(MultipleCompaniesTest, BackToSingleModeWithACompanysDataOverwritesTheSingleFolderFiles)
{
    WriteIni(Root() + QStringLiteral("/qm.ini"), QStringLiteral("COMPANY"), QStringLiteral("FullName"),
             QStringLiteral("Dawna"));
    const QStringList rootFiles = QDir(Root()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    dialogs.Handlers[QStringLiteral("MultipleCompaniesWnd")] = [](Vcl::TForm& form) {
        Click(static_cast<TMultipleCompaniesWnd&>(form).BSwitch);
    };
    dialogs.Handlers[QStringLiteral("MultipleToSingleCompanyWnd")] = [](Vcl::TForm& form) {
        auto& how = static_cast<TMultipleToSingleCompanyWnd&>(form);
        EXPECT_TRUE(how.RBImport->Checked());
        EXPECT_EQ(how.CompaniesFrame->CBCompanies->currentText(), QStringLiteral("Firma A"));
        ChooseCompany(how.CompaniesFrame, QStringLiteral("Żółta Łąka sp. z o.o."));
        Click(how.BOK);
    };
    RunCompaniesCommand();
    EXPECT_EQ(dialogs.Texts, QStringList{Text("MULTICOMPANYGUI", "MtsImportFromSelectedPrompt")});
    EXPECT_EQ(GetMultiStorage().GetMode(), 1);
    EXPECT_EQ(FileBytes(Root() + QStringLiteral("/qm.ini")), FileBytes(Company(QStringLiteral("002")) + QStringLiteral("/qm.ini")));
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Beta"));
    // No file beside them: the former settings are kept under no other name.
    EXPECT_EQ(QDir(Root()).entryList(QDir::Files | QDir::Hidden, QDir::Name), rootFiles);
    EXPECT_TRUE(QString::fromUtf8(FileBytes(Root() + QStringLiteral("/multistorage.info")))
                    .contains(QStringLiteral("Mode=1")));
    EXPECT_FALSE(wnd->Caption().contains(u'['));
}

} // namespace
