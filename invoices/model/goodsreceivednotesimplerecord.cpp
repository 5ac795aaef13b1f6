#include "invoices/model/goodsreceivednotesimplerecord.h"

#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TGoodsReceivedNoteSimpleRecord::TGoodsReceivedNoteSimpleRecord(TBasicDataObject* parent, uint16_t linkColumn,
                                                               bool shallow, bool referential)
    : TStockManagingRecordBase(82, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 1732, false, false);
    FQuantity = new TProductQuantity(this, 1733);
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecord::GetNote() const
{
    return dynamic_cast<TGoodsReceivedNote*>(GetDocument());
}

bool TGoodsReceivedNoteSimpleRecord::IsComplete() const
{
    return FProduct && !FProduct->Name.IsBlank() && !FProduct->UnitType.IsBlank();
}

} // namespace Zoreradarod
