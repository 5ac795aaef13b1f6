// The JPK_VAT road as the user walks it: the dialog, the report of rejected values, the
// confirmation and the save chooser, with every step back to the dialog.
#include "jpkwindowstest.h"

#include "foundation/mysettings.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkvatgui.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "ledger/windows/booksframe.h"
#include "platform/os/exception.h"
#include "platform/os/filestream.h"
#include "platform/testing/ordinaryuser.h"
#include "platform/testing/mappedframe.h"
#include "platform/testing/updownplace.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/taxationperiodframe.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <deque>
#include <functional>

#include <unistd.h>

using namespace Jpkwndtest;

namespace {

const QString kJpkVatMarchName = QStringLiteral("JPK_VAT_03_2019.xml");

class JpkVatGuiTest : public JpkWindowsFixture {
protected:
    void SetUp() override
    {
        JpkWindowsFixture::SetUp();
        SetSettingsTaxpayer(QStringLiteral("5261040828"));
        Book2019 = StoreJpkBook(2019, true, "Piekarnia Łęcka Sp. z o.o.", [](Qmdataspace::TBook& book) {
            AddVatEntry(book, 3, 5, 1, {{23, 100000, 23000}, {8, 5000, 400}});
            AddVatEntry(book, 3, 20, 1024, {{23, 20000, 4600}});
            AddVatEntry(book, 4, 2, 1, {{23, 70000, 16100}});
        });
        StoreJpkBook(2018);
        StoreJpkBook(2019, false, "Bez VAT");
    }

    // The month of the year as the user picks it: the month from the list, the year with the
    // arrows (which tick the books of the year).
    static void ChooseMonth(TNewJpkVatWnd& dialog, int month, int year)
    {
        TTaxationPeriodFrame* period = dialog.TaxationPeriodFrame;
        if (period->IsQuarterly())
            QTest::mouseClick(period->RBMonth, Qt::LeftButton, {}, QPoint(4, period->RBMonth->height() / 2));
        period->CBMonth->setCurrentIndex(month - 1);
        while (period->GetYear() > year)
            period->UDYearM->DownButton()->click();
        while (period->GetYear() < year)
            period->UDYearM->UpButton()->click();
    }
    static TNewJpkVatWnd& Dialog(Vcl::TForm& form) { return static_cast<TNewJpkVatWnd&>(form); }
    // The user builds the file of March 2019 and confirms it, clicking as anyone would.
    void ScriptCreateAndConfirm()
    {
        script.Then(QStringLiteral("NewJpkVatWnd"), [](Vcl::TForm& form) {
            ChooseMonth(Dialog(form), 3, 2019);
            Testing::ClickThroughWindow(Dialog(form).BCreate);
        });
        script.Then(QStringLiteral("JpkXmlConfirmWnd"), [](Vcl::TForm& form) {
            Testing::ClickThroughWindow(static_cast<TJpkXmlConfirmWnd&>(form).BConfirm);
        });
    }

    uint32_t Book2019 = 0;
};

TEST_F(JpkVatGuiTest, MarchRunSavesTheFileTheConfirmationHeldAndValidAgainstTheSchema)
{
    QString tempName;
    QByteArray confirmed;
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        TNewJpkVatWnd& dialog = Dialog(form);
        ChooseMonth(dialog, 3, 2019);
        // The book that settles no VAT is not listed; the book of 2019 alone is ticked.
        EXPECT_EQ(dialog.BooksFrame->ListView->Items()->Count(), 2);
        EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
        EXPECT_EQ(dialog.BooksFrame->GetCheckedObject(0)->GetId(), Book2019);
        EXPECT_TRUE(dialog.BCreate->isEnabled());
        Screenshot(dialog, "newjpkvatwnd.png");
        dialog.PageControl->setCurrentWidget(dialog.TSCompany);
        Screenshot(dialog, "newjpkvatwnd_company.png");
        dialog.BCreate->click();
    });
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        auto& confirm = static_cast<TJpkXmlConfirmWnd&>(form);
        tempName = confirm.TempFileName();
        ASSERT_TRUE(QFile::exists(tempName));
        EXPECT_EQ(JpkFileMode(tempName), 0600);
        confirmed = FileBytes(tempName);
        // The window's file holds the very bytes it was given; the view shows them as a tree.
        Vcl::TXmlView* view = confirm.Browser;
        EXPECT_EQ(view->Bytes(), confirmed);
        ASSERT_TRUE(view->IsTree());
        EXPECT_TRUE(confirm.ShownText().contains(QStringLiteral(">Hurtownia \"Żółw\" & Syn</")));
        Screenshot(confirm, "jpkxmlconfirmwnd.png");
        // Folding the header in the view changes nothing of what is saved.
        qsizetype header = 0;
        while (header < view->LineCount() && view->LineText(header) != QStringLiteral("<Naglowek>"))
            ++header;
        ASSERT_LT(header, view->LineCount());
        Testing::ClickThroughWindowAt(view->viewport(), view->MarkRect(header).center());
        EXPECT_TRUE(view->IsFolded(header));
        Testing::ClickThroughWindow(confirm.BConfirm);
    });
    const QString target = FolderPath + QLatin1Char('/') + kJpkVatMarchName;
    script.SaveAnswers << target;

    TJpkVatGui gui;
    EXPECT_TRUE(gui.Execute(nullptr));

    // No value was rejected: no report.
    EXPECT_EQ(script.Modal, QStringList({QStringLiteral("NewJpkVatWnd"), QStringLiteral("JpkXmlConfirmWnd")}));
    EXPECT_TRUE(gui.GetErrors()->isEmpty());
    ASSERT_EQ(script.SaveChoices.size(), 1);
    EXPECT_EQ(script.SaveChoices[0].FileName, kJpkVatMarchName);
    EXPECT_EQ(script.SaveChoices[0].DefaultExt, QStringLiteral("xml"));
    EXPECT_EQ(script.SaveChoices[0].Filter, QStringLiteral("Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"));
    const QByteArray saved = FileBytes(target);
    EXPECT_FALSE(confirmed.isEmpty());
    EXPECT_EQ(saved, confirmed);
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
    EXPECT_TRUE(saved.contains("<DataOd>2019-03-01</DataOd>\r\n"));
    EXPECT_TRUE(saved.contains("<NIP>5261040828</NIP>"));
    // The sale of April is outside the period.
    EXPECT_FALSE(saved.contains("2019-04-02"));
    EXPECT_EQ(SchemaErrors(target, "Schemat_JPK_VAT(3)_v1-1.xsd"), QString());
    // The temporary file of the confirmation is gone, and the folder holds the file alone.
    EXPECT_FALSE(QFile::exists(tempName));
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::Files | QDir::Hidden), QStringList({kJpkVatMarchName}));
}

TEST_F(JpkVatGuiTest, RejectedNipIsReportedOnceAndEveryCancelReturnsToTheDialogWithTheEntriesKept)
{
    SetSettingsTaxpayer(QStringLiteral("0123456789"));
    const QString expectedLine =
        QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość (\"0123456789\") pola \"NIP\" struktury JPK.");
    const QString reportFile = FolderPath + QStringLiteral("/raport.txt");
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        TNewJpkVatWnd& dialog = Dialog(form);
        ChooseMonth(dialog, 3, 2019);
        QTest::mouseClick(dialog.RBCorrection, Qt::LeftButton, {}, QPoint(4, dialog.RBCorrection->height() / 2));
        EXPECT_TRUE(dialog.CBCorrectionNo->isEnabled());
        dialog.CBCorrectionNo->setCurrentIndex(1);
        dialog.BCreate->click();
    });
    script.Then(QStringLiteral("JpkExecutionReportWnd"), [&](Vcl::TForm& form) {
        auto& report = static_cast<TJpkExecutionReportWnd&>(form);
        EXPECT_EQ(report.ShownLines(), QStringList({expectedLine}));
        EXPECT_EQ(report.Caption(), QStringLiteral("Raport błędów napotkanych podczas generowania JPK"));
        EXPECT_EQ(report.BOK->text(), QStringLiteral("Kontynuuj mimo wszystko >>"));
        EXPECT_EQ(report.BSaveReport->text(), QStringLiteral("Zapisz raport..."));
        EXPECT_EQ(report.BCancel->text(), QStringLiteral("Anuluj"));
        Screenshot(report, "jpkexecutionreportwnd.png");
        // The report saved as shown; the window stays open.
        script.SaveAnswers << reportFile;
        report.BSaveReport->click();
        EXPECT_EQ(script.SaveChoices.back().DefaultExt, QStringLiteral("txt"));
        EXPECT_EQ(FileBytes(reportFile), expectedLine.toUtf8() + "\r\n");
        EXPECT_EQ(report.ModalResult(), Vcl::mrNone);
        report.BCancel->click();
    });
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        TNewJpkVatWnd& dialog = Dialog(form);
        // Period, books, purpose and taxpayer as the user left them.
        EXPECT_EQ(dialog.GetPeriodNo(), 3);
        EXPECT_EQ(dialog.GetYear(), 2019);
        EXPECT_FALSE(dialog.IsQuarterly());
        EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
        EXPECT_TRUE(dialog.IsCorrection());
        EXPECT_EQ(dialog.GetCorrectionNo(), 2);
        EXPECT_EQ(dialog.EVatid->text(), QStringLiteral("0123456789"));
        dialog.BCreate->click();
    });
    script.Then(QStringLiteral("JpkExecutionReportWnd"), [&](Vcl::TForm& form) {
        auto& report = static_cast<TJpkExecutionReportWnd&>(form);
        // The second pass rebuilt from scratch: one line again, not two.
        EXPECT_EQ(report.ShownLines(), QStringList({expectedLine}));
        report.BOK->click();
    });
    QString tempName;
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        auto& confirm = static_cast<TJpkXmlConfirmWnd&>(form);
        tempName = confirm.TempFileName();
        EXPECT_TRUE(confirm.ShownText().contains(QStringLiteral("<CelZlozenia>2</CelZlozenia>")));
        confirm.BCancel->click();
    });
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) { Dialog(form).BCancel->click(); });

    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_FALSE(tempName.isEmpty());
    EXPECT_FALSE(QFile::exists(tempName));
    EXPECT_TRUE(script.SaveChoices.size() == 1);
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("raport.txt")}));
}

// A correction number typed beyond what the schema allows (0 to 999) is reported as any rejected
// value is, and the user goes back to the dialog without a file.
TEST_F(JpkVatGuiTest, ATypedCorrectionNumberOutsideItsBoundsIsReportedAndNoFileIsWritten)
{
    const char* const typed[] = {"1000", "-1"};
    for (const char* number : typed) {
        script.Then(QStringLiteral("NewJpkVatWnd"), [number](Vcl::TForm& form) {
            TNewJpkVatWnd& dialog = Dialog(form);
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            ChooseMonth(dialog, 3, 2019);
            Testing::ClickThroughWindowAt(dialog.RBCorrection, QPoint(4, dialog.RBCorrection->height() / 2));
            Testing::ClickThroughWindow(dialog.CBCorrectionNo->lineEdit());
            Testing::KeyThroughWindow(&dialog, Qt::Key_A, Qt::ControlModifier);
            Testing::TypeThroughWindow(&dialog, QString::fromLatin1(number));
            EXPECT_EQ(dialog.CBCorrectionNo->currentText(), QString::fromLatin1(number));
            Testing::ClickThroughWindow(dialog.BCreate);
        });
        script.Then(QStringLiteral("JpkExecutionReportWnd"), [number](Vcl::TForm& form) {
            auto& report = static_cast<TJpkExecutionReportWnd&>(form);
            EXPECT_EQ(report.ShownLines(),
                      QStringList({QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość (\"%1\") pola "
                                                  "\"CelZlozenia\" struktury JPK.")
                                       .arg(QString::fromLatin1(number))}));
            Testing::ClickThroughWindow(report.BCancel);
        });
    }
    script.Then(QStringLiteral("NewJpkVatWnd"),
                [](Vcl::TForm& form) { Testing::ClickThroughWindow(Dialog(form).BCancel); });

    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_TRUE(script.Steps.empty());
    EXPECT_TRUE(script.SaveChoices.isEmpty());
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Under a window manager that frames a window only as it maps it (as on X11), the dialog stands
// with its whole window in the middle of the desktop the first time, and in the same place
// when the user comes back to it with the confirmation's "Anuluj".
TEST_F(JpkVatGuiTest, TheDialogStandsInTheMiddleOfTheDesktopFrameIncludedAtEachShowing)
{
    const Testing::TMappedFrames windowManager;
    QList<QRect> shown;
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        shown << Testing::TMappedFrames::FrameOf(form);
        ChooseMonth(Dialog(form), 3, 2019);
        Testing::ClickThroughWindow(Dialog(form).BCreate);
    });
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [](Vcl::TForm& form) {
        Testing::ClickThroughWindow(static_cast<TJpkXmlConfirmWnd&>(form).BCancel);
    });
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        shown << Testing::TMappedFrames::FrameOf(form);
        Testing::ClickThroughWindow(Dialog(form).BCancel);
    });
    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(nullptr));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].topLeft(), Testing::DesktopCentreFor(shown[0].size()));
    EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(JpkVatGuiTest, AConfirmationFileThatCannotBeWrittenEndsTheRunWithTheWritesOwnError)
{
    // No confirmation file can be made in the temporary folder: a file stands in its place, or
    // the folder is missing. The run ends before the confirmation is shown, with the error of
    // the writing as it stands, for the application to show; nothing is saved, and nothing is
    // written into the working directory instead.
    const QString notAFolder = FolderPath + QStringLiteral("/tmp");
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTemporaryDir work;
    const QString previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&savedTemp, &previousDir] {
        qputenv("TMPDIR", savedTemp);
        QDir::setCurrent(previousDir);
    });
    QFile unnamed{QString()};
    ASSERT_FALSE(unnamed.open(QIODevice::WriteOnly));
    for (const QString& temp : {notAFolder, FolderPath + QStringLiteral("/missing")}) {
        SCOPED_TRACE(temp.toStdString());
        qputenv("TMPDIR", QFile::encodeName(temp));
        script.Modal.clear();
        script.Then(QStringLiteral("NewJpkVatWnd"), [](Vcl::TForm& form) {
            ChooseMonth(Dialog(form), 3, 2019);
            Testing::ClickThroughWindow(Dialog(form).BCreate);
        });
        TJpkVatGui gui;
        QString shown;
        try {
            gui.Execute(nullptr);
        } catch (const Exception& error) {
            shown = error.Message();
        }
        EXPECT_EQ(shown, unnamed.errorString());
        EXPECT_EQ(script.Modal, QStringList({QStringLiteral("NewJpkVatWnd")}));
        EXPECT_TRUE(script.SaveChoices.isEmpty());
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_FALSE(QFileInfo::exists(FolderPath + QStringLiteral("/missing")));
    }
}

TEST_F(JpkVatGuiTest, TheDialogAndTheReportStandOverTheMainWindowOnlyWhileTheRunLasts)
{
    SetSettingsTaxpayer(QStringLiteral("0123456789"));
    Vcl::TForm owner;
    owner.show();
    const auto over = [](QWidget& window) {
        return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    };
    QWindow* main = owner.windowHandle();
    ASSERT_NE(main, nullptr);
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        EXPECT_EQ(over(form), main);
        ChooseMonth(Dialog(form), 3, 2019);
        Dialog(form).BCreate->click();
    });
    script.Then(QStringLiteral("JpkExecutionReportWnd"), [&](Vcl::TForm& form) {
        EXPECT_EQ(over(form), main);
        static_cast<TJpkExecutionReportWnd&>(form).BOK->click();
    });
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        // The confirmation's own standing is left as it is.
        EXPECT_EQ(over(form), nullptr);
        static_cast<TJpkXmlConfirmWnd&>(form).BCancel->click();
    });
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        EXPECT_EQ(over(form), main);
        Dialog(form).BCancel->click();
    });

    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(&owner));
    EXPECT_TRUE(script.Steps.empty());
    // The windows are reused by the next opener: neither keeps this one.
    EXPECT_EQ(over(*NewJpkVatWnd()), nullptr);
    EXPECT_EQ(over(*JpkExecutionReportWnd()), nullptr);
}

// The windows run modally as in the program, and the save chooser is the program's own: as the
// confirmation closes, the main window it came from is the active window again, and the chooser
// that opens next belongs to it.
TEST_F(JpkVatGuiTest, TheSaveChooserBelongsToTheMainWindowActiveAgainAfterTheConfirmation)
{
    Vcl::TForm owner;
    owner.resize(400, 300);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    // The program's windows and chooser, each window's step taken once it runs.
    struct TModalRuns : Vcl::TDialogService {
        Vcl::TDialogService& Program;
        std::deque<std::function<void(Vcl::TForm&)>> Steps;
        QWidget* ChooserOwner = nullptr;
        int Choosers = 0;
        explicit TModalRuns(Vcl::TDialogService& program) : Program(program) {}
        int MessageBox(const QString& text, const QString& caption, unsigned flags) override
        {
            return Program.MessageBox(text, caption, flags);
        }
        Vcl::TModalResult ShowModal(Vcl::TForm& form) override
        {
            if (!Steps.empty()) {
                QTimer::singleShot(0, &form, [&form, step = std::move(Steps.front())] { step(form); });
                Steps.pop_front();
            }
            return Program.ShowModal(form);
        }
        bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
        bool ChooseSaveFile(Vcl::TFileChoice& choice) override
        {
            QTimer::singleShot(0, [this] {
                if (auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    ++Choosers;
                    ChooserOwner = chooser->parentWidget();
                    chooser->reject();
                }
            });
            return Program.ChooseSaveFile(choice);
        }
    };
    Vcl::SetDialogService(nullptr);
    TModalRuns runs(Vcl::DialogService());
    Vcl::SetDialogService(&runs);
    const auto scriptBack = qScopeGuard([this] { Vcl::SetDialogService(&script); });
    runs.Steps.emplace_back([](Vcl::TForm& form) {
        ChooseMonth(Dialog(form), 3, 2019);
        Testing::ClickThroughWindow(Dialog(form).BCreate);
    });
    runs.Steps.emplace_back([](Vcl::TForm& form) {
        Testing::ClickThroughWindow(static_cast<TJpkXmlConfirmWnd&>(form).BConfirm);
    });
    // The chooser cancelled, the dialog again: cancelled too.
    runs.Steps.emplace_back([](Vcl::TForm& form) { Testing::ClickThroughWindow(Dialog(form).BCancel); });

    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(&owner));
    EXPECT_EQ(runs.Choosers, 1);
    EXPECT_EQ(runs.ChooserOwner, &owner);
}

TEST_F(JpkVatGuiTest, ASecondRunKeepsThePeriodAndPurposeAndReadsTheTaxpayerAgain)
{
    script.Then(QStringLiteral("NewJpkVatWnd"), [](Vcl::TForm& form) {
        TNewJpkVatWnd& dialog = Dialog(form);
        ChooseMonth(dialog, 7, 2019);
        QTest::mouseClick(dialog.RBCorrection, Qt::LeftButton, {}, QPoint(4, dialog.RBCorrection->height() / 2));
        dialog.CBCorrectionNo->setEditText(QStringLiteral("3"));
        // A person typed in and given up: nothing of it stays.
        QTest::mouseClick(dialog.RBPerson, Qt::LeftButton, {}, QPoint(4, dialog.RBPerson->height() / 2));
        dialog.EFirstName->setText(QStringLiteral("Jan"));
        dialog.EVatid->setText(QStringLiteral("1111111111"));
        dialog.BCancel->click();
    });
    TJpkVatGui first;
    EXPECT_FALSE(first.Execute(nullptr));
    EXPECT_EQ(first.GetErrors(), nullptr);

    // The settings change between the runs.
    SetSettingsTaxpayer(QStringLiteral("7791011327"));
    script.Then(QStringLiteral("NewJpkVatWnd"), [&](Vcl::TForm& form) {
        TNewJpkVatWnd& dialog = Dialog(form);
        EXPECT_EQ(dialog.GetPeriodNo(), 7);
        EXPECT_EQ(dialog.GetYear(), 2019);
        EXPECT_FALSE(dialog.IsQuarterly());
        EXPECT_TRUE(dialog.IsCorrection());
        EXPECT_EQ(dialog.GetCorrectionNo(), 3);
        EXPECT_TRUE(dialog.CBCorrectionNo->isEnabled());
        EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
        EXPECT_EQ(dialog.EVatid->text(), QStringLiteral("7791011327"));
        EXPECT_TRUE(dialog.RBPartnership->isChecked());
        EXPECT_FALSE(dialog.EFirstName->isEnabled());
        EXPECT_EQ(dialog.EFirstName->text(), QString());
        EXPECT_EQ(dialog.PageControl->currentWidget(), dialog.TSGeneral);
        dialog.BCancel->click();
    });
    TJpkVatGui second;
    EXPECT_FALSE(second.Execute(nullptr));
    EXPECT_TRUE(script.Steps.empty());
    EXPECT_EQ(Settings()->CompanyVatid(), QStringLiteral("7791011327"));
}

// The message of a file stream that cannot create the file, as the user is to read it.
QString CreateError(const QString& target, int error)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(target, Platform::SystemErrorMessage(error));
}

TEST_F(JpkVatGuiTest, FailedSaveShowsTheErrorReturnsToTheDialogAndLeavesWhatWasThere)
{
    // A folder in the way of the file: the file cannot take its place, whoever runs the test.
    const QString target = FolderPath + QLatin1Char('/') + kJpkVatMarchName;
    ASSERT_TRUE(QDir().mkpath(target));
    {
        QFile kept(target + QStringLiteral("/kept.txt"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
    }
    const QString error = CreateError(target, EISDIR);
    // The chooser given up: back to the dialog.
    ScriptCreateAndConfirm();
    script.SaveAnswers << QString();
    // The save fails: the error, then the dialog again.
    ScriptCreateAndConfirm();
    script.SaveAnswers << target;
    script.Then(QStringLiteral("NewJpkVatWnd"),
                [](Vcl::TForm& form) { Testing::ClickThroughWindow(Dialog(form).BCancel); });

    TJpkVatGui gui;
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_TRUE(script.Steps.empty());
    // The write's own message alone.
    EXPECT_EQ(script.Boxes, QStringList({error}));
    EXPECT_EQ(script.BoxFlags[0] & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONERROR));
    EXPECT_EQ(FileBytes(target + QStringLiteral("/kept.txt")), QByteArray("kept"));
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({kJpkVatMarchName}));
}

// In a folder the user may not write into, a file of his is saved in place, as a plain save
// writes it; a new file cannot be made there, which the file stream's message says.
TEST_F(JpkVatGuiTest, AFileInAReadOnlyFolderIsSavedInPlaceAndANewOneIsRefused)
{
    const QString target = FolderPath + QLatin1Char('/') + kJpkVatMarchName;
    const QString fresh = FolderPath + QStringLiteral("/JPK_VAT_nowy.xml");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Testing::GiveToOrdinaryUser(FolderPath);
    ASSERT_TRUE(QFile::setPermissions(FolderPath, QFile::ReadOwner | QFile::ExeOwner));
    ScriptCreateAndConfirm();
    script.SaveAnswers << target;
    ScriptCreateAndConfirm();
    script.SaveAnswers << fresh;
    script.Then(QStringLiteral("NewJpkVatWnd"),
                [](Vcl::TForm& form) { Testing::ClickThroughWindow(Dialog(form).BCancel); });
    bool saved = false;
    bool refused = true;
    {
        const Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        saved = TJpkVatGui().Execute(nullptr);
        refused = !TJpkVatGui().Execute(nullptr);
    }
    EXPECT_TRUE(saved);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(script.Steps.empty());
    EXPECT_TRUE(FileBytes(target).startsWith("<?xml")) << FileBytes(target).left(40).toStdString();
    EXPECT_EQ(script.Boxes, QStringList({CreateError(fresh, EACCES)}));
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({kJpkVatMarchName}));
}

TEST_F(JpkVatGuiTest, DefaultFileNamesOfMonthsAndQuarters)
{
    EXPECT_EQ(JpkVatFileName(3, 2019), kJpkVatMarchName);
    EXPECT_EQ(JpkVatFileName(2, 2019), QStringLiteral("JPK_VAT_02_2019.xml"));
    EXPECT_EQ(JpkVatFileName(7, 2018), QStringLiteral("JPK_VAT_07_2018.xml"));
    EXPECT_EQ(JpkVatFileName(12, 2018), QStringLiteral("JPK_VAT_12_2018.xml"));
}

struct TJpkTaxpayerCase {
    bool Partnership;
    const char* FullName;
    const char* FirstName;
    const char* LastName;
    const char* Nip;
    bool Asks;
};

TEST_F(JpkVatGuiTest, IncompleteTaxpayerAsksBeforeCreating)
{
    const TJpkTaxpayerCase cases[] = {
        {false, "", "", "Kowalski", "5261040828", true},     // a person without a first name
        {true, "", "Jan", "Kowalski", "5261040828", true},   // a partnership without its name
        {true, "Spółka", "", "", "  ", true},                // no NIP
        {false, "", "Jan", "Kowalski", "5261040828", false}, // a person needs no full name
        {true, "Spółka", "", "", "5261040828", false},
    };
    TNewJpkVatWnd dialog;
    Qmdataspace::TBooksList picked;
    for (const TJpkTaxpayerCase& c : cases) {
        SCOPED_TRACE(c.FullName);
        script.Boxes.clear();
        dialog.show();
        dialog.Initialize();
        dialog.FSelectedBooks = &picked;
        dialog.BooksFrame->CheckBooksOfYear(2019);
        dialog.UpdateControls();
        (c.Partnership ? dialog.RBPartnership : dialog.RBPerson)->click();
        dialog.EFullName->setText(QString::fromUtf8(c.FullName));
        dialog.EFirstName->setText(QString::fromUtf8(c.FirstName));
        dialog.ELastName->setText(QString::fromUtf8(c.LastName));
        dialog.EVatid->setText(QString::fromUtf8(c.Nip));
        // No: the dialog stays open on the taxpayer's page.
        script.BoxAnswers = {Vcl::IDNO};
        dialog.BCreate->click();
        EXPECT_EQ(script.Boxes.size(), c.Asks ? 1 : 0);
        if (c.Asks) {
            EXPECT_EQ(script.Boxes[0], QStringLiteral("Nie zostały wypełnione wszystkie obowiązkowe dane podatnika. W "
                                                      "pewnych sytuacjach może to spowodować, że utworzony JPK nie "
                                                      "będzie prawidłowy. Mimo to kontynuować?"));
            EXPECT_EQ(script.BoxFlags[0], unsigned(Vcl::MB_YESNO | Vcl::MB_ICONWARNING));
            EXPECT_EQ(dialog.ModalResult(), Vcl::mrNone);
            EXPECT_EQ(dialog.PageControl->currentWidget(), dialog.TSCompany);
            EXPECT_EQ(picked.GetCount(), 0u);
        } else {
            EXPECT_EQ(dialog.ModalResult(), Vcl::mrOk);
            ASSERT_EQ(picked.GetCount(), 1u);
            EXPECT_EQ(picked.GetTypedItem(0)->GetId(), Book2019);
        }
        script.BoxAnswers.clear();
        dialog.hide();
        dialog.SetModalResult(Vcl::mrNone);
        picked.Clear();
    }
    // What was typed never reaches the settings.
    EXPECT_EQ(Settings()->CompanyVatid(), QStringLiteral("5261040828"));
}

// Each year of the period has its up-down on the year field's right edge, as high as the
// field, the two within the 56 pixels the period frame gives the year.
TEST_F(JpkVatGuiTest, EachYearsUpDownStandsOnTheFieldsRightEdgeWithinTheYearsRoom)
{
    TNewJpkVatWnd dialog;
    dialog.show();
    dialog.Initialize();
    dialog.PageControl->setCurrentWidget(dialog.TSGeneral);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Testing::UpDownOnItsField(dialog.TaxationPeriodFrame->UDYearM, 56));
    EXPECT_TRUE(Testing::UpDownOnItsField(dialog.TaxationPeriodFrame->UDYearQ, 56));
    dialog.hide();
}

TEST_F(JpkVatGuiTest, CorrectionNumberIsReadFromTheTypedText)
{
    TNewJpkVatWnd dialog;
    EXPECT_TRUE(dialog.RBDeclaration->isChecked());
    EXPECT_FALSE(dialog.CBCorrectionNo->isEnabled());
    EXPECT_EQ(dialog.CBCorrectionNo->count(), 8);
    EXPECT_EQ(dialog.GetCorrectionNo(), 1);
    const std::pair<const char*, int> typed[] = {{"12", 12}, {"abc", 0}, {"", 0}, {"7", 7}};
    for (const auto& [text, number] : typed) {
        dialog.CBCorrectionNo->setEditText(QString::fromLatin1(text));
        EXPECT_EQ(dialog.GetCorrectionNo(), number) << text;
    }
    // Names of a person only for a person.
    dialog.RBPartnership->click();
    EXPECT_FALSE(dialog.EFirstName->isEnabled());
    dialog.RBPerson->click();
    EXPECT_TRUE(dialog.ELastName->isEnabled());
    // Typing stops at the limit.
    dialog.EVatid->clear();
    QTest::keyClicks(dialog.EVatid, QStringLiteral("526104082899"));
    EXPECT_EQ(dialog.EVatid->text(), QStringLiteral("5261040828"));
}

} // namespace
