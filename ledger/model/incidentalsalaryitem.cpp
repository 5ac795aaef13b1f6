#include "ledger/model/incidentalsalaryitem.h"

namespace Qmdataspace {

TIncidentalSalaryItem::TIncidentalSalaryItem(TBasicDataObject* parent, uint16_t linkColumn, bool,
                                             bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
}

} // namespace Qmdataspace
