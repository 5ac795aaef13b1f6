#pragma once
// The data of the invoice that a correcting document corrects: its number, dates, kind, and
// its seller and purchaser as they stood on it.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TCustomer;

class TCrtDocumentData : public TBasicDataObject {
public:
    explicit TCrtDocumentData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                              bool referential = false);

    // Null for shallow data.
    TCustomer* GetSeller() const { return FSeller; }
    TCustomer* GetPurchaser() const { return FPurchaser; }

    TVarcharProperty SerialNo{this, QString(), 642, {}, "CRTDOCUMENTDATA_CI_SERIAL_NO"};
    TDateProperty DateOfIssue;
    TDateProperty DateOfSale;
    TBooleanProperty ContinuousSale{this, false, 645, {}, "CRTDOCUMENTDATA_CI_CONTINUOUS_SALE"};
    TUnsignedIntegerProperty SellerId{this, 0, 646, {}, "CRTDOCUMENTDATA_CI_SELLER"};
    TUnsignedIntegerProperty PurchaserId{this, 0, 647, {}, "CRTDOCUMENTDATA_CI_PURCHASER"};
    TUnsignedIntegerProperty CorrectedType{this, 0, 648, {}, "CRTDOCUMENTDATA_CI_TYPE"};

private:
    TCustomer* FSeller = nullptr;
    TCustomer* FPurchaser = nullptr;
};

} // namespace Zoreradarod
