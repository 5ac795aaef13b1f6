#include "ledger/model/costupdatereceiptdata.h"

#include "ledger/model/clock_p.h"

namespace Qmdataspace {

TCostUpdateReceiptData::TCostUpdateReceiptData(TBasicDataObject* parent, uint16_t linkColumn, bool,
                                               bool referential)
    : TBasicDataObject(50, parent, linkColumn, referential),
      UpdateMonth(this, uint32_t(ClockMonth()), 1072),
      UpdateYear(this, uint32_t(ClockYear()), 1073),
      Amount(this, Currency(), 1074),
      Invoice(this, QString(), 1075),
      PaymentReceipt(this, QString(), 1076)
{
}

} // namespace Qmdataspace
