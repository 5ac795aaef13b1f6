#pragma once
// The receipt's own data object: it holds the receipt's lines.
#include "datacore/basicdataobject.h"

namespace Zoreradarod {

class TReceiptRecordsList;

class TReceiptData : public TBasicDataObject {
public:
    explicit TReceiptData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                          bool referential = false);

    // Null for shallow data.
    TReceiptRecordsList* GetRecords() const { return FRecords; }

private:
    TReceiptRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
