#pragma once
// A purchase or sale receipt the taxpayer issues where no invoice exists: the document data
// (682), then its receipt data (722).
#include "datacore/unsignedintegerproperty.h"
#include "ledger/model/basicdocument.h"

namespace Qmdataspace {

class TInternalReceiptData;

class TInternalReceipt : public TBasicDocument {
public:
    explicit TInternalReceipt(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                              bool referential = false);

    // None when the receipt was constructed bare.
    TInternalReceiptData* GetReceiptData() const { return FReceiptData; }

    TUnsignedIntegerProperty ReceiptDataId;

private:
    TInternalReceiptData* FReceiptData = nullptr;
};

} // namespace Qmdataspace
