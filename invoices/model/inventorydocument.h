#pragma once
// The base of the notes that move goods in or out of a stock: a stock-managing document with
// inventory data of its own, which every note has, shallow or not.
#include "invoices/model/stockmanagingdocument.h"

#include <QStringList>

namespace Zoreradarod {

class TCustomer;
class TInventoryDocumentData;

class TInventoryDocument : public TStockManagingDocument {
public:
    explicit TInventoryDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                bool referential = false);

    // The names of the products of the lines; nothing here, the notes list theirs.
    virtual void GetProductNames(QStringList& names, bool unique) const;

    TInventoryDocumentData* GetInventoryData() const { return FInventoryData; }

    TUnsignedIntegerProperty InventoryDataId{this, 0, 1592};

protected:
    // The note's half of a correction: a type of its own within its pair, today as the issue
    // date, not posted, the corrected note's number, and the language, currency and order of
    // the source with new copies of its issuer and recipient. The lines follow in the note.
    void StartCorrectionOf(const TInventoryDocument& source, uint32_t correctionType);
    // Every active line's quantity negated, a positive result becoming 0.
    static void NegateQuantities(TStockManagingRecordsListBase& lines);

private:
    TInventoryDocumentData* FInventoryData = nullptr;
};

} // namespace Zoreradarod
