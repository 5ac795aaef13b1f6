#pragma once
// The accounting note's own data object: its payment terms, its lines and its payments.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TAccountingNotePaymentsList;
class TAccountingNoteRecordsList;
class TPaymentTerms;

class TAccountingNoteData : public TBasicDataObject {
public:
    explicit TAccountingNoteData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                 bool referential = false);

    // Null for shallow data.
    TPaymentTerms* GetPaymentTerms() const { return FPaymentTerms; }
    TAccountingNoteRecordsList* GetRecords() const { return FRecords; }
    TAccountingNotePaymentsList* GetPayments() const { return FPayments; }

    TUnsignedIntegerProperty PaymentTermsId{this, 0, 1452};
    TBooleanProperty Flag1453{this, false, 1453};

private:
    TPaymentTerms* FPaymentTerms = nullptr;
    TAccountingNoteRecordsList* FRecords = nullptr;
    TAccountingNotePaymentsList* FPayments = nullptr;
};

} // namespace Zoreradarod
