#pragma once
// The VAT side of a book entry: whether VAT is accounted at all, the dates that decide the
// period, the qualification of the transaction and its finer qualifications, the related-sales
// type and the rate lines.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TVatItemsList;

class TVatRecord : public TBasicDataObject {
public:
    explicit TVatRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                        bool referential = false);

    // None when the record was constructed bare.
    TVatItemsList* GetItems() const { return FItems; }

    TBooleanProperty OutsideVat;
    TDateProperty VatDate;
    TDateProperty IssueDate;
    // One bit of TVatQualification.
    TUnsignedIntegerProperty Qualification;
    // The finer qualifications of the VAT-7 edition 17, a bit set; 48 is 16 + 32: the second
    // choice of the buyer-is-taxpayer pair (8 or 16) and the first of the output-tax group.
    TUnsignedIntegerProperty SpecialQualifications;
    // 1 taxed, 2 exempt, 3 mixed, 0 none chosen.
    TUnsignedIntegerProperty SalesType;
    // Stored and copied; nothing gives it a meaning.
    TUnsignedIntegerProperty Reserved;
    TDateProperty SaleDate;
    TDateProperty ReceptionDate;

private:
    TVatItemsList* FItems = nullptr;
};

} // namespace Qmdataspace
