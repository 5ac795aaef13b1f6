#pragma once
// A ledger document: holds its common data by column 682. Receipts derive it and set their
// own type id.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TBasicDocumentData;

class TBasicDocument : public TBasicDataObject {
public:
    explicit TBasicDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                            bool referential = false);

    // None when the document was constructed bare.
    TBasicDocumentData* GetDocumentData() const { return FDocumentData; }

    TUnsignedIntegerProperty DocumentDataId;

private:
    TBasicDocumentData* FDocumentData = nullptr;
};

} // namespace Qmdataspace
