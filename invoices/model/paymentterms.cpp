#include "invoices/model/paymentterms.h"

#include "invoices/model/fvclock_p.h"

#include <QDate>

namespace Zoreradarod {

TPaymentTerms::TPaymentTerms(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(24, parent, linkColumn, false), Date(this, FvToday(), 1904, {}, "PAYMENTTERMS_DATE")
{
}

TDateTime TPaymentTerms::GetDueDate(const TPaymentTerms& terms, TDateTime dateOfIssue)
{
    const int count = terms.Count.GetValue();
    switch (terms.Kind.GetValue()) {
    case 0:
        return terms.Date.GetValue();
    case 1:
        return TDateTime(double(dateOfIssue) + count);
    case 2:
        return TDateTime(double(dateOfIssue) + 7.0 * count);
    case 3: {
        // QDate clips the day to the length of the month it lands in.
        const QDate due = DateTimeToQDate(dateOfIssue).addMonths(count);
        return due.isValid() ? QDateToDateTime(due) : TDateTime(EmptyDate);
    }
    default:
        return TDateTime(EmptyDate);
    }
}

TDateTime TPaymentTerms::GetEffectiveDueDate(const TPaymentTerms* terms, TDateTime dateOfIssue)
{
    if (!terms)
        return TDateTime(EmptyDate);
    const uint32_t mode = terms->Mode.GetValue();
    if (mode != 0 && mode != 1)
        return TDateTime(EmptyDate);
    return GetDueDate(*terms, dateOfIssue);
}

} // namespace Zoreradarod
