#pragma once
// The remitter, recipient and amount of a payment document, with the flags that take each
// of them from the invoice the document belongs to.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/textproperty.h"

namespace Zoreradarod {

class TPaymentDocumentData : public TBasicDataObject {
public:
    explicit TPaymentDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    TTextProperty RemitterText{this, QString(), 772, {}, "PAYMENTDOCUMENTDATA_REMITTER"};
    TBooleanProperty RemitterFromParent{this, false, 773};
    TTextProperty RecipientText{this, QString(), 774, {}, "PAYMENTDOCUMENTDATA_RECIPIENT"};
    TBooleanProperty RecipientFromParent{this, false, 775};
    TCurrencyProperty Amount{this, Currency(), 776, {}, "PAYMENTDOCUMENTDATA_AMOUNT"};
    TBooleanProperty AmountFromParent{this, true, 777, {}, "PAYMENTDOCUMENTDATA_AMOUNT_FROM_PARENT"};
};

} // namespace Zoreradarod
