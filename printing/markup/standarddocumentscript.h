#pragma once
// A script whose body is written by one operation.
#include "printing/markup/folioviewerscriptbase.h"

class TStandardDocumentScript : public TFolioviewerScriptBase {
public:
    // Empties `output`, then writes the metrics, the head, the body and the footer into it.
    void Make(QStringList& output) override;
    virtual void GenerateBody() = 0;
};
