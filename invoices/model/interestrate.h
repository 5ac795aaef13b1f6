#pragma once
// One row of the statutory interest-rate table: the yearly rate in force from a date until
// the day before the next row's date.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"

namespace Zoreradarod {

class TInterestRate : public TBasicDataObject {
public:
    explicit TInterestRate(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The last day the rate applies: the day before the next row's date, 2100-01-01 for the
    // last row, the empty date for a row outside a rate table. Meaningful once the table is
    // sorted by date.
    virtual TDateTime GetEndDate() const;

    TDateProperty Date{this, TDateTime(EmptyDate), 2052};
    TDoubleProperty Rate{this, 0.0, 2053}; // in the form CalculateInterest takes it
};

} // namespace Zoreradarod
