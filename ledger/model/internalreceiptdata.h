#pragma once
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

// What an internal receipt adds to the document data: amount, title and transaction date.
class TInternalReceiptData : public TBasicDataObject {
public:
    explicit TInternalReceiptData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                  bool referential = false);

    TCurrencyProperty Amount;
    TVarcharProperty Title;
    TDateProperty TransactionDate;
};

} // namespace Qmdataspace
