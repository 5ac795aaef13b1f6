#pragma once
// What the edit windows use of printing, preview and PDF output. Those live in the printing
// module, above the window framework: the application installs the printing module's
// services here at start-up. Until one is installed the windows' print, preview, printer and
// PDF commands tell the user that printing is not available and do nothing else.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class TPrintPreviewWnd;
class TRememberedCertificate;

// How a document is written to PDF; InitPDFParamsFromPrinter fills the page from the printer.
struct TPDFParams {
    int Orientation = 0; // the printer's orientation: 0 portrait, 1 landscape
    uint32_t PageHeight = 0; // whole millimetres of the printable area
    uint32_t PageWidth = 0;
    uint32_t Resolution = 0;
    bool AsGraphics = false; // pages rendered as images
    bool AskForPath = false; // ask for the target with a save dialog first
    QString UsersPath;       // the path chosen in that dialog; empty otherwise
};

// One signing: the input is signed with the PKCS#12 certificate into the output (the same
// file signs in place).
struct TPDFSignatureParams {
    QString InputFileName;
    QString OpenPassword;
    QString SignatureFieldName;
    QString OutputFileName;
    QString PFXFileName;
    QString PFXPassword;
    QString Reason;
    QString Location;
    QString ContactInfo;
};

// What the user entered in the signature dialog, each field trimmed.
struct TSignatureDetails {
    QString CertificateFile;
    QString Reason;
    QString Location;
    QString ContactInfo;
};

class TPrintingServices {
public:
    virtual ~TPrintingServices();

    // Prints the page markup on the current printer; the two page values go to the renderer.
    virtual int PrintDocument(const QStringList& markup, bool showProgress, int firstPage, int lastPage) = 0;
    // The preview's modal result: 1 when the user asks to print from it, 2 when preparing the
    // preview failed or was aborted. No window given: the application's shared preview.
    virtual int PreviewDocument(const QStringList& markup, bool showProgress, TPrintPreviewWnd* window,
                                bool precisePreview) = 0;
    // The standard printer-setup dialog, owned by the window (it stands over it).
    virtual void PrinterSetup(QWidget* owner) = 0;
    virtual void InitPDFParamsFromPrinter(TPDFParams& params) = 0;
    // Renders the markup into a PDF file; with AskForPath it first asks for the path (proposing
    // fileName, or the document's title when that is blank) and returns it in UsersPath. False
    // when the dialog was cancelled, the markup failed or the user aborted; nothing is written.
    virtual bool SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params,
                                   bool showProgress) = 0;
    // Raises Exception with the message the user is to see when signing fails.
    virtual void SignPDF(const TPDFSignatureParams& params) = 0;
    // Whether the PDF engine can run here.
    virtual bool CanRunQuickPDF() = 0;

    // The application's single signature dialog, shown modally; then what the user entered.
    virtual int ShowSignatureDialog() = 0;
    virtual TSignatureDetails SignatureDetails() = 0;
    // The application's single certificate-password prompt, shown modally with an empty field.
    virtual int ShowCertificatePasswordPrompt() = 0;
    // The password the prompt took; the prompt's field is cleared as it is read, so the
    // password stays nowhere in the prompt.
    virtual QString TakeCertificatePassword() = 0;
    // The certificate of the last successful signing, shared by every window that signs.
    virtual TRememberedCertificate& RememberedCertificate() = 0;
};

// The installed services; null until the application installs them.
TPrintingServices* PrintingServices();
// Installs the services (not owned) and answers the ones replaced; null uninstalls.
TPrintingServices* SetPrintingServices(TPrintingServices* services);
// The installed services, or null after telling the user that printing is not available.
TPrintingServices* PrintingServicesOrTell();

// Signs the written PDF in place with the certificate the user chose in the signature
// dialog. The password is asked for only when no signing with the same certificate file has
// succeeded before (or the password was forgotten since); a successful signing remembers the
// file and its password. A cancelled prompt ends quietly; a signing error is shown to the user,
// keeps whatever password was kept before, and the unsigned file stays as written. True when
// signed.
bool SignWrittenPdf(TPrintingServices& services, const QString& path, const TSignatureDetails& details);
// The same signing for callers that choose how to go on after an error: 1 signed, 0 the
// password prompt was cancelled, -1 signing failed with the message in error (not shown).
int TrySignWrittenPdf(TPrintingServices& services, const QString& path, const TSignatureDetails& details,
                      QString& error);

// The preview command of a window: reads the controls (false stops there), builds the script
// and shows its preview; answers whether the user asked to print from it. Without printing
// services the user is told so; errors are shown.
bool PreviewAsksToPrint(const std::function<bool()>& readControls, const std::function<void(QStringList&)>& build,
                        TPrintPreviewWnd* window, bool precisePreview);
