#pragma once
// The RR invoice's own data object: the deduction of a contribution to an agricultural fund
// from what the purchaser pays the farmer, and the invoice's lines.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TRRInvoiceRecordsList;

class TRRInvoiceData : public TBasicDataObject {
public:
    explicit TRRInvoiceData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // Null for shallow data.
    TRRInvoiceRecordsList* GetRecords() const { return FRecords; }

    TBooleanProperty CompensateFund{this, false, 712, {}, "RRINVOICEDATA_COMPENSATE_FUND"};
    // Which fund; kept for the invoicing program, no amount depends on it.
    TUnsignedIntegerProperty Fund{this, 0, 713, {}, "RRINVOICEDATA_FUND"};
    // 1 an amount per unit of quantity, 2 a fraction of the net value.
    TUnsignedIntegerProperty FundMethod{this, 1, 714, {}, "RRINVOICEDATA_FUND_COMPENSATION_METHOD"};
    TDoubleProperty FundNetPercent{this, 0.001, 715, {}, "RRINVOICEDATA_FUND_NET_PERCENT"};
    TCurrencyProperty FundPerUnitRate{this, Currency::FromRaw(10), 716, {}, "RRINVOICEDATA_FUND_PER_UNIT_RATE"};
    // The fund amount is rounded to whole złoty.
    TBooleanProperty ApproximateFund{this, true, 717, {}, "RRINVOICEDATA_APPROXIMATE_FUND_AMOUNT"};

private:
    TRRInvoiceRecordsList* FRecords = nullptr;
};

} // namespace Zoreradarod
