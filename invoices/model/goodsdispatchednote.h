#pragma once
// The goods dispatched note (document type 18, its correction 19): goods leaving a stock,
// priced as a VAT invoice's lines.
#include "invoices/model/inventorydocument.h"

namespace Zoreradarod {

class TGoodsDispatchedNoteData;
class TGoodsDispatchedNoteRecordsList;

class TGoodsDispatchedNote : public TInventoryDocument {
public:
    explicit TGoodsDispatchedNote(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    // The document's flags, with 0x10 for an incomplete recipient (unless the recipient is
    // left undefined), 8 for an incomplete issuer and 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    // On-set handler of the document type: a type other than 18 and 19 becomes 18.
    virtual void CheckDocumentType(uint32_t* value);
    // Null for a shallow note.
    virtual TGoodsDispatchedNoteRecordsList* GetRecords() const;
    // Fills this new note as the correction of a dispatched note (type 18): type 19, the
    // source's parties and lines with every quantity negated (a negative one becoming 0).
    // False, and nothing changed, for any other source.
    virtual bool MakeCorrectionOf(const TGoodsDispatchedNote* source);

    // The note data's method; 3 without note data.
    unsigned GetCalculationMethod() const;
    TGoodsDispatchedNoteData* GetNoteData() const { return FNoteData; }

    TUnsignedIntegerProperty NoteDataId{this, 0, 1662};

private:
    TGoodsDispatchedNoteData* FNoteData = nullptr;
};

} // namespace Zoreradarod
