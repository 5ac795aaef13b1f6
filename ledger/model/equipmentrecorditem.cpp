#include "ledger/model/equipmentrecorditem.h"

#include "ledger/model/bookitem.h"
#include "ledger/model/clock_p.h"

namespace Qmdataspace {

TEquipmentRecordItem::TEquipmentRecordItem(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential),
      AcquisitionDate(this, ClockToday(), 442),
      DocumentNumber(this, QString(), 443),
      Name(this, QString(), 444),
      Cost(this, Currency(), 445),
      BookPosition(this, 0, 446),
      Liquidated(this, false, 447),
      LiquidationDate(this, EmptyDate, 448),
      LiquidationReason(this, QString(), 449),
      RecordId(this, 0, 450),
      BookItemId(this, 0, 451)
{
}

void TEquipmentRecordItem::AssignFromBookItem(const TBookItem& item)
{
    AcquisitionDate.SetValue(item.EventDate.GetValue());
    DocumentNumber.SetValue(item.DocumentNumber.GetValue());
    Name.SetValue(item.Description.GetValue());
    Cost.SetValue(item.Amount.GetValue());
    // Entry positions are never negative; a damaged one must not wrap into a huge position.
    const int position = item.Position.GetValue();
    BookPosition.SetValue(position > 0 ? uint32_t(position) : 0);
    Liquidated.SetValue(false);
    LiquidationDate.SetValue(EmptyDate);
    LiquidationReason.SetValue(QString());
    BookItemId.SetValue(item.GetId());
}

} // namespace Qmdataspace
