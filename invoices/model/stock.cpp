#include "invoices/model/stock.h"

namespace Zoreradarod {

TStock::TStock(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(75, parent, linkColumn, referential)
{
    SetId(1);
    if (!shallow)
        FItems = new TStockItemsList(this, 1514, 0);
}

void TStock::Reserved()
{
}

} // namespace Zoreradarod
