#include "printing/output/certificatepasswordwnd.h"
#include "printing/output/digitalsignaturewnd.h"
#include "printing/output/pdfsigning.h"
#include "printing/output/printingservice.h"
#include "printing/output/printoutput.h"
#include "printing/output/tests/outputtestenv.h"
#include "printing/output/tests/testcertificates.h"

#include "gui/framework/rememberedcertificate.h"
#include "platform/os/exception.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Outputtest::PagesMarkup;
using Testing::RunPdfTool;

QByteArray SignFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PdfSigningTest : public Outputtest::OutputFixture {
protected:
    static void SetUpTestSuite()
    {
        CertificateDir = new QTemporaryDir;
        Certificates = Signtest::MakeTestCertificates(CertificateDir->path());
    }
    static void TearDownTestSuite()
    {
        delete CertificateDir;
        CertificateDir = nullptr;
    }

    // A PDF of the print runs, as the windows save it before signing.
    QString PrintedPdf(const char* name)
    {
        TPDFParams params;
        InitPDFParams(params);
        const QString target = Dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(2), target, params, false));
        return target;
    }
    TPDFSignatureParams Params(const QString& input, const QString& output) const
    {
        TPDFSignatureParams p;
        p.InputFileName = input;
        p.OutputFileName = output;
        p.SignatureFieldName = QStringLiteral("Digital signature");
        p.PFXFileName = Certificates.Store;
        p.PFXPassword = Signtest::kStorePassword;
        p.Reason = QStringLiteral("Zatwierdzenie zestawienia");
        p.Location = QStringLiteral("Łódź");
        p.ContactInfo = QStringLiteral("biuro@example.pl");
        return p;
    }
    // What pdfsig says of the file's signatures.
    static QString Pdfsig(const QString& path) { return RunPdfTool(QStringLiteral("pdfsig"), {path}); }
    static void ExpectValidSha256(const QString& path)
    {
        const QString report = Pdfsig(path);
        EXPECT_TRUE(report.contains(QStringLiteral("Signature Field Name: Digital signature"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Signing Hash Algorithm: SHA-256"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Signature Validation: Signature is Valid."))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Total document signed"))) << report.toStdString();
    }
    QStringList FolderEntries() const
    {
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Dir;
    static inline QTemporaryDir* CertificateDir = nullptr;
    static inline Signtest::TTestCertificates Certificates;
};

TEST_F(PdfSigningTest, APrintedPdfIsSignedIntoAnotherFileKeepingTheOriginalBytes)
{
    const QString input = PrintedPdf("zestawienie.pdf");
    const QByteArray original = SignFileBytes(input);
    const QString output = Dir.filePath(QStringLiteral("podpisane.pdf"));
    SignPDF(Params(input, output));
    ExpectValidSha256(output);
    EXPECT_EQ(SignFileBytes(input), original);
    // The signature is appended as an update: the printed document stays as it was.
    EXPECT_TRUE(SignFileBytes(output).startsWith(original));
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 2: zażółć gęślą jaźń"))) << text.toStdString();
}

TEST_F(PdfSigningTest, AnOutputNameDifferingOnlyInLetterCaseSignsInPlaceAndLeavesNoTemporaryFile)
{
    const QString input = PrintedPdf("Raport.pdf");
    SignPDF(Params(input, Dir.filePath(QStringLiteral("RAPORT.PDF"))));
    ExpectValidSha256(input);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Raport.pdf")});
    EXPECT_TRUE(KitLeftovers().isEmpty());
}

TEST_F(PdfSigningTest, ACertificateOfAnOlderToolIsReadWithTheLegacyCiphers)
{
    const QString input = PrintedPdf("stary.pdf");
    TPDFSignatureParams p = Params(input, input);
    p.PFXFileName = Certificates.LegacyStore;
    SignPDF(p);
    ExpectValidSha256(input);
}

TEST_F(PdfSigningTest, EachFailureRaisesItsTextAndLeavesTheInputAsItWas)
{
    struct Case {
        const char* Name;
        std::function<void(TPDFSignatureParams&, const QString& folder)> Change;
        const char* Key;
    };
    const Case cases[] = {
        {"wrong password", [](TPDFSignatureParams& p, const QString&) { p.PFXPassword = QStringLiteral("zle"); },
         "SignPDFError_7"},
        {"no password", [](TPDFSignatureParams& p, const QString&) { p.PFXPassword.clear(); }, "SignPDFError_7"},
        {"missing certificate",
         [](TPDFSignatureParams& p, const QString& f) { p.PFXFileName = f + QStringLiteral("/brak.p12"); },
         "SignPDFError_5"},
        {"not PKCS#12", [](TPDFSignatureParams& p, const QString&) { p.PFXFileName = Certificates.PemCertificate; },
         "SignPDFError_8"},
        {"no private key", [](TPDFSignatureParams& p, const QString&) { p.PFXFileName = Certificates.StoreWithoutKey; },
         "SignPDFError_9"},
        {"a folder as certificate", [](TPDFSignatureParams& p, const QString& f) { p.PFXFileName = f; },
         "SignPDFError_6"},
        {"missing input",
         [](TPDFSignatureParams& p, const QString& f) { p.InputFileName = f + QStringLiteral("/brak.pdf"); },
         "SignPDFError_2"},
        {"empty field name", [](TPDFSignatureParams& p, const QString&) { p.SignatureFieldName.clear(); },
         "SignPDFError_12"},
        {"output folder missing",
         [](TPDFSignatureParams& p, const QString& f) { p.OutputFileName = f + QStringLiteral("/brak/wynik.pdf"); },
         "SignPDFError_10"},
    };
    const QString input = PrintedPdf("dokument.pdf");
    const QByteArray original = SignFileBytes(input);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPDFSignatureParams p = Params(input, Dir.filePath(QStringLiteral("wynik.pdf")));
        c.Change(p, Dir.path());
        try {
            SignPDF(p);
            ADD_FAILURE() << "signed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QDX_LngStrW("PRINTING", c.Key));
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(SignFileBytes(input), original);
        EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("wynik.pdf"))));
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("dokument.pdf")});
    }
}

TEST_F(PdfSigningTest, AFileThatIsNoPdfIsUnreadableAndStaysAsItWas)
{
    const QString input = Dir.filePath(QStringLiteral("notatka.pdf"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("To nie jest PDF.\n");
    file.close();
    try {
        SignPDF(Params(input, input));
        ADD_FAILURE() << "signed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Źródłowy plik PDF nie mógł zostać odczytany."));
    }
    EXPECT_EQ(SignFileBytes(input), QByteArray("To nie jest PDF.\n"));
}

TEST_F(PdfSigningTest, AnEncryptedPdfWithoutItsPasswordIsReportedAndStaysAsItWas)
{
    const QString plain = PrintedPdf("jawny.pdf");
    const QString input = Dir.filePath(QStringLiteral("zaszyfrowany.pdf"));
    int code = -1;
    RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("otworz"), QStringLiteral("wlasciciel"),
                                        QStringLiteral("256"), QStringLiteral("--"), plain, input},
               &code);
    ASSERT_EQ(code, 0);
    const QByteArray original = SignFileBytes(input);
    for (const char* password : {"", "inne"}) {
        TPDFSignatureParams p = Params(input, input);
        p.OpenPassword = QString::fromLatin1(password);
        try {
            SignPDF(p);
            ADD_FAILURE() << "signed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe hasło do źródłowego pliku PDF.")) << password;
        }
        EXPECT_EQ(SignFileBytes(input), original);
    }
}

TEST_F(PdfSigningTest, EveryKitAnswerHasItsTextAndAnUnknownOneTheUndefinedError)
{
    struct Case {
        int Result;
        const char* Text;
    };
    const Case cases[] = {
        {2, "Nie znaleziono źródłowego pliku PDF."},
        {3, "Źródłowy plik PDF nie mógł zostać odczytany."},
        {4, "Nieprawidłowe hasło do źródłowego pliku PDF."},
        {5, "Nie znaleziono pliku certyfikatu."},
        {6, "Plik certyfikatu jest nieprawidłowy."},
        {7, "Nieprawidłowe hasło certyfikatu."},
        {8, "Nierozpoznany format certyfikatu."},
        {9, "W pliku certyfikatu nie znaleziono klucza prywatnego."},
        {10, "Nie można zapisać pliku wynikowego."},
        {11, "Nie można podpisać dokumentu."},
        {12, "Pole podpisu jest puste."},
        {13, "Nieokreślony błąd podczas podpisywania dokumentu PDF."},
        {0, "Nieokreślony błąd podczas podpisywania dokumentu PDF."},
        {-1, "Nieokreślony błąd podczas podpisywania dokumentu PDF."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SignPdfErrorText(c.Result), QString::fromUtf8(c.Text)) << c.Result;
}

// The path of a window's signing: the signature dialog, the password prompt on the first
// signing only, the signing, and the certificate remembered with its password; a failed
// signing keeps what was remembered.
TEST_F(PdfSigningTest, TheProgramsDialogsSignAndAFailedSigningKeepsTheRememberedPassword)
{
    TPrintOutputServices services;
    QStringList prompts;
    QString typed = Signtest::kStorePassword;
    Dialogs.OnModal = [&](Vcl::TForm& form) {
        prompts << form.Name();
        if (auto* sign = dynamic_cast<TDigitalSignatureWnd*>(&form)) {
            sign->ECertificateFile->setText(QStringLiteral("  ") + Certificates.Store + QStringLiteral(" "));
            sign->ESignatureReason->setText(QStringLiteral(" Deklaracja "));
            sign->BNext->click();
        } else if (auto* password = dynamic_cast<TCertificatePasswordWnd*>(&form)) {
            password->EPassword->setText(typed);
            password->BOK->click();
        }
    };
    ASSERT_EQ(services.ShowSignatureDialog(), Vcl::mrOk);
    const TSignatureDetails details = services.SignatureDetails();
    EXPECT_EQ(details.CertificateFile, Certificates.Store);
    EXPECT_EQ(details.Reason, QStringLiteral("Deklaracja"));

    const QString first = PrintedPdf("pierwszy.pdf");
    ASSERT_TRUE(SignWrittenPdf(services, first, details));
    ExpectValidSha256(first);
    EXPECT_TRUE(CertificatePasswordWnd()->EPassword->text().isEmpty());
    const QString second = PrintedPdf("drugi.pdf");
    ASSERT_TRUE(SignWrittenPdf(services, second, details));
    ExpectValidSha256(second);
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("DigitalSignatureWnd"), QStringLiteral("CertificatePasswordWnd")}));

    // A failed signing keeps the password: the next one signs without asking.
    QFile::remove(second);
    EXPECT_FALSE(SignWrittenPdf(services, second, details));
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Nie znaleziono źródłowego pliku PDF."));
    EXPECT_EQ(services.RememberedCertificate().PasswordFor(Certificates.Store), Signtest::kStorePassword);
    const QString third = PrintedPdf("trzeci.pdf");
    ASSERT_TRUE(SignWrittenPdf(services, third, details));
    ExpectValidSha256(third);
    EXPECT_EQ(prompts.count(QStringLiteral("CertificatePasswordWnd")), 1);

    // A wrong password, where none is kept yet: the error is shown, the file stays unsigned and
    // the next signing asks again.
    TPrintOutputServices fresh;
    typed = QStringLiteral("zle hasło");
    const QString fourth = PrintedPdf("czwarty.pdf");
    const QByteArray unsigned4 = SignFileBytes(fourth);
    EXPECT_FALSE(SignWrittenPdf(fresh, fourth, details));
    EXPECT_EQ(Dialogs.Boxes.last().Text, QStringLiteral("Nieprawidłowe hasło certyfikatu."));
    EXPECT_EQ(SignFileBytes(fourth), unsigned4);
    EXPECT_TRUE(fresh.RememberedCertificate().PasswordFor(Certificates.Store).isEmpty());
    EXPECT_EQ(prompts.count(QStringLiteral("CertificatePasswordWnd")), 2);
}

} // namespace
