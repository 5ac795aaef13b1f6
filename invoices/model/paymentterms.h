#pragma once
// When and how a sale document is to be paid: a fixed date or a number of days, weeks or
// months after the date of issue, and the payment mode.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TPaymentTerms : public TBasicDataObject {
public:
    explicit TPaymentTerms(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    // The due date the terms give for that date of issue: kind 0 the fixed date, 1 days,
    // 2 weeks, 3 whole months (the day clipped to the target month's length); any other
    // kind the empty date.
    static TDateTime GetDueDate(const TPaymentTerms& terms, TDateTime dateOfIssue);
    // The empty date for missing terms and for every payment mode but cash (0) and
    // transfer (1), for which nothing falls due on a date; else GetDueDate.
    static TDateTime GetEffectiveDueDate(const TPaymentTerms* terms, TDateTime dateOfIssue);

    TUnsignedIntegerProperty Kind{this, 0, 1902};
    TIntegerProperty Count{this, 1, 1903};
    TDateProperty Date;
    // 0 cash, 1 transfer, 2 paid in cash, 3 paid by transfer, 4 card, 5 cash on delivery,
    // 6 compensation, 7 not applicable, 8 voucher, 9 cheque, 10 credit.
    TUnsignedIntegerProperty Mode{this, 7, 1905, {}, "PAYMENTTERMS_MODE"};
};

// A date `count` periods after `base`: kind 1 days, 2 weeks, 3 whole months (the day clipped
// to the target month's length); any other kind the empty date.
TDateTime AddTermsPeriod(unsigned kind, int count, TDateTime base);

} // namespace Zoreradarod
