#pragma once
// The fiscal receipt's own data object: whether it was printed, the document it was made
// from, how it was paid, the time of the sale and its ordinal number, and its lines.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/timeproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TFiscalReceiptRecordsList;

class TFiscalReceiptData : public TBasicDataObject {
public:
    explicit TFiscalReceiptData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                bool referential = false);

    // Null for shallow data.
    TFiscalReceiptRecordsList* GetRecords() const { return FRecords; }

    TBooleanProperty Printed{this, false, 1752, {}, "FISCALRECEIPTDATA_PRINTED"};
    TUnsignedIntegerProperty SourceObjectId{this, 0, 1753};
    TUnsignedIntegerProperty SourceObjectType{this, 0, 1754};
    // 1 cash, 2 card, 3 voucher, 4 cheque, 5 credit, 6 other; 0 none.
    TUnsignedIntegerProperty PaymentMode{this, 0, 1755, {}, "FISCALRECEIPTDATA_PAYMENT_MODE"};
    TTimeProperty SaleTime{this, TDateTime(), 1756, {}, "FISCALRECEIPTDATA_TIME"};
    TIntegerProperty OrdinalNumber{this, 0, 1757, {}, "FISCALRECEIPTDATA_ORDINAL_NUMBER"};

private:
    TFiscalReceiptRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
