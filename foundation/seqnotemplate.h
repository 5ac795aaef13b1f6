#pragma once
// A document number template for one document type: a fixed prefix, a counter and a fixed
// suffix (DW/7/03/2019 is "DW/", 7 and "/#MM#/#RRRR#"). Prefix and suffix may hold date tokens.
#include "foundation/containeritem.h"

#include <QString>

class TSeqNoTemplate : public TContainerItem {
public:
    TSeqNoTemplate() = default;
    explicit TSeqNoTemplate(const TSeqNoTemplate* source);

    quint32 DocumentType() const { return FDocumentType; }
    void SetDocumentType(quint32 value) { FDocumentType = value; }
    const QString& Suffix() const { return FSuffix; }
    void SetSuffix(const QString& value) { FSuffix = value; }
    const QString& Prefix() const { return FPrefix; }
    void SetPrefix(const QString& value) { FPrefix = value; }
    // The least number of counter digits, zero-filled on the left; 0 means no filling.
    quint32 Padding() const { return FPadding; }
    void SetPadding(quint32 value) { FPadding = value; }

    void Copy(const TSeqNoTemplate* source);

private:
    quint32 FDocumentType = 0;
    QString FSuffix;
    QString FPrefix;
    quint32 FPadding = 0;
};
