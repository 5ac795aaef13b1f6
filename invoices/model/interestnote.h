#pragma once
// An interest note (document type 16): interest charged for invoices paid late, one record
// per late payment, with payment terms and payments of its own like an invoice.
#include "invoices/model/vindicationdocument.h"

namespace Zoreradarod {

class TInterestNoteData;
class TInterestNotePaymentsList;
class TInterestNoteRecordsList;
class TPaymentTerms;

class TInterestNote : public TVindicationDocument {
public:
    // The document and interest settings are made even for a shallow note; the flag only
    // leaves out the note's own data.
    explicit TInterestNote(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The document's flags, with 0x10 and 8 for an incomplete recipient and issuer (a missing
    // one counts as incomplete) and 0x80 for a record without an invoice number.
    unsigned GetMissingDataFlags() const override;
    bool HasInvoiceRecords() const override;
    // On-set handler of the document type: any type other than 16 gives way to the current
    // one.
    virtual void CheckDocumentType(uint32_t* value);
    // Null without note data.
    virtual TInterestNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TInterestNotePaymentsList* GetPayments() const;

    TInterestNoteData* GetNoteData() const { return FNoteData; }

    TUnsignedIntegerProperty NoteDataId{this, 0, 1362};

private:
    TInterestNoteData* FNoteData = nullptr;
};

} // namespace Zoreradarod
