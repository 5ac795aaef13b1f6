#pragma once
// The printing services of the program: what the edit and list windows call for printing,
// the preview, the printer set-up and PDF files, on the operations of this module. The
// application installs one at start-up.
#include "gui/framework/printingservices.h"
#include "gui/framework/rememberedcertificate.h"

class TPrintOutputServices : public TPrintingServices {
public:
    int PrintDocument(const QStringList& markup, bool showProgress, int firstPage, int lastPage) override;
    int PreviewDocument(const QStringList& markup, bool showProgress, TPrintPreviewWnd* window,
                        bool precisePreview) override;
    // The standard printer set-up dialog on the application's printer; an error box when the
    // system has no printer to set up.
    void PrinterSetup(QWidget* owner) override;
    void InitPDFParamsFromPrinter(TPDFParams& params) override;
    bool SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params,
                           bool showProgress) override;
    bool CanRunQuickPDF() override;

    // Signing through the PDF kit, with the program's signature and password dialogs.
    void SignPDF(const TPDFSignatureParams& params) override;
    int ShowSignatureDialog() override;
    TSignatureDetails SignatureDetails() override;
    int ShowCertificatePasswordPrompt() override;
    QString TakeCertificatePassword() override;
    TRememberedCertificate& RememberedCertificate() override;

private:
    TRememberedCertificate FRemembered;
};

// The program's printing services, made on first use.
TPrintOutputServices& PrintOutputServices();
// Installs them as the windows' printing services.
void InstallPrintOutputServices();
