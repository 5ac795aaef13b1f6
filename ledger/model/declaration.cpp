#include "ledger/model/declaration.h"

#include "ledger/model/declarationdata.h"

namespace Qmdataspace {

TDeclaration::TDeclaration(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential), DeclarationDataId(this, 0, 542)
{
    if (!flat)
        FDeclarationData = new TDeclarationData(this, 542);
}

} // namespace Qmdataspace
