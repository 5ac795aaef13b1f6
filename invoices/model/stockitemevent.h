#pragma once
// One change of a stock item's quantity: when, why (for a document its number), which
// document caused it, the change and the quantity after it.
#include "datacore/basicdataobject.h"
#include "datacore/datetimeproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TProductQuantity;

class TStockItemEvent : public TBasicDataObject {
public:
    explicit TStockItemEvent(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // Null for a shallow event.
    TProductQuantity* GetQuantityChange() const { return FQuantityChange; }
    TProductQuantity* GetUpdatedQuantity() const { return FUpdatedQuantity; }

    TUnsignedIntegerProperty StockItemId{this, 0, 1552}; // the events list's link column
    // The moment the event was made, not the document's date.
    TDateTimeProperty Time;
    TTextProperty Description{this, QString(), 1554, {}, "STOCKITEMEVENT_DESCRIPTION"};
    TUnsignedIntegerProperty DocumentType{this, 0, 1555};
    TUnsignedIntegerProperty DocumentId{this, 0, 1556};
    TUnsignedIntegerProperty QuantityChangeId{this, 0, 1557, {}, "STOCKITEMEVENT_QUANTITY_CHANGE"};
    TUnsignedIntegerProperty UpdatedQuantityId{this, 0, 1558, {}, "STOCKITEMEVENT_UPDATED_QUANTITY"};

private:
    TProductQuantity* FQuantityChange = nullptr;
    TProductQuantity* FUpdatedQuantity = nullptr;
};

} // namespace Zoreradarod
