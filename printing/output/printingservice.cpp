/*
 * Passes the windows' printing calls on to the module's free functions and to the signature and
 * password dialogs. The leading :: matters where a method shares its name with a free function:
 * without it the method would call itself.
 */
#include "printing/output/printingservice.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "printing/output/certificatepasswordwnd.h"
#include "printing/output/digitalsignaturewnd.h"
#include "printing/output/pdfsigning.h"
#include "printing/output/printoutput.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/exception.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/printer.h"

int TPrintOutputServices::PrintDocument(const QStringList& markup, bool showProgress, int firstPage, int lastPage)
{
    // 0 also stands for a run refused because another is going or the printer cannot print.
    return ::PrintDocument(markup, showProgress, firstPage, lastPage) ? 1 : 0;
}

int TPrintOutputServices::PreviewDocument(const QStringList& markup, bool showProgress, TPrintPreviewWnd* window,
                                          bool precisePreview)
{
    // The preview takes a list that is not const and gives the window its address until the run
    // returns; the copy lives that long and keeps the caller's list unchanged.
    QStringList script = markup;
    return ::PreviewDocument(script, showProgress, window, precisePreview);
}

void TPrintOutputServices::PrinterSetup(QWidget* owner)
{
    QPrinter* device = Vcl::Printer()->Device();
    if (!device) {
        ErrorMsg(QDX_LngStrW("ERRORS", "ErrorPrinterSetup"));
        return;
    }
    Vcl::DialogService().PrinterSetup(*device, owner);
}

void TPrintOutputServices::InitPDFParamsFromPrinter(TPDFParams& params)
{
    ::InitPDFParamsFromPrinter(params);
}

bool TPrintOutputServices::SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params,
                                             bool showProgress)
{
    // With AskForPath set, the path the user picks comes back in params.UsersPath, even if the
    // save then fails.
    return ::SaveDocumentToPDF(markup, fileName, params, showProgress);
}

bool TPrintOutputServices::CanRunQuickPDF()
{
    // The system-version test of the PDF kit. Start-up loads the kit or ends, so in the program
    // this is always true; the kit's object is asked for only where no start-up ran (tests).
    return ::CanRunQuickPDF() && QuickPDF();
}

void TPrintOutputServices::SignPDF(const TPDFSignatureParams& params)
{
    ::SignPDF(params);
}

int TPrintOutputServices::ShowSignatureDialog()
{
    return DigitalSignatureWnd()->ShowModal();
}

TSignatureDetails TPrintOutputServices::SignatureDetails()
{
    TDigitalSignatureWnd* window = DigitalSignatureWnd();
    return {window->GetCertificateFile(), window->GetReason(), window->GetLocation(), window->GetContactInfo()};
}

int TPrintOutputServices::ShowCertificatePasswordPrompt()
{
    return CertificatePasswordWnd()->ShowModal();
}

QString TPrintOutputServices::TakeCertificatePassword()
{
    return CertificatePasswordWnd()->TakePassword();
}

TRememberedCertificate& TPrintOutputServices::RememberedCertificate()
{
    // A reference, not a copy: what one caller changes, the next one sees.
    return FRemembered;
}

TPrintOutputServices& PrintOutputServices()
{
    // Lives until the program exits, so the pointer given to SetPrintingServices stays valid.
    static TPrintOutputServices services;
    return services;
}

void InstallPrintOutputServices()
{
    SetPrintingServices(&PrintOutputServices());
}
