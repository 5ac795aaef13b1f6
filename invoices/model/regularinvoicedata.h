#pragma once
// The VAT invoice's own data object: it holds the invoice's lines.
#include "datacore/basicdataobject.h"

namespace Zoreradarod {

class TRegularInvoiceRecordsList;

class TRegularInvoiceData : public TBasicDataObject {
public:
    explicit TRegularInvoiceData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                 bool referential = false);

    // Null for shallow data.
    TRegularInvoiceRecordsList* GetRecords() const { return FRecords; }

private:
    TRegularInvoiceRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
