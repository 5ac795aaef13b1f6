#pragma once
// One line of a sales register: a document with its customer data and its amounts at one
// VAT rate, beside the document's totals.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TSalesRegisterRecord : public TBasicDataObject {
public:
    explicit TSalesRegisterRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    TUnsignedIntegerProperty DocumentType{this, 0, 862, {}, "SALESREGISTERRECORD_DOCUMENT_TYPE"};
    TUnsignedIntegerProperty DocumentId{this, 0, 863, {}, "SALESREGISTERRECORD_DOCUMENT_ID"};
    TVarcharProperty SerialNo{this, QString(), 864, {}, "SALESREGISTERRECORD_SERIAL_NO"};
    TDateProperty DateOfIssue{this, TDateTime(EmptyDate), 865, {}, "SALESREGISTERRECORD_DATE_OF_ISSUE"};
    TDateProperty DateOfSale{this, TDateTime(EmptyDate), 866, {}, "SALESREGISTERRECORD_DATE_OF_SALE"};
    TVarcharProperty CustomerName{this, QString(), 867, {}, "SALESREGISTERRECORD_CUSTOMER_NAME"};
    TVarcharProperty CustomerAddress{this, QString(), 868, {}, "SALESREGISTERRECORD_CUSTOMER_ADDRESS"};
    TVarcharProperty CustomerNip{this, QString(), 869, {}, "SALESREGISTERRECORD_CUSTOMER_NIP"};
    TDoubleProperty TaxRate{this, 0.0, 870, {}, "SALESREGISTERRECORD_TAX_RATE"};
    TCurrencyProperty NetValue{this, Currency(), 871, {}, "SALESREGISTERRECORD_NET_VALUE"};
    TCurrencyProperty TaxAmount{this, Currency(), 872, {}, "SALESREGISTERRECORD_TAX_AMOUNT"};
    TCurrencyProperty GrossValue{this, Currency(), 873, {}, "SALESREGISTERRECORD_GROSS_VALUE"};
    TCurrencyProperty TotalNet{this, Currency(), 874, {}, "SALESREGISTERRECORD_TOTAL_NET"};
    TCurrencyProperty TotalTax{this, Currency(), 875, {}, "SALESREGISTERRECORD_TOTAL_TAX"};
    TCurrencyProperty TotalGross{this, Currency(), 876, {}, "SALESREGISTERRECORD_TOTAL_GROSS"};
    TUnsignedIntegerProperty RegisterId{this, 0, 877}; // the owning register: the list's link column
};

} // namespace Zoreradarod
