#pragma once
// What the printing tests share: textmorph bound from the deliverables folder, a printer of a
// known sheet in place of the system's, and the checks the documents must pass outside qm.
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/printer.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace Markuptest {

inline void BindTextmorph()
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
}

// Installs a recording printer of the given portrait sheet for the scope's lifetime.
class ScopedPrinter {
public:
    ScopedPrinter(int width, int height, int dpiX, int dpiY, Vcl::TPrinterOrientation orientation = Vcl::poPortrait)
    {
        Vcl::Printer(); // the system's printer is made first, so it is the one put back
        FPrevious = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{width, height, dpiX, dpiY}));
        Vcl::Printer()->SetOrientation(orientation);
    }
    ~ScopedPrinter() { Vcl::SetPrinter(std::move(FPrevious)); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    std::unique_ptr<Vcl::TPrinter> FPrevious;
};

// The scanner's 4960 x 7016 px A4 at 600 dpi, which measures 209 x 297 mm.
inline std::unique_ptr<ScopedPrinter> A4At600(Vcl::TPrinterOrientation orientation = Vcl::poPortrait)
{
    return std::make_unique<ScopedPrinter>(4960, 7016, 600, 600, orientation);
}

// Runs a command-line tool on the bytes; its exit code and what it wrote to stderr.
inline int RunTool(const QString& program, const QStringList& arguments, const QByteArray& input,
                   QByteArray* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// xmllint --noout: 0 for a well-formed document.
inline int XmllintNoout(const QByteArray& document, QByteArray* errors = nullptr)
{
    return RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")}, document, errors);
}

// iconv -f UTF-8: 0 when every byte sequence is UTF-8.
inline int IconvFromUtf8(const QByteArray& document)
{
    return RunTool(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                             QStringLiteral("UTF-8")},
                   document);
}

} // namespace Markuptest
