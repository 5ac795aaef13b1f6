#pragma once
// A document whose lines can post to the stock. The concrete documents point the records
// list at their line list; it stays null for a shallow document.
#include "invoices/model/basicdocument.h"

namespace Zoreradarod {

class TStockManagingRecordsListBase;

class TStockManagingDocument : public TBasicDocument {
public:
    using TBasicDocument::TBasicDocument;

    TStockManagingRecordsListBase* GetRecordsList() const { return FRecordsList; }

protected:
    TStockManagingRecordsListBase* FRecordsList = nullptr;
};

} // namespace Zoreradarod
