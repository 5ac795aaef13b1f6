#pragma once
// What a cost-update receipt adds to the document data: the month and year whose costs it
// updates, the amount, the invoice it refers to and the payment confirmation.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TCostUpdateReceiptData : public TBasicDataObject {
public:
    explicit TCostUpdateReceiptData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                    bool referential = false);

    TUnsignedIntegerProperty UpdateMonth;
    // Stored second, as it always was; its own column number keeps it reachable by column
    // (object XML, queries, undo) instead of being shadowed by the month.
    TUnsignedIntegerProperty UpdateYear;
    TCurrencyProperty Amount;
    TVarcharProperty Invoice;
    TVarcharProperty PaymentReceipt;
};

} // namespace Qmdataspace
