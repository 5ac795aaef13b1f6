#pragma once
// Prints one image file, fitted to the page within 10 mm margins.
#include "printing/markup/standarddocumentscript.h"

class TPrintImageScript : public TStandardDocumentScript {
public:
    TPrintImageScript();

    void GenerateBody() override;

    const QString& Path() const { return FPath; }
    void SetPath(const QString& value) { FPath = value; }
    // 0 top, 4 middle, 8 bottom.
    quint32 VertAlign() const { return FVertAlign; }
    void SetVertAlign(quint32 value) { FVertAlign = value; }
    // 0 left, 1 center, 2 right.
    quint32 HorzAlign() const { return FHorzAlign; }
    void SetHorzAlign(quint32 value) { FHorzAlign = value; }

private:
    QString FPath;
    quint32 FVertAlign = 0;
    quint32 FHorzAlign = 1;
};
