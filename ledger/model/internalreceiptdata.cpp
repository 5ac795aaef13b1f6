#include "ledger/model/internalreceiptdata.h"

#include "ledger/model/clock_p.h"

namespace Qmdataspace {

TInternalReceiptData::TInternalReceiptData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(34, parent, linkColumn, referential),
      Amount(this, Currency(), 702),
      Title(this, QString(), 703),
      TransactionDate(this, ClockToday(), 704)
{
}

} // namespace Qmdataspace
