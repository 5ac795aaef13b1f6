#pragma once
// The bank fields of a remittance form.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TRemittanceFormData : public TBasicDataObject {
public:
    explicit TRemittanceFormData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                 bool referential = false);

    // With 1 the remitter's account is required.
    TUnsignedIntegerProperty PaymentMode{this, 1, 802, {}, "REMITTANCEFORMDATA_PAYMENT_MODE"};
    TVarcharProperty RemittersAccount{this, QString(), 803, {}, "REMITTANCEFORMDATA_REMITTERS_ACCOUNT"};
    TVarcharProperty RecipientsAccount{this, QString(), 804, {}, "REMITTANCEFORMDATA_RECIPIENTS_ACCOUNT"};
    // 0 a payment received, 1 a payment made (a refund), whose balance counts negative.
    TUnsignedIntegerProperty TransactionType{this, 0, 805, {}, "REMITTANCEFORMDATA_TRANSACTION_TYPE"};
    // With 1 neither the remitter's name nor account is required.
    TUnsignedIntegerProperty Purpose{this, 0, 806, {}, "REMITTANCEFORMDATA_PURPOSE"};
};

} // namespace Zoreradarod
