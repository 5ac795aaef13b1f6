#pragma once
// The data that every inventory note keeps: its stock, whether it was posted there, the
// number of the note it corrects and the order it was made from.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TInventoryDocumentData : public TBasicDataObject {
public:
    explicit TInventoryDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                    bool referential = false);

    TUnsignedIntegerProperty Stock{this, 1, 1572, {}, "INVENTORYDOCUMENTDATA_STOCK"};
    TBooleanProperty Accepted{this, false, 1573, {}, "INVENTORYDOCUMENTDATA_ACCEPTED"};
    TVarcharProperty CorrectedNoteNo{this, QString(), 1574};
    TUnsignedIntegerProperty OrderId{this, 0, 1575, SignFV271MOR16};
};

} // namespace Zoreradarod
