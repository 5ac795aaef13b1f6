#pragma once
// Turns the documents the Ordwell invoicing program stored for one company in one period
// into book entries, each with its VAT record and rate lines, held in memory: billvault reads
// the company's "ow.dat", its document query lists the chosen kinds of the period, and each
// listed document is fetched as object XML and rebuilt in the Ordwell model. On request it
// adds one summary entry per document group.
#include "foundation/datetime.h"

#include <QString>

#include <bitset>

namespace Qmdataspace {
class TBookItem;
class TBookItemsList;
} // namespace Qmdataspace

// Ordwell document types 1 to 23; bit n stands for type n.
using TFvDocumentKinds = std::bitset<24>;

class TFvToQmConverter {
public:
    TFvToQmConverter();
    TFvToQmConverter(const TFvToQmConverter&) = delete;
    TFvToQmConverter& operator=(const TFvToQmConverter&) = delete;

    // Dates a new summary entry with the end of the period, without contractor and without
    // VAT accounting.
    virtual void InitBookItem(Qmdataspace::TBookItem* item);
    // Fills FBookItems. Raises Exception with the user's text when billvault cannot read the
    // database or answer the query; a document that cannot be read or is not taken is skipped
    // without a word. Whatever happens, the ledger's factory is current and billvault's store
    // empty again when it returns.
    virtual void Convert();
    // One summary entry per document group whose live entries do not sum to 0, in the order
    // general, RR, internal; an entry's group is the Ordwell document type in its tag. Nothing
    // without both lists.
    virtual void AddMonthlySummaries();
    virtual ~TFvToQmConverter();

    TFvDocumentKinds FDocumentKinds;
    TDateTime FBeginDate;
    TDateTime FEndDate;
    unsigned FGeneralSalesAccount = 0;
    unsigned FDomesticVatQualification = 0;
    unsigned FICVatQualification = 0;
    unsigned FExportVatQualification = 0;
    unsigned FInternalAccount = 0;
    unsigned FInternalVatQualification = 0;
    unsigned FRRAccount = 0;
    unsigned FRRVatQualification = 0;
    bool FBookIntoVat = true;
    bool FBookIntoPkpir = true;
    // 1 one entry per document, 2 one summary entry per document group.
    unsigned FPkpirBookingMethod = 1;
    Qmdataspace::TBookItemsList* FBookItems = nullptr;   // not owned
    Qmdataspace::TBookItemsList* FSummaryItems = nullptr; // not owned
    QString FCompanyFolder;
};

// The Ordwell document types joined by ";", ascending ("1;2;5").
QString FvDocumentKindsText(const TFvDocumentKinds& kinds);
