/*
 * Sets up the program's printing and file opening for end-to-end tests, and runs command-line
 * tools over the files that come out. StartOutput puts the recorder, an A4 printer and the opener
 * hook in place, and StopOutput takes them away again. In between, a successful PDF save leaves
 * its path and markup in the recorder, where DrawnText later finds them. The xmllint, qpdf and
 * pdftotext checks share one runner, which hands back the tool's words and its exit code.
 */
#include "filingsroad.h"

#include "foundation/windows/openurl.h"
#include "gui/framework/printingservices.h"
#include "printing/output/printingservice.h"
#include "printing/output/printoutput.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool FilingsRecordOpened(const QUrl& url)
{
    // toLocalFile() is empty for a URL that is not a file, so a web address is recorded as an
    // empty string.
    TFilingsRoad::OpenedOutside() << url.toLocalFile();
    return true;
}

// A tool's standard output and error; its exit code in `code` (-1 when it did not run).
QString FilingsRunTool(const char* tool, const QStringList& arguments, int& code)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    code = -1;
    if (program.isEmpty())
        return QStringLiteral("%1 is not installed (scripts/install-deps)").arg(QString::fromLatin1(tool));
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started. The code is still -1 then, and the text
    // returned says why.
    if (!process.waitForFinished(120000))
        return QStringLiteral("%1 did not finish").arg(QString::fromLatin1(tool));
    code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // All of the standard output comes first, then all of the errors, whatever order the tool
    // wrote them in.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

QStringList& TFilingsRoad::OpenedOutside()
{
    // One list for the whole process, since the opener is a plain function with no road object to
    // reach. StartOutput empties it for the next test.
    static QStringList opened;
    return opened;
}

void TFilingsRoad::StartOutput()
{
    // Once a process, as the program does: loading a library again unloads it first, and what
    // it made for the test before would be left behind.
    [[maybe_unused]] static const bool loaded = [] {
        LoadOutsideLibraries(OutsideLibraries());
        return true;
    }();
    // As the start-up installs them, with the record beside.
    InstallPrintOutputServices();
    SetPrintingServices(&Printing);
    // The bookkeeper's desk has an A4 printer: a preview is laid out on its sheet, and a
    // system without one previews nothing.
    Vcl::Printer(); // the system's printer is made first, so it is the one put back
    SystemPrinter = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), true));
    OpenedOutside().clear();
    SetUrlOpener(&FilingsRecordOpened);
}

void TFilingsRoad::StopOutput()
{
    SetUrlOpener(nullptr);
    SetPrintingServices(nullptr);
    // Empty when StartOutput never ran, and the current printer is then left alone.
    if (SystemPrinter)
        Vcl::SetPrinter(std::move(SystemPrinter));
}

// The ASSERT macros return from this function only, so a calling test runs on unless it checks for
// the failure itself.
void TFilingsRoad::WriteOrdwellStore(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    int code = -1;
    QProcess tool;
    tool.start(QStringLiteral(QM_OWFIXTURE_TOOL), {folder + QStringLiteral("/ow.dat"), QStringLiteral("--import-month")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    code = tool.exitCode();
    ASSERT_EQ(code, 0) << tool.readAllStandardError().constData();
    // The program file the settings' check looks for beside the store.
    QFile program(folder + QStringLiteral("/ow"));
    // Opening for writing creates the file, and it stays empty.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
}

QString TFilingsRoad::SchemaErrors(const QString& file, const char* schema)
{
    int code = -1;
    const QString said = FilingsRunTool("xmllint", {QStringLiteral("--nonet"), QStringLiteral("--noout"),
                                                    QStringLiteral("--schema"),
                                                    QStringLiteral(QM_JPK_SCHEMA_DIR "/") + QString::fromUtf8(schema),
                                                    file},
                                        code);
    // xmllint also prints a line for a valid file, so the exit code decides. A missing tool gives
    // -1, and its message comes back as the complaint.
    return code == 0 ? QString() : said;
}

int TFilingsRoad::PdfCheck(const QString& file, QString* report)
{
    int code = -1;
    const QString said = FilingsRunTool("qpdf", {QStringLiteral("--check"), file}, code);
    if (report)
        *report = said;
    return code;
}

QString TFilingsRoad::PdfText(const QString& file)
{
    int code = -1;
    // The "-" sends the text to standard output. The exit code is dropped, so a message about a
    // missing tool comes back as the text.
    return FilingsRunTool("pdftotext", {QStringLiteral("-layout"), file, QStringLiteral("-")}, code);
}

QString TFilingsRoad::DrawnText(const QString& path, const QString& folder)
{
    // Paths are compared exactly, and the first record with the path is used if it was written
    // more than once.
    for (const TFilingsPrintRecorder::TWrittenPdf& written : Printing.Written) {
        if (written.Path != path)
            continue;
        TPDFParams params;
        ::InitPDFParamsFromPrinter(params);
        params.AsGraphics = false;
        // With the asking off, the copy goes to the name given here.
        params.AskForPath = false;
        const QString drawn = folder + QStringLiteral("/drawn.pdf");
        if (!::SaveDocumentToPDF(written.Markup, drawn, params, false))
            return QString();
        const QString text = PdfText(drawn);
        QFile::remove(drawn);
        return text;
    }
    return QString();
}

int TFilingsPrintRecorder::PrintDocument(const QStringList& markup, bool showProgress, int firstPage, int lastPage)
{
    return PrintOutputServices().PrintDocument(markup, showProgress, firstPage, lastPage);
}

int TFilingsPrintRecorder::PreviewDocument(const QStringList& markup, bool showProgress, TPrintPreviewWnd* window,
                                           bool precisePreview)
{
    return PrintOutputServices().PreviewDocument(markup, showProgress, window, precisePreview);
}

void TFilingsPrintRecorder::PrinterSetup(QWidget* owner)
{
    PrintOutputServices().PrinterSetup(owner);
}

void TFilingsPrintRecorder::InitPDFParamsFromPrinter(TPDFParams& params)
{
    PrintOutputServices().InitPDFParamsFromPrinter(params);
}

bool TFilingsPrintRecorder::SaveDocumentToPDF(const QStringList& markup, const QString& fileName, TPDFParams& params,
                                              bool showProgress)
{
    const bool written = PrintOutputServices().SaveDocumentToPDF(markup, fileName, params, showProgress);
    // Only a successful save is recorded. The path is read after the call because the user's
    // choice comes back in `params`; without asking, it is `fileName`.
    if (written)
        Written.append({params.AskForPath ? params.UsersPath : fileName, markup});
    return written;
}

void TFilingsPrintRecorder::SignPDF(const TPDFSignatureParams& params)
{
    PrintOutputServices().SignPDF(params);
}

bool TFilingsPrintRecorder::CanRunQuickPDF()
{
    return PrintOutputServices().CanRunQuickPDF();
}

int TFilingsPrintRecorder::ShowSignatureDialog()
{
    return PrintOutputServices().ShowSignatureDialog();
}

TSignatureDetails TFilingsPrintRecorder::SignatureDetails()
{
    return PrintOutputServices().SignatureDetails();
}

int TFilingsPrintRecorder::ShowCertificatePasswordPrompt()
{
    return PrintOutputServices().ShowCertificatePasswordPrompt();
}

QString TFilingsPrintRecorder::TakeCertificatePassword()
{
    return PrintOutputServices().TakeCertificatePassword();
}

TRememberedCertificate& TFilingsPrintRecorder::RememberedCertificate()
{
    return PrintOutputServices().RememberedCertificate();
}
