// PKCS#12 certificate files given for signing a PDF file, on arbitrary bytes: the first byte's
// bit 0 chooses the password typed for the file (none, or "tajne hasło"), the rest is the
// file. The signing kit answers one of its results, never otherwise; a certificate that was
// taken signs a small document, and a signing that failed leaves no signed file behind.
#include "fuzz/fuzzinput.h"
#include "platform/quickpdf/quickpdf.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The smallest document the kit signs: one empty page, with its cross-reference table.
QByteArray Pkcs12FuzzDocument()
{
    const char* const objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < 3; ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

struct TPkcs12FuzzFiles {
    QTemporaryDir Folder;
    QByteArray Input = QFile::encodeName(Folder.filePath(QStringLiteral("zestawienie.pdf")));
    QByteArray Certificate = QFile::encodeName(Folder.filePath(QStringLiteral("podpis.p12")));
    QByteArray Output = QFile::encodeName(Folder.filePath(QStringLiteral("podpisane.pdf")));
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TPkcs12FuzzFiles files;
    static const bool ready = [] {
        FuzzWriteFile(QFile::decodeName(files.Input), Pkcs12FuzzDocument());
        return true;
    }();
    (void)ready;
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    FuzzWriteFile(QFile::decodeName(files.Certificate), input.Rest);
    const char* password = (input.Selector & 1) ? "tajne has\xC5\x82o" : "";
    const std::int32_t result =
        QuickPDF_SignFile(files.Input.constData(), nullptr, "Podpis", files.Output.constData(), files.Certificate.constData(),
                          password, "Zatwierdzenie", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "biuro@example.pl");
    if (result < 1 || result > 12)
        std::abort();
    const bool signedFile = QFile::exists(QFile::decodeName(files.Output));
    if (signedFile != (result == 1))
        std::abort(); // a failure left a file, or a success none
    if (signedFile)
        QFile::remove(QFile::decodeName(files.Output));
    return 0;
}
