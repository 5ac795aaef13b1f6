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
    const uint32_t kind = terms.Kind.GetValue();
    return kind == 0 ? terms.Date.GetValue() : AddTermsPeriod(kind, terms.Count.GetValue(), dateOfIssue);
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

TDateTime AddTermsPeriod(unsigned kind, int count, TDateTime base)
{
    switch (kind) {
    case 1:
        return TDateTime(double(base) + count);
    case 2:
        return TDateTime(double(base) + 7.0 * count);
    case 3: {
        // QDate clips the day to the length of the month it lands in.
        const QDate date = DateTimeToQDate(base).addMonths(count);
        return date.isValid() ? QDateToDateTime(date) : TDateTime(EmptyDate);
    }
    default:
        return TDateTime(EmptyDate);
    }
}

} // namespace Zoreradarod
