#pragma once
// The invoice-wide settings of every Ordwell document with amounts (discount, calculation
// method, VAT date, the simplified, reverse-charge and exemption flags, the down-payment
// scope) with the invoice's payment documents and payments.
#include "invoices/model/fvsigns.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/itemslistbase.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TInvoicePaymentsList;
class TPaymentReceipt;
class TRemittanceForm;

using TPaymentReceiptsList = TItemsListBase<TPaymentReceipt, 52, 56>;
using TRemittanceFormsList = TItemsListBase<TRemittanceForm, 51, 57>;

class TBasicInvoiceData : public TBasicDataObject {
public:
    explicit TBasicInvoiceData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                               bool referential = false);

    // Keeps the discount a fraction from 0 to 1.
    virtual void OnDiscountSet(double* value);

    // Null for shallow data.
    TPaymentReceiptsList* GetPaymentReceipts() const { return FPaymentReceipts; }
    TRemittanceFormsList* GetRemittanceForms() const { return FRemittanceForms; }
    TInvoicePaymentsList* GetPayments() const { return FPayments; }

    TUnsignedIntegerProperty Kp{this, 0, 1852, {}, "BASICINVOICEDATA_KP"};
    TUnsignedIntegerProperty Kw{this, 0, 1853, {}, "BASICINVOICEDATA_KW"};
    TUnsignedIntegerProperty Remittance{this, 0, 1854, {}, "BASICINVOICEDATA_REMITTANCE"};
    TUnsignedIntegerProperty Territoriality{this, 0, 1855, {}, "BASICINVOICEDATA_TERRITORIALITY"}; // 0 domestic
    TDoubleProperty Discount{this, 0.0, 1856, {}, "BASICINVOICEDATA_DISCOUNT"};
    // 0 none, 1 the recipient's, 3 each product's own, any other the invoice-wide discount.
    TUnsignedIntegerProperty DiscountType{this, 0, 1857, {}, "BASICINVOICEDATA_DISCOUNT_TYPE"};
    TDateProperty VatDate;
    TBooleanProperty StorePaymentInformation{this, false, 1859, SignFV192MOR11,
                                             "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION"};
    // 1 from net prices, 2 from gross prices, 3 item by item.
    TUnsignedIntegerProperty CalculationMethod{this, 3, 1860, SignFV192MOR11};
    TBooleanProperty Flag1861{this, false, 1861, SignFV230MOR12};
    TUnsignedIntegerProperty SourceDocumentId{this, 0, 1862, SignFV230MOR12};
    TUnsignedIntegerProperty SourceDocumentType{this, 0, 1863, SignFV230MOR12};
    TBooleanProperty ReverseCharge{this, false, 1864, SignFV240MOR12, "BASICINVOICEDATA_REVERSE_CHARGE"};
    TBooleanProperty Simplified{this, false, 1865, SignFV240MOR12, "BASICINVOICEDATA_SIMPLIFIED"};
    TBooleanProperty VatExempt{this, false, 1866, SignFV260MOR13};
    TUnsignedIntegerProperty OrderId{this, 0, 1867, SignFV271MOR16, {}, SiblingSignLZ120MOR16};
    // 0 not set, 1 whole amount, 2 down payment, 3 final settlement.
    TUnsignedIntegerProperty Scope{this, 0, 1868, SignFV271MOR16, "BASICINVOICEDATA_SCOPE", SiblingSignLZ120MOR16};
    TUnsignedIntegerProperty Value1869{this, 1, 1869, SignFV300MOR17};
    TVarcharProperty Text1870{this, QString(), 1870, SignFV300MOR17};
    TDoubleProperty Value1871{this, 0.0, 1871, SignFV300MOR17};

private:
    TPaymentReceiptsList* FPaymentReceipts = nullptr;
    TRemittanceFormsList* FRemittanceForms = nullptr;
    TInvoicePaymentsList* FPayments = nullptr;
};

} // namespace Zoreradarod
