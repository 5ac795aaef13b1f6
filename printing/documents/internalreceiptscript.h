#pragma once
// The internal receipt of a purchase or a sale ("dowód wewnętrzny"): a heading with its kind
// and number, the dates, the amount and the title, the remarks and the issuer's signature.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TInternalReceipt;
}

class TInternalReceiptScript : public TDesignedDocumentScript {
public:
    TInternalReceiptScript() = default;

    // The layout both receipts share.
    void LoadPageLayout(const TMySettings& settings) override;
    void Make(QStringList& output) override;

    // The receipt to print; not owned, set before Make.
    Qmdataspace::TInternalReceipt* InternalReceipt() const { return FInternalReceipt; }
    void SetInternalReceipt(Qmdataspace::TInternalReceipt* value) { FInternalReceipt = value; }

protected:
    virtual void GenerateBody();
    // Adds the heading class; the list is not emptied first.
    virtual void DefineStyles();

private:
    Qmdataspace::TInternalReceipt* FInternalReceipt = nullptr;
};
