#pragma once
// A product held in the stock with the quantity on hand and the history of its changes.
#include "invoices/model/stockitemeventslist.h"

#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TProduct;
class TProductQuantity;

class TStockItem : public TBasicDataObject {
public:
    // A new item belongs to stock 1 and holds nothing.
    explicit TStockItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                        bool referential = false);

    // Null for a shallow item. The product is referential: the item refers to the stored
    // product and never saves it.
    TProduct* GetProduct() const { return FProduct; }
    TProductQuantity* GetQuantity() const { return FQuantity; }
    TStockItemEventsList* GetEvents() const { return FEvents; }

    TUnsignedIntegerProperty ProductId{this, 0, 1512};
    TUnsignedIntegerProperty QuantityId{this, 0, 1513};
    TUnsignedIntegerProperty StockId{this, 0, 1514}; // the stock's items list's link column

private:
    TProduct* FProduct = nullptr;
    TProductQuantity* FQuantity = nullptr;
    TStockItemEventsList* FEvents = nullptr;
};

using TStockItemsList = TItemsListBase<TStockItem, 74, 78>;

} // namespace Zoreradarod
