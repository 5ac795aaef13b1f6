#pragma once
// The received note's own data object: it holds the note's lines.
#include "datacore/basicdataobject.h"

namespace Zoreradarod {

class TGoodsReceivedNoteSimpleRecordsList;

class TGoodsReceivedNoteData : public TBasicDataObject {
public:
    explicit TGoodsReceivedNoteData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                    bool referential = false);

    // Null for shallow data.
    TGoodsReceivedNoteSimpleRecordsList* GetRecords() const { return FRecords; }

private:
    TGoodsReceivedNoteSimpleRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
