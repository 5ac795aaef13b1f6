#include "ledger/model/stocktakinginfoitem.h"

namespace Qmdataspace {

TStockTakingInfoItem::TStockTakingInfoItem(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(58, parent, linkColumn, referential),
      TableId(this, 0, 1102),
      BookId(this, 0, 1103),
      BookItemId(this, 0, 1104),
      Date(this, TDateTime(0), 1105),
      Description(this, QString(), 1106),
      Value(this, Currency(), 1107),
      Kind(this, 0, 1108)
{
}

int TStockTakingInfoItem::Compare(const TBasicDataObject& other, int sortKey) const
{
    const auto* row = dynamic_cast<const TStockTakingInfoItem*>(&other);
    if (sortKey != 1105 || !row)
        return TBasicDataObject::Compare(other, sortKey);
    const double mine = Date.GetValue();
    const double theirs = row->Date.GetValue();
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

} // namespace Qmdataspace
