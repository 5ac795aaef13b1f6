#pragma once
// A line of a fiscal receipt: always computed from gross prices, with no buyer's discount, and
// complete whatever it holds (the printer names the goods by their fiscal names).
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TFiscalReceipt;

class TFiscalReceiptRecord : public TRegInvoiceRecordBase {
public:
    explicit TFiscalReceiptRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    // By the receipt's discount type: 3 the product's own, 0 none, any other the receipt's.
    double GetDiscount() const override;
    // Always 2: from the rates' gross sums.
    unsigned GetCalculationMethod() const override;
    bool IsComplete() const override;
    // The owning receipt, through the list; null outside one.
    virtual TFiscalReceipt* GetInvoice() const;

    TUnsignedIntegerProperty ReceiptDataId{this, 0, 1782}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 1783};
    TUnsignedIntegerProperty QuantityId{this, 0, 1784, {}, "FISCALRECEIPTRECORD_QUANTITY"};
};

} // namespace Zoreradarod
