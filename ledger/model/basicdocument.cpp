#include "ledger/model/basicdocument.h"

#include "ledger/model/basicdocumentdata.h"

namespace Qmdataspace {

TBasicDocument::TBasicDocument(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(33, parent, linkColumn, referential), DocumentDataId(this, 0, 682)
{
    if (!flat)
        FDocumentData = new TBasicDocumentData(this, 682);
}

} // namespace Qmdataspace
