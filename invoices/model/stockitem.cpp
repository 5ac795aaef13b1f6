#include "invoices/model/stockitem.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TStockItem::TStockItem(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(74, parent, linkColumn, referential)
{
    StockId.SetValue(1);
    if (shallow)
        return;
    FProduct = new TProduct(this, 1512, false, true);
    FQuantity = new TProductQuantity(this, 1513);
    FQuantity->Quantity.SetValue(0.0);
    FEvents = new TStockItemEventsList(this, 1552, 0);
}

} // namespace Zoreradarod
