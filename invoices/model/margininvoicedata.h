#pragma once
// The margin invoice's own data object: two settings of the margin scheme, stored and loaded
// with the invoice but read by no operation here, and the invoice's lines.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TMarginInvoiceRecordsList;

class TMarginInvoiceData : public TBasicDataObject {
public:
    explicit TMarginInvoiceData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                bool referential = false);

    // Null for shallow data.
    TMarginInvoiceRecordsList* GetRecords() const { return FRecords; }

    TBooleanProperty Flag532{this, false, 532};
    TUnsignedIntegerProperty Setting533{this, 0, 533, SignFV240MOR12};

private:
    TMarginInvoiceRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
