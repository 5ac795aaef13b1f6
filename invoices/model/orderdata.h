#pragma once
// The order's own data object: its discount rule and calculation method, its payment terms,
// its items and its materials.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TMaterialsList;
class TOrderItemsList;
class TPaymentTerms;

class TOrderData : public TBasicDataObject {
public:
    explicit TOrderData(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                        bool referential = false);

    // Null for shallow data.
    TPaymentTerms* GetPaymentTerms() const { return FPaymentTerms; }
    TOrderItemsList* GetItems() const { return FItems; }
    TMaterialsList* GetMaterials() const { return FMaterials; }

    TUnsignedIntegerProperty Value2152{this, 8, 2152};
    TUnsignedIntegerProperty Value2153{this, 1, 2153};
    TDateProperty OrderDate{this, TDateTime(EmptyDate), 2154};
    TUnsignedIntegerProperty Value2155{this, 0, 2155};
    TDoubleProperty Discount{this, 0.0, 2156};
    // 0 none, 1 the recipient's, 3 each product's own, any other the order-wide discount.
    TUnsignedIntegerProperty DiscountType{this, 0, 2157};
    // 1 from net amounts, 2 from gross amounts, 3 item by item.
    TUnsignedIntegerProperty CalculationMethod{this, 3, 2158};
    TBooleanProperty Flag2159{this, false, 2159};
    TBooleanProperty Flag2160{this, false, 2160};
    TUnsignedIntegerProperty PaymentTermsId{this, 0, 2161};
    TTextProperty Text{this, QString(), 2162};
    TTextProperty SecondText{this, QString(), 2163};

private:
    TPaymentTerms* FPaymentTerms = nullptr;
    TOrderItemsList* FItems = nullptr;
    TMaterialsList* FMaterials = nullptr;
};

} // namespace Zoreradarod
