#include "ledger/model/declarationdata.h"

namespace Qmdataspace {

TDeclarationData::TDeclarationData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
}

} // namespace Qmdataspace
