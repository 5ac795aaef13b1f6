#pragma once
// Every document of the Ordwell model: a thin object over its TBasicDocumentData. The
// concrete document classes fix their document types and add their own data objects.
#include "invoices/model/actualissuer.h"

#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

#include <initializer_list>

namespace Zoreradarod {

class TBasicDocumentData;
class TCustomer;

class TBasicDocument : public TBasicDataObject {
public:
    explicit TBasicDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // Another document with the same number (trimmed, ignoring case) while neither is a
    // duplicate copy.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;

    // The parties and extra issuers of the document data; null without it.
    virtual TCustomer* GetIssuer() const;
    virtual TCustomer* GetRecipient() const;
    virtual TActualIssuersList* GetActualIssuers() const;
    // Bits of mandatory data that is missing: 1 a blank number; the documents add their own.
    virtual unsigned GetMissingDataFlags() const;
    // The document's currency is the home currency (1), or it is recalculated into it.
    virtual bool IsInHomeCurrency() const;
    // The amounts are also recalculated between two set currencies, not both the home one.
    virtual bool HasHomeCurrencyRecalculation() const;

    // Null for a shallow document.
    TBasicDocumentData* GetDocumentData() const { return FDocumentData; }
    // The document type (column 1792); 0 without document data.
    unsigned GetDocumentType() const;

    TUnsignedIntegerProperty DocumentDataId{this, 0, 1832};

protected:
    // Sets the document type and from then on keeps it within `accepted`: any other value
    // is replaced by the column's current one. Nothing happens without document data.
    void FixDocumentType(uint32_t type, std::initializer_list<uint32_t> accepted);
    // Sets the document type past any handler of its column and hands the column back for
    // the class to install its own check; null, and nothing set, without document data.
    TUnsignedIntegerProperty* PresetDocumentType(uint32_t type);

private:
    TBasicDocumentData* FDocumentData = nullptr;
};

// The missing-data bits of a document that must name both parties in full and whose records
// must be complete: 8 for an incomplete issuer and 0x10 for an incomplete recipient
// (TCustomer::IsComplete; a missing party counts as incomplete), 0x80 when not all records
// are complete.
unsigned PartyAndRecordMissingDataFlags(const TBasicDocument& document, bool allRecordsComplete);

} // namespace Zoreradarod
