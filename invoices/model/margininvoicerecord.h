#pragma once
// A line of a margin invoice: a product with a quantity at a gross price; the margin scheme
// shows no VAT.
#include "invoices/model/grossrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TMarginInvoice;

class TMarginInvoiceRecord : public TGrossRecordBase {
public:
    explicit TMarginInvoiceRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    // The owning invoice, through the list; null outside one.
    virtual TMarginInvoice* GetInvoice() const;

    TUnsignedIntegerProperty InvoiceDataId{this, 0, 562}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 563, {}, "MARGININVOICERECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 564, {}, "MARGININVOICERECORD_QUANTITYE"};
};

} // namespace Zoreradarod
