#pragma once
// The goods received note (document type 20, its correction 21): goods coming into a stock
// from a supplier, who is the document's recipient. Its lines carry no prices.
#include "invoices/model/inventorydocument.h"

namespace Zoreradarod {

class TGoodsReceivedNoteData;
class TGoodsReceivedNoteSimpleRecordsList;

class TGoodsReceivedNote : public TInventoryDocument {
public:
    // The document data always comes, shallow or not; the note data and the preset type only
    // with the sub-objects.
    explicit TGoodsReceivedNote(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                bool referential = false);

    // The document's flags, with 0x2000 for an incomplete supplier (unless left undefined), 8
    // for an incomplete issuer and 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    // Null without note data.
    virtual TGoodsReceivedNoteSimpleRecordsList* GetRecords() const;
    // On-set handler of the document type: a type other than 20 and 21 becomes 20.
    virtual void CheckDocumentType(uint32_t* value);
    virtual TCustomer* GetSupplier() const;
    // Fills this new note as the correction of a received note (type 20): type 21, the
    // source's parties and lines with every quantity negated (a negative one becoming 0).
    // False, and nothing changed, for any other source.
    virtual bool MakeCorrectionOf(const TGoodsReceivedNote* source);

    TGoodsReceivedNoteData* GetNoteData() const { return FNoteData; }

    TUnsignedIntegerProperty NoteDataId{this, 0, 1712};

private:
    TGoodsReceivedNoteData* FNoteData = nullptr;
};

} // namespace Zoreradarod
