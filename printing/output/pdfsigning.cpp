#include "printing/output/pdfsigning.h"

#include "foundation/guiglossa.h"
#include "platform/os/exception.h"
#include "printing/output/quickpdflib.h"

#include <QByteArray>

QString SignPdfErrorText(int result)
{
    if (result >= 2 && result <= 12)
        return QDX_LngStrW("PRINTING", ("SignPDFError_" + QByteArray::number(result)).constData());
    return QDX_LngStrW("PRINTING", "SignPDFError_Undefined");
}

void SignPDF(const TPDFSignatureParams& params)
{
    TQuickPDF* kit = QuickPDF();
    if (!kit)
        throw Exception(SignPdfErrorText(0));
    const QString input = params.InputFileName;
    const bool inPlace = input.compare(params.OutputFileName, Qt::CaseInsensitive) == 0;
    // In place the kit writes the signed file beside the input and renames it over it, in one
    // step: deleting the input first and then moving a temporary file in would lose the document
    // whenever the move failed.
    const QString output = inPlace ? input : params.OutputFileName;
    const int result = kit->SignFile(input, params.OpenPassword, params.SignatureFieldName, output,
                                     params.PFXFileName, params.PFXPassword, params.Reason, params.Location,
                                     params.ContactInfo);
    if (result == 1)
        return;
    if (inPlace && result == 10)
        throw Exception(QDX_LngStrW("PRINTING", "SignPDFError_CantReplace"));
    throw Exception(SignPdfErrorText(result));
}
