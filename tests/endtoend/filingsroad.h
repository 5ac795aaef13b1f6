#pragma once
// What the filings road needs beside the shell's test fixture: the program's output half of
// the start-up (the outside libraries and the printing services), every window seam the
// program fills, the sibling program's store written by its fixture tool, and the outside
// tools that check the files handed in.
#include "app/startup.h"
#include "app/tests/shelltest.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Texts as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#include "gui/framework/printingservices.h"
#include "platform/vcl/printer.h"

#include <QList>

#include <memory>

// The program's printing services with a record of every PDF written: the markup the window
// built and the path the user chose.
class TFilingsPrintRecorder : public TPrintingServices {
public:
    struct TWrittenPdf {
        QString Path;
        QStringList Markup;
    };

    int PrintDocument(const QStringList& markup, bool showProgress, int firstPage, int lastPage) override;
    int PreviewDocument(const QStringList& markup, bool showProgress, TPrintPreviewWnd* window,
                        bool precisePreview) override;
    void PrinterSetup(QWidget* owner) override;
    void InitPDFParamsFromPrinter(TPDFParams& params) override;
    bool SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params,
                           bool showProgress) override;
    void SignPDF(const TPDFSignatureParams& params) override;
    bool CanRunQuickPDF() override;
    int ShowSignatureDialog() override;
    TSignatureDetails SignatureDetails() override;
    int ShowCertificatePasswordPrompt() override;
    QString TakeCertificatePassword() override;
    TRememberedCertificate& RememberedCertificate() override;

    QList<TWrittenPdf> Written;
};

struct TFilingsRoad {
    // As the full start-up: the outside libraries bound from the program folder and the
    // printing services installed; files the program opens outside are only recorded.
    void StartOutput();
    void StopOutput();
    // "ow.dat" of the import month in the folder, written by the fixture tool.
    static void WriteOrdwellStore(const QString& folder);

    // xmllint's complaints against the published schema; empty when the file is valid.
    static QString SchemaErrors(const QString& file, const char* schema);
    // qpdf --check's exit code (0: a sound PDF) and its report in `report`.
    static int PdfCheck(const QString& file, QString* report = nullptr);
    // The text pdftotext finds, in the page layout.
    static QString PdfText(const QString& file);
    // The text of the pages the renderer drew for the PDF written at the path: the same markup
    // written once more with its text kept (the windows write their pages as pictures), for
    // pdftotext to read. Empty when no such PDF was written.
    QString DrawnText(const QString& path, const QString& folder);

    TFilingsPrintRecorder Printing;
    // The system's printer while the road's own stands in.
    std::unique_ptr<Vcl::TPrinter> SystemPrinter;

    // The files the program opened outside after writing them, in order.
    static QStringList& OpenedOutside();
};
