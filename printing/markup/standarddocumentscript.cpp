#include "printing/markup/standarddocumentscript.h"

void TStandardDocumentScript::Make(QStringList& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
    // The list is the caller's: the script keeps no hold on it after the document is made.
    FOutput = nullptr;
}
