#pragma once
// One rate line of a book entry's VAT record: net, rate, VAT and gross. The model stores the
// three amounts as given; the VAT items window proposes them.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TBookItem;

class TVatItem : public TBasicDataObject {
public:
    explicit TVatItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                      bool referential = false);

    // The entry that owns the item (list, VAT record, entry), or none.
    virtual TBookItem* GetBookItem() const;

    TUnsignedIntegerProperty VatRecordId{this, 0, 262};
    TCurrencyProperty Net{this, Currency(), 263};
    // Percent; -1 exempt, -2 not applicable, -3 undefined.
    TDoubleProperty Rate{this, 23.0, 264};
    TCurrencyProperty Vat{this, Currency(), 265};
    TCurrencyProperty Gross{this, Currency(), 266};
    TBooleanProperty StoredFlag{this, true, 267};
    TUnsignedIntegerProperty StoredNumber{this, 0, 268};
};

} // namespace Qmdataspace
