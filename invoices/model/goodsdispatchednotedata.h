#pragma once
// The dispatched note's own data object: its discount rule, its calculation method and its
// lines.
#include "datacore/basicdataobject.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TGoodsDispatchedNoteRecordsList;

class TGoodsDispatchedNoteData : public TBasicDataObject {
public:
    explicit TGoodsDispatchedNoteData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                      bool shallow = false, bool referential = false);

    // Null for shallow data.
    TGoodsDispatchedNoteRecordsList* GetRecords() const { return FRecords; }

    // 0 none, 1 the recipient's, 3 each product's own, any other the note-wide discount.
    TUnsignedIntegerProperty DiscountType{this, 0, 1632};
    TDoubleProperty Discount{this, 0.0, 1633};
    // 1 from net amounts, 2 from gross amounts, 3 line by line.
    TUnsignedIntegerProperty CalculationMethod{this, 3, 1634};

private:
    TGoodsDispatchedNoteRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
