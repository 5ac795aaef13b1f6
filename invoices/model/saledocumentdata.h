#pragma once
// The sale columns of a sale document: date of sale and the payment terms.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TPaymentTerms;

class TSaleDocumentData : public TBasicDataObject {
public:
    explicit TSaleDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                               bool referential = false);

    // Null for shallow data.
    TPaymentTerms* GetPaymentTerms() const { return FPaymentTerms; }

    TDateProperty DateOfSale;
    TBooleanProperty ContinuousSale{this, false, 1923, {}, "SALEDOCUMENTDATA_CONTINUOUS_SALE"};
    TUnsignedIntegerProperty PaymentTermsId{this, 0, 1924, {}, "SALEDOCUMENTDATA_PAYMENT_TERMS"};
    TBooleanProperty DelayedOwnershipTransfer{this, false, 1925, {}, "SALEDOCUMENTDATA_DELAYED_OWNERSHIP_TRANSFER"};

private:
    TPaymentTerms* FPaymentTerms = nullptr;
};

} // namespace Zoreradarod
