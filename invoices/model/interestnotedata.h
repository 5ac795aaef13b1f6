#pragma once
// The interest note's own data object: its payment terms, its records and its payments.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TInterestNotePaymentsList;
class TInterestNoteRecordsList;
class TPaymentTerms;

class TInterestNoteData : public TBasicDataObject {
public:
    explicit TInterestNoteData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                               bool referential = false);

    // Null for shallow data.
    TPaymentTerms* GetPaymentTerms() const { return FPaymentTerms; }
    TInterestNoteRecordsList* GetRecords() const { return FRecords; }
    TInterestNotePaymentsList* GetPayments() const { return FPayments; }

    TUnsignedIntegerProperty PaymentTermsId{this, 0, 1342};
    TBooleanProperty StorePaymentInformation{this, false, 1343, SignFV200MOR12,
                                             "INTERESTNOTEDATA_STORE_PAYMENT_INFORMATION"};

private:
    TPaymentTerms* FPaymentTerms = nullptr;
    TInterestNoteRecordsList* FRecords = nullptr;
    TInterestNotePaymentsList* FPayments = nullptr;
};

} // namespace Zoreradarod
