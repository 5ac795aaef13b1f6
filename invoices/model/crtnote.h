#pragma once
// The correcting note (document type 4): it corrects descriptive data of an invoice, the
// incorrect text against the corrected one, and settles no amount.
#include "invoices/model/crtdocument.h"

class TObjectProperty;

namespace Zoreradarod {

class TCrtNoteData;

class TCrtNote : public TCrtDocument {
public:
    explicit TCrtNote(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                      bool referential = false);

    // The correcting document's flags, with 8 and 0x10 for an incomplete issuer and
    // recipient, 0x200 for blank incorrect data and 0x100 for blank corrected data.
    unsigned GetMissingDataFlags() const override;
    // Nobody pays and nobody is paid.
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // The empty date.
    TDateTime GetDueDate() const override;
    // Not applicable (0).
    unsigned GetJpkInvoiceType() const override;
    // Columns 672 and 673; null without note data.
    virtual TObjectProperty* GetIncorrectDataProperty() const;
    virtual TObjectProperty* GetCorrectedDataProperty() const;

    TCrtNoteData* GetNoteData() const { return FNoteData; }

    TUnsignedIntegerProperty NoteDataId{this, 0, 692};

private:
    TCrtNoteData* FNoteData = nullptr;
};

} // namespace Zoreradarod
