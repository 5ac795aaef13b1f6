#include "ledger/model/basicdocumentdata.h"

#include "ledger/model/clock_p.h"

namespace Qmdataspace {

TBasicDocumentData::TBasicDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(32, parent, linkColumn, referential),
      Kind(this, 0, 662),
      Number(this, QString(), 663),
      IssueDate(this, ClockToday(), 664),
      BookItemId(this, 0, 665),
      Remarks(this, QString(), 666)
{
}

} // namespace Qmdataspace
