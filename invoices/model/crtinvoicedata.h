#pragma once
// The correcting invoice's own data object: it holds the correcting lines.
#include "datacore/basicdataobject.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TCrtInvoiceRecordsList;

class TCrtInvoiceData : public TBasicDataObject {
public:
    explicit TCrtInvoiceData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // Null for shallow data.
    TCrtInvoiceRecordsList* GetRecords() const { return FRecords; }

    TVarcharProperty Text1142{this, QString(), 1142};

private:
    TCrtInvoiceRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
