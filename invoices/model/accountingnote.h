#pragma once
// An accounting note (document type 17): lines charging or crediting a counterparty outside
// VAT, with payment terms and payments, and its amounts in a second currency when the
// document is recalculated.
#include "invoices/model/basicdocument.h"

namespace Zoreradarod {

class TAccountingNoteData;
class TAccountingNotePaymentsList;
class TAccountingNoteRecordsList;
class TPaymentTerms;

class TAccountingNote : public TBasicDocument {
public:
    // The note data with its lists is made even for a shallow note; the flag reaches only the
    // document data.
    explicit TAccountingNote(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // The document's flags, with 0x10 and 8 for an incomplete recipient and issuer (a missing
    // one counts as incomplete) and 0x80 for a line without a title.
    unsigned GetMissingDataFlags() const override;
    // On-set handler of the document type: whatever is set, 17 is stored, even when the
    // column came by another value without the handler (a store's read, a copy, a clear).
    virtual void CheckDocumentType(uint32_t* value);
    virtual TAccountingNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TAccountingNotePaymentsList* GetPayments() const;

    TAccountingNoteData* GetNoteData() const { return FNoteData; }

    TUnsignedIntegerProperty NoteDataId{this, 0, 1472};

private:
    TAccountingNoteData* FNoteData = nullptr;
};

} // namespace Zoreradarod
