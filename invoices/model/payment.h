#pragma once
// One amount paid on an Ordwell document on one date. Invoices and interest notes keep their
// payments in one table: each payment names the data object it belongs to by id and type.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TBasicDocument;

class TPayment : public TBasicDataObject {
public:
    explicit TPayment(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                      bool referential = false);

    // The document three owner levels up (payment, list, data object, document); null when
    // there is none or it is no document.
    virtual TBasicDocument* GetDocument() const;

    TUnsignedIntegerProperty DocumentId{this, 0, 1192, {}, "PAYMENT_DOCUMENT_ID"}; // the lists' link column
    // The owner's object type: 22 an invoice's data, 65 an interest note's. Payments stored
    // before the column existed keep 22.
    TUnsignedIntegerProperty DocumentType;
    TDateProperty Date;
    TCurrencyProperty Amount{this, Currency(), 1195, {}, "PAYMENT_AMOUNT"};
    TTextProperty Remarks{this, QString(), 1196, {}, "PAYMENT_REMARKS"};
};

} // namespace Zoreradarod
