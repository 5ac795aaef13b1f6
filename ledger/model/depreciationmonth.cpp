#include "ledger/model/depreciationmonth.h"

namespace Qmdataspace {

TDepreciationMonth::TDepreciationMonth(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
}

} // namespace Qmdataspace
