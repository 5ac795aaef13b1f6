#pragma once
// The internal document that decreases or increases booked costs when an invoice was not paid
// in time or was paid later (document kinds 3, 4 and 5).
#include "datacore/unsignedintegerproperty.h"
#include "ledger/model/basicdocument.h"

namespace Qmdataspace {

class TCostUpdateReceiptData;

class TCostUpdateReceipt : public TBasicDocument {
public:
    explicit TCostUpdateReceipt(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                bool referential = false);

    // None when the receipt was constructed bare.
    TCostUpdateReceiptData* GetReceiptData() const { return FReceiptData; }

    TUnsignedIntegerProperty ReceiptDataId;

private:
    TCostUpdateReceiptData* FReceiptData = nullptr;
};

} // namespace Qmdataspace
