#pragma once
// The receipt that decreases or increases the costs of an earlier month ("dowód zmniejszenia
// kosztów" or "dowód zwiększenia kosztów"): a heading with its kind and number, the month,
// the amount and the documents it rests on, the remarks and the issuer's signature.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TCostUpdateReceipt;
}

class TCostUpdateReceiptScript : public TDesignedDocumentScript {
public:
    TCostUpdateReceiptScript() = default;

    // The layout both receipts share.
    void LoadPageLayout(const TMySettings& settings) override;
    void Make(QStringList& output) override;

    // The receipt to print; not owned, set before Make.
    Qmdataspace::TCostUpdateReceipt* CostUpdateReceipt() const { return FCostUpdateReceipt; }
    void SetCostUpdateReceipt(Qmdataspace::TCostUpdateReceipt* value) { FCostUpdateReceipt = value; }

protected:
    virtual void GenerateBody();
    // Adds the heading class; the list is not emptied first.
    virtual void DefineStyles();

private:
    Qmdataspace::TCostUpdateReceipt* FCostUpdateReceipt = nullptr;
};
