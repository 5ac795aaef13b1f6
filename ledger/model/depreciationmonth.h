#pragma once
// One month of a depreciation year: the planned write-off and whether it has been booked into
// the revenue-and-expense book.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TDepreciationMonth : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 42;

    explicit TDepreciationMonth(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                bool referential = false);

    TUnsignedIntegerProperty Month{this, 0, 872}; // 1-12
    TCurrencyProperty Amount{this, Currency(), 873};
    TBooleanProperty Booked{this, false, 874};
    TUnsignedIntegerProperty YearId{this, 0, 875}; // link column of the months list
};

} // namespace Qmdataspace
