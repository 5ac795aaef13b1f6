#include "ledger/model/vatrecord.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/vatitemslist.h"

namespace Qmdataspace {

TVatRecord::TVatRecord(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(43, parent, linkColumn, referential),
      OutsideVat(this, false, 892),
      VatDate(this, ClockToday(), 893),
      IssueDate(this, ClockToday(), 894),
      Qualification(this, 1, 895),
      SpecialQualifications(this, 48, 896, "QM410MOR17"),
      SalesType(this, 1, 897),
      Reserved(this, 0, 898),
      SaleDate(this, ClockToday(), 899, "QM500MOR18"),
      ReceptionDate(this, ClockToday(), 900, "QM500MOR18")
{
    if (!flat)
        FItems = new TVatItemsList(this, 262);
}

} // namespace Qmdataspace
