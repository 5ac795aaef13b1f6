#pragma once
// The yearly income computation of a book ("Obliczenie dochodu za rok"): the revenue, the
// costs built up from the stock-takings, purchases, side costs and other expenses, and the
// income, as one table of captions and amounts. The figures come computed in the summary.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TBookSummary;
}

class TBookSummaryScript : public TDesignedDocumentScript {
public:
    TBookSummaryScript() = default;

    void LoadPageLayout(const TMySettings& settings) override;
    void Make(QStringList& output) override;

    // The summary to print; not owned, set before Make.
    Qmdataspace::TBookSummary* BookSummary() const { return FBookSummary; }
    void SetBookSummary(Qmdataspace::TBookSummary* value) { FBookSummary = value; }

protected:
    virtual void GenerateBody();

private:
    Qmdataspace::TBookSummary* FBookSummary = nullptr;
};
