#pragma once
// The PDF tools of poppler and qpdf as tests read a made file: what a tool says of it, and a page
// drawn as a viewer shows it.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Testing {

// A tool's standard output; its exit code in `code` (-1 when it did not end normally).
inline QString RunPdfTool(const QString& program, const QStringList& arguments, int* code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (code)
        *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A page of the file drawn by poppler in gray at `dpi`.
inline QImage PdfPageImage(const QString& file, int page, int dpi)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page"));
    RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                            QString::number(page), QStringLiteral("-singlefile"), file, out});
    return QImage(out + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace Testing
