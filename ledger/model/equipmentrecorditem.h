#pragma once
// One piece of low-value equipment in the equipment record: what was bought, when, on which
// document, for how much, under which book position, and whether and why it was liquidated.
// Usually made from the book entry of its purchase, whose id it keeps so that the store can
// reconcile the record with the book.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TBookItem;

class TEquipmentRecordItem : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 24;

    explicit TEquipmentRecordItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                  bool referential = false);

    // Takes the purchase from the entry and clears the liquidation; the record link stays,
    // the list sets it when the item is added.
    virtual void AssignFromBookItem(const TBookItem& item);

    TDateProperty AcquisitionDate;
    TVarcharProperty DocumentNumber;
    TVarcharProperty Name;
    TCurrencyProperty Cost;
    // 0: the entry was not numbered.
    TUnsignedIntegerProperty BookPosition;
    // Liquidated or sold.
    TBooleanProperty Liquidated;
    TDateProperty LiquidationDate;
    TVarcharProperty LiquidationReason;
    TUnsignedIntegerProperty RecordId;
    // 0: entered by hand.
    TUnsignedIntegerProperty BookItemId;
};

} // namespace Qmdataspace
