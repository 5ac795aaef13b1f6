#pragma once
// By when a reminder or demand for payment is to be paid: a number of days, weeks or months
// after a base date, or the base date itself.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"

#include <QString>

namespace Zoreradarod {

class TAppointedDate : public TBasicDataObject {
public:
    explicit TAppointedDate(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // Kind 0 the base date itself; 1 days, 2 weeks, 3 months after it (the day clipped to the
    // month's length); any other kind the empty date.
    virtual TDateTime GetDate(TDateTime base) const;
    // The deadline in the words of the document language ([PAYMENTS] PaymentDateToWords: pl,
    // en or de), such as "14 dni", or the count alone for a kind without a unit; the display
    // text of GetDate for kind 0, with `dateOnly`, or in any other language.
    virtual QString Describe(TDateTime base, bool dateOnly) const;

    // 0 no period, 1 days, 2 weeks, 3 months.
    TUnsignedIntegerProperty Kind{this, 0, 1292};
    TIntegerProperty Count{this, 1, 1293};
    TDateProperty Date;
};

} // namespace Zoreradarod
