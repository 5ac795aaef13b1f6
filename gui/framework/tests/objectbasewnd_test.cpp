/*
 * Checks the object window base through a customer window: opening modes, the working copy, close
 * queries, printing, preview, and PDF files with signing and e-mail mode. Most tests open a stored
 * customer, set the answers of the printing fake, run one command and then compare the server's
 * records, the printing records, the message boxes and the opened files. The fakes belong to the
 * fixture and keep counting through a test, so later expectations include the earlier steps unless
 * a list is cleared. The last test covers the remembered certificate password by itself, without a
 * window.
 */
#include "gui/framework/objectbasewnd.h"

#include "customertestwnd.h"
#include "editwndtestfixture.h"
#include "gui/framework/rememberedcertificate.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

const QString kObjectBaseNoPdf =
    QStringLiteral("Ta funkcja nie jest dostępna w systemach operacyjnych wcześniejszych niż Windows XP.");

class ObjectBaseWnd : public EditWndTestFixture {
protected:
    // A stored customer opened for editing, its name typed in.
    void OpenStored(TCustomerTestWnd& wnd, uint32_t id = 7)
    {
        // The id has to be set before SetMode, which reads it to load the object. The name is
        // typed afterwards, since opening fills the controls. Id 0 opens a new object.
        wnd.ObjectId = id;
        wnd.SetMode(1);
        wnd.EName->setText(QStringLiteral("Zakład Usług Leśnych"));
    }
    // Writes a certificate file so that it has a canonical path.
    QString Certificate(const char* name)
    {
        QFile file(InDir(name));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pkcs12");
        return file.fileName();
    }
    void AskToSign(const QString& certificate, const char* pdf)
    {
        // The details are filled by position: certificate file, reason, location. The PDF path is
        // set along with them, because the save dialog is answered in the same command.
        printing.Details = {certificate, QStringLiteral("Zatwierdzam"), QStringLiteral("Kraków"), QString()};
        printing.ChosenPath = InDir(pdf);
    }
};

TEST_F(ObjectBaseWnd, ModeOneTwiceMakesANewWorkingCopyEachTime)
{
    TCustomerTestWnd wnd;
    EXPECT_EQ(wnd.Mode, 0);
    EXPECT_EQ(wnd.Object, nullptr);
    wnd.ObjectId = 7;
    wnd.SetMode(1);
    ASSERT_NE(wnd.WorkingCopy, nullptr);
    EXPECT_EQ(wnd.Object, wnd.WorkingCopy);
    EXPECT_EQ(wnd.Object->GetId(), 7u);
    EXPECT_EQ(wnd.Object->GetTypeId(), 16);
    wnd.ObjectId = 9;
    wnd.SetMode(1); // the first copy is freed here (the ASan build checks it)
    EXPECT_EQ(wnd.Object, wnd.WorkingCopy);
    EXPECT_EQ(wnd.Object->GetId(), 9u);
    // One copy for each opening: the second SetMode does not reuse the copy made for id 7.
    EXPECT_EQ(wnd.CopiesCreated, 2);
    ASSERT_EQ(server.Loads.size(), 2u);
    EXPECT_EQ(server.Loads[1].Id, 9u);
    // Opening for editing asks the server with mode 2.
    EXPECT_EQ(server.Loads[1].Mode, 2u);
}

TEST_F(ObjectBaseWnd, SuppliedObjectLeavesTheWorkingCopyAliveUntilTheNextOpening)
{
    TCustomerTestWnd wnd;
    wnd.ObjectId = 7;
    wnd.SetMode(1);
    // Kept to compare the pointers later: the supplied object must not replace or free this copy.
    TBasicDataObject* copy = wnd.WorkingCopy;
    // Set by hand, so that the expectation below proves that SetMode resets it.
    wnd.OutputDone = true;
    Qmdataspace::TCustomer supplied;
    supplied.Name.SetValue(QStringLiteral("Podsumowanie"));
    wnd.SuppliedObject = &supplied;
    wnd.SetMode(2);
    EXPECT_EQ(wnd.Object, &supplied);
    EXPECT_EQ(wnd.WorkingCopy, copy);
    EXPECT_FALSE(wnd.OutputDone);
    EXPECT_EQ(wnd.EName->text(), QStringLiteral("Podsumowanie"));
    wnd.SetMode(5); // an unknown mode works on the supplied object, as mode 2
    EXPECT_EQ(wnd.Object, &supplied);
}

TEST_F(ObjectBaseWnd, CloseWithOkNeedsAWritableObjectAndCancelReleasesOnlyAStoredOne)
{
    // OK depends only on whether the object is writable. A release needs a stored object that was
    // opened writable: id 7 writable gives one, id 7 read-only and the new object with id 0 give
    // none.
    struct Case {
        const char* name;
        uint32_t id;
        bool readOnly;
        bool okAllowed;
        bool released;
    } cases[] = {
        {"StoredWritable", 7, false, true, true},
        {"StoredReadOnly", 7, true, false, false},
        {"NewObject", 0, false, true, false},
    };
    for (const auto& c : cases) {
        // Each row counts its own releases only.
        server.Releases.clear();
        server.LoadsReadOnly = c.readOnly;
        TCustomerTestWnd wnd;
        OpenStored(wnd, c.id);
        // The queries can be asked one after the other, as they only answer and do their work;
        // neither closes the window.
        EXPECT_TRUE(wnd.QueryCloseCancel()) << c.name;
        EXPECT_EQ(server.Releases.size(), c.released ? 1u : 0u) << c.name;
        EXPECT_EQ(wnd.QueryCloseSave(), c.okAllowed) << c.name;
    }
    // A window that was never opened has no object, and nothing then stands against closing it
    // with OK.
    TCustomerTestWnd empty;
    EXPECT_TRUE(empty.QueryCloseSave());
}

TEST_F(ObjectBaseWnd, DisablingControlsWalksPanelsAndLeavesThemAlone)
{
    TCustomerTestWnd wnd;
    wnd.SetControlsEnabled(&wnd, false);
    EXPECT_FALSE(wnd.EName->isEnabled());
    EXPECT_FALSE(wnd.EAddress->isEnabled());
    EXPECT_FALSE(wnd.BSave->isEnabled());
    // The address edit lies in this panel and is reached through it, but the panel itself stays
    // enabled. In Qt a disabled parent disables its children, which would then stay disabled even
    // when they are enabled one by one.
    EXPECT_TRUE(wnd.PAddress->isEnabled());
    wnd.SetControlsEnabled(&wnd, true);
    EXPECT_TRUE(wnd.EAddress->isEnabled());
    EXPECT_TRUE(wnd.BSave->isEnabled());
}

TEST_F(ObjectBaseWnd, PopupMenuOpensAtTheControlsOrigin)
{
    TCustomerTestWnd wnd;
    wnd.move(120, 90);
    // The window is shown first, so that the global position of the edit is its real one.
    wnd.show();
    Vcl::TPopupMenu menu;
    new Vcl::TMenuItem(&menu, &menu);
    wnd.PopupMenuAtControl(wnd.EAddress, &menu);
    EXPECT_TRUE(menu.Menu()->isVisible());
    EXPECT_EQ(menu.Menu()->pos(), wnd.EAddress->mapToGlobal(QPoint(0, 0)));
    menu.Menu()->hide();
}

TEST_F(ObjectBaseWnd, PrintingReadsTheControlsOrSavesFirst)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    // With both flags off nothing is stored: the typed name goes from the controls into the object
    // and from there to the printer.
    wnd.PrintObject(false, false);
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_EQ(printing.Printed[0], QStringList{QStringLiteral("<p>Zakład Usług Leśnych</p>")});
    EXPECT_TRUE(wnd.OutputDone);
    EXPECT_TRUE(server.Updates.empty());

    // Saving first with a reload opens the stored object afresh before printing.
    wnd.PrintObject(true, true);
    // The counts run on from the first printout: one update for the save, two loads for the
    // opening and the reload, two printouts.
    EXPECT_EQ(server.Updates.size(), 1u);
    EXPECT_EQ(server.Loads.size(), 2u);
    EXPECT_EQ(printing.Printed.size(), 2);
    EXPECT_TRUE(wnd.OutputDone);

    // Bad input stops before anything is printed; the window told the user.
    wnd.SetMode(1);
    // The new opening has reset OutputDone, which the earlier printouts had set. Without it the
    // expectation below could not tell a stopped printout from a finished one.
    wnd.EName->clear();
    wnd.PrintObject(true, false);
    EXPECT_EQ(printing.Printed.size(), 2);
    EXPECT_FALSE(wnd.OutputDone);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Podaj nazwę kontrahenta.")});
}

TEST_F(ObjectBaseWnd, PreviewNeverSavesButPrintingFromItDoes)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    wnd.PrecisePreview = true;
    // The first flag asks to save before printing. It has no effect while the user only looks at
    // the preview.
    wnd.Preview(true, false);
    EXPECT_EQ(printing.Previewed.size(), 1);
    EXPECT_TRUE(printing.PreviewPrecise);
    EXPECT_TRUE(printing.Printed.isEmpty());
    EXPECT_TRUE(server.Updates.empty());
    EXPECT_FALSE(wnd.OutputDone);

    printing.PreviewAnswer = 1; // the user prints from the preview
    // The same call now goes on to print, and only then does the save-first flag lead to an
    // update.
    wnd.Preview(true, false);
    EXPECT_EQ(server.Updates.size(), 1u);
    EXPECT_EQ(printing.Printed.size(), 1);
    EXPECT_TRUE(wnd.OutputDone);
}

TEST_F(ObjectBaseWnd, WithoutPrintingServicesTheCommandsSaySoAndDoNothing)
{
    // Returns the fake, which has to be put back before the test ends: the checks after the
    // commands need it.
    TPrintingServices* installed = SetPrintingServices(nullptr);
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    EXPECT_FALSE(TObjectBaseWnd::CanPrint());
    wnd.PrintObject(true, false);
    wnd.Preview(false, false);
    wnd.SaveToPdf(true, false, true, false, false);
    wnd.PrinterSetup();
    SetPrintingServices(installed);
    // One message for each of the four commands.
    EXPECT_EQ(BoxTexts(), QStringList(4, QStringLiteral("Drukowanie i zapis do PDF nie są dostępne.")));
    // Printing and the PDF were both asked to save first, so the check for the services comes
    // before the save.
    EXPECT_TRUE(server.Updates.empty());
    EXPECT_FALSE(wnd.OutputDone);
    EXPECT_TRUE(TObjectBaseWnd::CanPrint());
    wnd.PrinterSetup();
    EXPECT_EQ(printing.PrinterSetups, 1);
}

TEST_F(ObjectBaseWnd, PdfIsWrittenWhereTheUserChoseAndOpened)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    wnd.PdfFileName = QStringLiteral("kontrahent.pdf");
    // Differs from the proposed name, so the test can tell which of the two was used.
    printing.ChosenPath = InDir("wybrany.pdf");
    // Of the five flags the first saves before writing, the fourth signs the file and the fifth
    // selects e-mail mode.
    wnd.SaveToPdf(true, false, true, false, false);
    EXPECT_EQ(server.Updates.size(), 1u);
    EXPECT_EQ(printing.PdfAsked, QStringList{QStringLiteral("kontrahent.pdf")});
    EXPECT_TRUE(printing.LastPdfParams.AskForPath);
    EXPECT_TRUE(printing.LastPdfParams.AsGraphics);
    // The value comes from InitPDFParamsFromPrinter of the fake, so the window asked for the
    // printer's parameters first.
    EXPECT_EQ(printing.LastPdfParams.Resolution, 300u);
    EXPECT_TRUE(QFile::exists(printing.ChosenPath));
    EXPECT_TRUE(wnd.OutputDone);
    EXPECT_EQ(wnd.PdfSaved, 1);
    EXPECT_EQ(Opened(), QList<QUrl>{QUrl::fromLocalFile(printing.ChosenPath)});
    EXPECT_EQ(printing.SignatureDialogs, 0);
}

TEST_F(ObjectBaseWnd, CancelledSaveDialogLeavesNoFileAndOpensNothing)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    // With AskForPath set, an empty path is a cancelled save dialog.
    printing.ChosenPath.clear();
    wnd.SaveToPdf(false, false, false, false, false);
    EXPECT_TRUE(printing.PdfWritten.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(wnd.OutputDone);
    EXPECT_EQ(wnd.PdfSaved, 0);
    EXPECT_TRUE(Opened().isEmpty());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

TEST_F(ObjectBaseWnd, SigningTwiceWithOneCertificateAsksForThePasswordOnce)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    const QString certificate = Certificate("firma.p12");
    printing.PasswordTyped = QStringLiteral("tajne");
    AskToSign(certificate, "pierwszy.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    AskToSign(certificate, "drugi.pdf"); // the same file
    wnd.SaveToPdf(false, false, true, true, false);

    // The first run prompts and remembers the password under the certificate's name. The second
    // finds it there and signs without a prompt.
    EXPECT_EQ(printing.PasswordPrompts, 1);
    ASSERT_EQ(printing.Signed.size(), 2);
    for (const auto& signing : printing.Signed) {
        EXPECT_EQ(signing.PFXPassword, QStringLiteral("tajne"));
        EXPECT_EQ(signing.InputFileName, signing.OutputFileName); // signed in place
        EXPECT_EQ(signing.SignatureFieldName, QStringLiteral("Digital signature"));
        EXPECT_EQ(signing.Reason, QStringLiteral("Zatwierdzam"));
        EXPECT_EQ(signing.Location, QStringLiteral("Kraków"));
        EXPECT_TRUE(signing.OpenPassword.isEmpty());
    }
    EXPECT_EQ(printing.Signed[1].OutputFileName, InDir("drugi.pdf"));
    EXPECT_TRUE(printing.PromptField.isEmpty()); // the prompt keeps no password
    // Each file is opened once it is signed.
    EXPECT_EQ(Opened().size(), 2);
}

TEST_F(ObjectBaseWnd, OnlyAnotherCertificateFileNameAsksForThePasswordAgain)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    const QString lower = Certificate("firma.p12");
    const QString upper = Certificate("FIRMA.p12");
    // The folder must exist, since otherwise a path through it and back need not lead to the file.
    ASSERT_TRUE(QDir().mkpath(InDir("certs")));
    // Another name of the first file.
    const QString roundabout = InDir("certs/../firma.p12");
    printing.PasswordTyped = QStringLiteral("pierwsze");
    AskToSign(lower, "a.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PasswordPrompts, 1);
    // The same name again: no prompt, the kept password signs.
    printing.PasswordTyped = QStringLiteral("drugie");
    AskToSign(lower, "b.pdf");
    // The text set for the prompt is not used here, as no prompt appears. The second signature
    // therefore carries the first password, and the new text waits for the next prompt.
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PasswordPrompts, 1);
    // The same file named another way is another name: the password is asked for again.
    AskToSign(roundabout, "c.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PasswordPrompts, 2);
    // A name that differs in letter case alone is another file: its own password.
    printing.PasswordTyped = QStringLiteral("trzecie");
    AskToSign(upper, "d.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PasswordPrompts, 3);
    ASSERT_EQ(printing.Signed.size(), 4);
    EXPECT_EQ(printing.Signed[1].PFXFileName, lower);
    EXPECT_EQ(printing.Signed[1].PFXPassword, QStringLiteral("pierwsze"));
    EXPECT_EQ(printing.Signed[2].PFXFileName, roundabout);
    EXPECT_EQ(printing.Signed[2].PFXPassword, QStringLiteral("drugie"));
    EXPECT_EQ(printing.Signed[3].PFXPassword, QStringLiteral("trzecie"));
    // Only one name is kept: remembering the last certificate has replaced the earlier one.
    EXPECT_TRUE(printing.Remembered.IsSameFile(upper));
    EXPECT_FALSE(printing.Remembered.IsSameFile(lower));
}

TEST_F(ObjectBaseWnd, SigningErrorKeepsTheUnsignedFileOpensNothingAndKeepsThePassword)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    const QString certificate = Certificate("firma.p12");
    printing.PasswordTyped = QStringLiteral("tajne");
    AskToSign(certificate, "a.pdf");
    wnd.SaveToPdf(false, false, true, true, false); // succeeds and remembers
    // From here the fake records the signing request and then throws.
    printing.SignError = QStringLiteral("Nieprawidłowe hasło certyfikatu.");
    AskToSign(certificate, "b.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Nieprawidłowe hasło certyfikatu.")});
    // The file is written before it is signed, so it exists and counts as output although the
    // signing failed.
    EXPECT_TRUE(QFile::exists(InDir("b.pdf")));
    EXPECT_TRUE(wnd.OutputDone);
    // Only the file of the first, successful run was opened.
    EXPECT_EQ(Opened(), QList<QUrl>{QUrl::fromLocalFile(InDir("a.pdf"))});
    EXPECT_EQ(printing.Remembered.PasswordFor(certificate), QStringLiteral("tajne"));

    printing.SignError.clear();
    AskToSign(certificate, "c.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PasswordPrompts, 1); // the kept password signs after the failure too
    // Three requests, the failed one included, because the fake records before it throws.
    ASSERT_EQ(printing.Signed.size(), 3);
    EXPECT_EQ(printing.Signed[2].PFXPassword, QStringLiteral("tajne"));
}

TEST_F(ObjectBaseWnd, CancelledSigningStepsEndQuietly)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    const QString certificate = Certificate("firma.p12");

    // The three parts follow the order of the command: signature dialog, writing the file,
    // password prompt. A cancel in the first leaves no file, a cancel in the last leaves an
    // unsigned one.
    printing.SignatureAnswer = Vcl::mrCancel; // before anything is written
    AskToSign(certificate, "a.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_TRUE(printing.PdfWritten.isEmpty());

    printing.SignatureAnswer = Vcl::mrOk; // no certificate chosen
    // A dialog accepted without a certificate ends the command as a cancel does.
    AskToSign(QString(), "b.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_TRUE(printing.PdfWritten.isEmpty());

    printing.PromptAnswer = Vcl::mrCancel; // after the file was written: it stays unsigned
    AskToSign(certificate, "c.pdf");
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PdfWritten, QStringList{InDir("c.pdf")});
    EXPECT_TRUE(printing.Signed.isEmpty());
    EXPECT_TRUE(Opened().isEmpty());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

TEST_F(ObjectBaseWnd, EmailModeWritesTheGivenFileAndTriesAgainABoundedNumberOfTimes)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    // In e-mail mode this is the path written to, and no save dialog is asked.
    wnd.PdfFileName = InDir("poczta.pdf");
    wnd.SaveToPdf(true, false, true, false, true);
    EXPECT_FALSE(printing.LastPdfParams.AskForPath);
    EXPECT_EQ(printing.PdfWritten, QStringList{wnd.PdfFileName});
    EXPECT_EQ(server.Updates.size(), 1u);
    EXPECT_TRUE(Opened().isEmpty());

    // A write that keeps failing is tried again without saving again, then given up.
    wnd.PdfFileName = InDir("brak/poczta.pdf");
    printing.PdfAsked.clear();
    wnd.SaveToPdf(true, false, true, false, true);
    // Three attempts and then the command gives up. The updates go from 1 to 2, so the save ran
    // once for all three.
    EXPECT_EQ(printing.PdfAsked.size(), 3);
    EXPECT_EQ(server.Updates.size(), 2u);
    // So is a password prompt that keeps being cancelled: each pass asks for the signature again.
    printing.PromptAnswer = Vcl::mrCancel;
    printing.Details.CertificateFile = Certificate("firma.p12");
    wnd.PdfFileName = InDir("podpis.pdf");
    wnd.SaveToPdf(false, false, true, true, true);
    // Each pass starts again at the signature dialog, so three passes make three dialogs and three
    // prompts.
    EXPECT_EQ(printing.SignatureDialogs, 3);
    EXPECT_EQ(printing.PasswordPrompts, 3);
    // A cancelled signature dialog too.
    printing.SignatureAnswer = Vcl::mrCancel;
    wnd.SaveToPdf(false, false, true, true, true);
    // Three more dialogs make six. The prompts stay at three, since a cancelled dialog ends its
    // pass before the password is needed.
    EXPECT_EQ(printing.SignatureDialogs, 6);
    EXPECT_EQ(printing.PasswordPrompts, 3);
    EXPECT_TRUE(printing.Signed.isEmpty());
    EXPECT_TRUE(Opened().isEmpty());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());

    // Outside e-mail mode the same failure ends the command at once.
    printing.SignatureAnswer = Vcl::mrOk;
    printing.PromptAnswer = Vcl::mrOk;
    printing.ChosenPath.clear(); // the save dialog is cancelled
    printing.PdfAsked.clear();
    wnd.SaveToPdf(false, false, true, true, false);
    EXPECT_EQ(printing.PdfAsked.size(), 1);
    // One more than the six before, and one request to write: there is no second pass here.
    EXPECT_EQ(printing.SignatureDialogs, 7);
}

TEST_F(ObjectBaseWnd, PrintingThatRaisesAnErrorIsNoOutput)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    printing.PrintError = QStringLiteral("Drukarka nie odpowiada.");
    // The window catches nothing: the error passes to the command's caller, the application.
    EXPECT_THROW(wnd.PrintObject(false, false), Exception);
    // OutputDone is set only once the print call has returned.
    EXPECT_FALSE(wnd.OutputDone);
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(ObjectBaseWnd, PdfEngineThatCannotRunIsReported)
{
    TCustomerTestWnd wnd;
    OpenStored(wnd);
    printing.PdfRuns = false;
    EXPECT_FALSE(wnd.CheckPdfAvailable(false));
    EXPECT_FALSE(wnd.CheckPdfAvailable(true));
    wnd.SaveToPdf(true, false, true, false, false);
    // One message for each of the two checks and one for the PDF command, whatever flag the check
    // was given.
    EXPECT_EQ(BoxTexts(), QStringList(3, kObjectBaseNoPdf));
    // The engine is checked before the save, so the first flag of SaveToPdf stores nothing here.
    EXPECT_TRUE(server.Updates.empty());
    EXPECT_TRUE(printing.PdfAsked.isEmpty());
}

// Covers the name comparison, which goes by the exact text, then forgetting the password, and last
// the wiping of a string whose text may be shared.
TEST(RememberedCertificate, KeepsThePasswordOfOneFileNameOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cert.pfx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TRememberedCertificate remembered;
    EXPECT_FALSE(remembered.IsSameFile(path));
    // Before anything is remembered an empty name does not match either, although no name is
    // stored yet.
    EXPECT_FALSE(remembered.IsSameFile(QString()));
    remembered.Remember(path, QStringLiteral("hasło"));
    EXPECT_EQ(remembered.PasswordFor(path), QStringLiteral("hasło"));
    EXPECT_TRUE(remembered.PasswordFor(folder.filePath(QStringLiteral("CERT.PFX"))).isEmpty());
    // Leads to the same file, but the text differs, so the password is not given out.
    EXPECT_TRUE(remembered.PasswordFor(folder.filePath(QStringLiteral("./cert.pfx"))).isEmpty());
    EXPECT_TRUE(remembered.PasswordFor(folder.filePath(QStringLiteral("cert2.pfx"))).isEmpty());
    remembered.ForgetPassword();
    // Forgetting drops the password alone. The name stays, so the file is still recognised.
    EXPECT_TRUE(remembered.IsSameFile(path));
    EXPECT_TRUE(remembered.PasswordFor(path).isEmpty());

    QString secret(QStringLiteral("sekret"));
    // The text of a QStringLiteral lies in static storage. Detaching gives the string a buffer of
    // its own, which can be shared and wiped.
    secret.detach();
    const QChar* chars = secret.constData();
    // Copying a QString shares the buffer, so both strings now point to the same characters.
    QString shared = secret;
    WipeText(shared); // shared: only lets go
    EXPECT_EQ(secret, QStringLiteral("sekret"));
    // The same address and text as before: wiping the copy neither changed nor moved the buffer
    // that secret still uses.
    EXPECT_EQ(secret.constData(), chars);
    WipeText(secret);
    EXPECT_TRUE(secret.isEmpty());
}

} // namespace
