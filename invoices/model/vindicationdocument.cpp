#include "invoices/model/vindicationdocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/fvtables.h"
#include "invoices/model/vindicationdocumentdata.h"

#include "foundation/vatcalc.h"

#include <cmath>

namespace Zoreradarod {

TVindicationDocument::TVindicationDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                           bool referential)
    : TBasicDocument(parent, linkColumn, shallow, referential)
{
    if (!shallow)
        FVindicationData = new TVindicationDocumentData(this, 1402, false, false);
}

bool TVindicationDocument::TakesInvoiceCurrency(const TBasicInvoice& invoice, bool& recalculated) const
{
    const TBasicDocumentData* mine = GetDocumentData();
    const TBasicDocumentData* theirs = invoice.GetDocumentData();
    if (!mine || !theirs)
        return false;
    const uint32_t currency = mine->BaseCurrency.GetValue();
    recalculated = theirs->BaseCurrency.GetValue() != currency;
    if (!recalculated)
        return true;
    return theirs->RecalcCurrency.GetValue() == currency && theirs->RecalcBetweenCurrencies.GetValue();
}

Currency TVindicationDocument::InterestAfterDueDate(Currency amount, double recordRate, TDateTime due,
                                                    TDateTime until) const
{
    // Interest from the day after an empty due date would run from the end of 1899.
    if (!FVindicationData || double(due) == EmptyDate)
        return Currency();
    const TDateTime from(double(due) + 1);
    const uint32_t mode = FVindicationData->InterestMode.GetValue();
    if (mode == 3)
        return InterestRatesList()->CalculateInterest(amount, from, until);
    const double rate = mode == 1 ? FVindicationData->InterestRate.GetValue() : recordRate;
    return CalculateInterest(amount, rate, from, until);
}

TDateTime InvoiceDueOrIssueDate(const TBasicInvoice& invoice)
{
    const TDateTime due = invoice.GetDueDate();
    if (double(due) != EmptyDate)
        return due;
    const TBasicDocumentData* data = invoice.GetDocumentData();
    return data ? data->DateOfIssue.GetValue() : TDateTime(EmptyDate);
}

Currency InvoiceAmountForVindication(const TBasicInvoice& invoice, Currency amount, bool recalculated)
{
    // A home-currency invoice recalculated into a foreign currency goes by the inverse rate,
    // as its amount due does; its payments must take the same road.
    return recalculated ? ExchangeDocumentAmount(&invoice, amount, 2) : amount;
}

int WholeDaysLate(TDateTime due, TDateTime until)
{
    const double days = std::trunc(double(until)) - std::trunc(double(due));
    return days > 0 ? int(days) : 0;
}

} // namespace Zoreradarod
