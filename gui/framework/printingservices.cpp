/*
 * Keeps the pointer to the installed printing services and builds the signing and preview steps on
 * it. TrySignWrittenPdf does the signing and reports the outcome; SignWrittenPdf wraps it and
 * shows the error. The remembered certificate belongs to the services, so a password that worked
 * in one window serves the next signing in another.
 */
#include "gui/framework/printingservices.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/rememberedcertificate.h"
#include "platform/os/exception.h"
#include "platform/vcl/dialogservice.h"

namespace {

TPrintingServices* gPrintingServices = nullptr;

} // namespace

TPrintingServices::~TPrintingServices() = default;

TPrintingServices* PrintingServices()
{
    return gPrintingServices;
}

TPrintingServices* SetPrintingServices(TPrintingServices* services)
{
    // The caller gets the former services back and can reinstall them later.
    TPrintingServices* previous = gPrintingServices;
    gPrintingServices = services;
    return previous;
}

TPrintingServices* PrintingServicesOrTell()
{
    if (!gPrintingServices)
        ErrorMsg(QDX_LngStrW("OBJECTBASEWND", "ErrorNoPrinting"));
    return gPrintingServices;
}

bool SignWrittenPdf(TPrintingServices& services, const QString& path, const TSignatureDetails& details)
{
    QString error;
    const int outcome = TrySignWrittenPdf(services, path, details, error);
    if (outcome < 0)
        ErrorMsg(error);
    return outcome > 0;
}

int TrySignWrittenPdf(TPrintingServices& services, const QString& path, const TSignatureDetails& details,
                      QString& error)
{
    TRememberedCertificate& remembered = services.RememberedCertificate();
    // Another certificate file: the password kept for the last one must not be tried on it.
    if (!remembered.IsSameFile(details.CertificateFile))
        remembered.ForgetPassword();
    QString password = remembered.PasswordFor(details.CertificateFile);
    // An empty password means none is kept, so a certificate whose password is empty brings up the
    // prompt each time.
    if (password.isEmpty()) {
        if (services.ShowCertificatePasswordPrompt() != Vcl::mrOk)
            return 0;
        password = services.TakeCertificatePassword();
    }
    TPDFSignatureParams params;
    params.InputFileName = path;
    params.OutputFileName = path;
    params.SignatureFieldName = QStringLiteral("Digital signature");
    params.PFXFileName = details.CertificateFile;
    params.PFXPassword = password;
    params.Reason = details.Reason;
    params.Location = details.Location;
    params.ContactInfo = details.ContactInfo;
    bool failed = false;
    // Both handlers only record the failure, so the wiping below still runs after an error.
    try {
        services.SignPDF(params);
    } catch (const Exception& e) {
        failed = true;
        error = e.Message();
    } catch (const std::exception& e) {
        failed = true;
        error = QString::fromUtf8(e.what());
    }
    WipeText(params.PFXPassword);
    // A failed signing leaves the kept certificate and password as they were: a retry, and the
    // next document, sign with them again without asking.
    if (!failed)
        remembered.Remember(details.CertificateFile, password);
    // Wiped last, because Remember still needs the password when signing succeeded.
    WipeText(password);
    return failed ? -1 : 1;
}

bool PreviewAsksToPrint(const std::function<bool()>& readControls, const std::function<void(QStringList&)>& build,
                        TPrintPreviewWnd* window, bool precisePreview)
{
    TPrintingServices* services = PrintingServicesOrTell();
    if (!services)
        return false;
    // Must precede the build: the window's script is made from the object that the controls are
    // read into here.
    if (!readControls())
        return false;
    QStringList script;
    build(script);
    // Any result but 1 counts as not printing, including 2 for a preview that could not be
    // prepared.
    return services->PreviewDocument(script, true, window, precisePreview) == 1;
}
