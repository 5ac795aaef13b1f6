#pragma once
// One row of a VAT register: a VAT item line of a book entry with the entry's document,
// counterparty, VAT record totals and position, as the store's VAT register query fills it.
// Computed for display and printing; never stored.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TVatRegisterRecord : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 27;

    // A row owns nothing and is never referential.
    explicit TVatRegisterRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    TVarcharProperty DocumentNumber;
    // Which dates of the VAT record these are depends on the register kind.
    TDateProperty FirstDate;
    TDateProperty SecondDate;
    TVarcharProperty CustomerName;
    TVarcharProperty CustomerAddress;
    TVarcharProperty CustomerNip;
    // Percent; -1 exempt, -2 not applicable, -3 undefined, as on VAT items.
    TDoubleProperty Rate;
    TCurrencyProperty Net;
    TCurrencyProperty Vat;
    TCurrencyProperty Gross;
    TCurrencyProperty TotalNet;
    TCurrencyProperty TotalVat;
    TCurrencyProperty TotalGross;
    // Sales register only.
    TUnsignedIntegerProperty SalesType;
    TUnsignedIntegerProperty BookItemPosition;
    TUnsignedIntegerProperty RegisterId;
};

} // namespace Qmdataspace
