/*
 * Replaces the global printing services in window tests. The constructor installs the object and
 * the destructor restores the previous services, so nested instances must end in reverse order.
 * Requests are recorded in public lists and counters, and the answers come from public fields that
 * a test sets before it runs a command. Calls are recorded before a set error is thrown, so a
 * failed attempt counts as well.
 */
#pragma once
// Printing services that print nothing: they record what the windows asked and answer as the
// test says, writing a small file where a PDF would be written. Installed for the life of
// the object.
#include "gui/framework/printingservices.h"
#include "gui/framework/rememberedcertificate.h"
#include "platform/os/exception.h"

#include <QFile>
#include <QList>

class TFakePrintingServices : public TPrintingServices {
public:
    TFakePrintingServices() : FPrevious(SetPrintingServices(this)) {}
    ~TFakePrintingServices() override { SetPrintingServices(FPrevious); }

    int PrintDocument(const QStringList& markup, bool, int, int) override
    {
        Printed << markup;
        if (!PrintError.isEmpty())
            throw Exception(PrintError);
        return 1;
    }
    int PreviewDocument(const QStringList& markup, bool, TPrintPreviewWnd*, bool precise) override
    {
        Previewed << markup;
        PreviewPrecise = precise;
        return PreviewAnswer;
    }
    void PrinterSetup(QWidget* owner) override
    {
        ++PrinterSetups;
        PrinterSetupOwners << owner;
    }
    void InitPDFParamsFromPrinter(TPDFParams& params) override
    {
        // An A4 page in millimetres. The resolution of 300 lets a test see that the parameters
        // were initialised here before the PDF was saved.
        params.PageWidth = 210;
        params.PageHeight = 297;
        params.Resolution = 300;
    }
    bool SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params, bool) override
    {
        // Recorded before anything can fail: PdfAsked counts the attempts, PdfWritten only the
        // files that were written.
        PdfAsked << fileName;
        // The copy is made before the chosen path is filled in, so it shows the parameters as the
        // window passed them.
        LastPdfParams = params;
        if (params.AskForPath) {
            if (ChosenPath.isEmpty())
                return false; // the save dialog was cancelled
            // The caller learns the chosen path through its own parameters, which are passed by
            // reference.
            params.UsersPath = ChosenPath;
        }
        if (PdfWriteFails)
            return false;
        // Opening fails when the folder does not exist, since QFile creates none. A test can use
        // such a path to make the write fail.
        QFile file(params.AskForPath ? params.UsersPath : fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(markup.join(u'\n').toUtf8());
        PdfWritten << file.fileName();
        return true;
    }
    void SignPDF(const TPDFSignatureParams& params) override
    {
        Signed << params;
        if (!SignError.isEmpty())
            throw Exception(SignError);
    }
    bool CanRunQuickPDF() override { return PdfRuns; }
    int ShowSignatureDialog() override
    {
        ++SignatureDialogs;
        return SignatureAnswer;
    }
    TSignatureDetails SignatureDetails() override { return Details; }
    int ShowCertificatePasswordPrompt() override
    {
        ++PasswordPrompts;
        // The typed text reaches the field whatever the answer is, also on a cancelled prompt.
        PromptField = PasswordTyped;
        return PromptAnswer;
    }
    QString TakeCertificatePassword() override
    {
        // Hands the password over once: the field is empty afterwards and a second call returns an
        // empty string.
        QString password = PromptField;
        PromptField.clear();
        return password;
    }
    // One instance for the life of the fake, so a remembered password lasts from one command to
    // the next.
    TRememberedCertificate& RememberedCertificate() override { return Remembered; }

    QList<QStringList> Printed, Previewed;
    QString PrintError;
    bool PreviewPrecise = false;
    int PreviewAnswer = 0;
    int PrinterSetups = 0;
    QList<QWidget*> PrinterSetupOwners;
    QStringList PdfAsked, PdfWritten;
    TPDFParams LastPdfParams;
    QString ChosenPath;
    bool PdfWriteFails = false; // asked, then nothing written
    QList<TPDFSignatureParams> Signed;
    QString SignError;
    bool PdfRuns = true;
    int SignatureDialogs = 0;
    // 1 is the value of mrOk, so dialogs are accepted unless a test says otherwise.
    int SignatureAnswer = 1;
    TSignatureDetails Details;
    int PasswordPrompts = 0;
    int PromptAnswer = 1;
    QString PasswordTyped;
    QString PromptField;
    TRememberedCertificate Remembered;

private:
    TPrintingServices* FPrevious;
};
