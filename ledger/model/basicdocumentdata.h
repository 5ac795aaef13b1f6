#pragma once
// The common part of the ledger's own documents: kind, sequence number, issue date, the entry
// it was booked into and remarks.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

// Document kinds: internal purchase and sale receipts, and the three cost-update receipts.
enum TDocumentKind : unsigned {
    dkInternalPurchase = 1,
    dkInternalSale = 2,
    dkCostDecrease24d = 3,
    dkCostIncrease24d = 4,
    dkCostDecrease22p = 5,
};

class TBasicDocumentData : public TBasicDataObject {
public:
    explicit TBasicDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                bool referential = false);

    TUnsignedIntegerProperty Kind;
    TVarcharProperty Number;
    TDateProperty IssueDate;
    // 0: not booked.
    TUnsignedIntegerProperty BookItemId;
    TTextProperty Remarks;
};

} // namespace Qmdataspace
