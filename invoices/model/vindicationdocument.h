#pragma once
// What reminders, demands for payment and interest notes share: the interest settings of
// their TVindicationDocumentData and the rules by which their records take an invoice and
// charge interest for its delay.
#include "invoices/model/basicdocument.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"

namespace Zoreradarod {

class TBasicInvoice;
class TVindicationDocumentData;

class TVindicationDocument : public TBasicDocument {
public:
    explicit TVindicationDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    // Some active record of the document refers to an invoice.
    virtual bool HasInvoiceRecords() const = 0;

    // Null for a shallow document.
    TVindicationDocumentData* GetVindicationData() const { return FVindicationData; }

    // Whether a record may list the invoice: it is in this document's currency, or it is
    // recalculated into it (`recalculated` then tells its amounts must be converted). False
    // when either side lacks its document data.
    bool TakesInvoiceCurrency(const TBasicInvoice& invoice, bool& recalculated) const;
    // Interest on the amount from the day after `due` to `until`, both counted, by the interest
    // mode: the statutory table (3), the document's own rate (1) or `recordRate`. An empty due
    // date earns none, nor does a document without its interest settings.
    Currency InterestAfterDueDate(Currency amount, double recordRate, TDateTime due, TDateTime until) const;

    TUnsignedIntegerProperty VindicationDataId{this, 0, 1402};

private:
    TVindicationDocumentData* FVindicationData = nullptr;
};

// The invoice's due date, or its date of issue when it has none.
TDateTime InvoiceDueOrIssueDate(const TBasicInvoice& invoice);
// An amount of the invoice in the currency a vindication document lists it in: converted the
// way the invoice's own recalculated amounts are when `recalculated`, else unchanged.
Currency InvoiceAmountForVindication(const TBasicInvoice& invoice, Currency amount, bool recalculated);
// Whole days from `due` to `until` (times of day dropped); 0 when `until` is not later.
int WholeDaysLate(TDateTime due, TDateTime until);

} // namespace Zoreradarod
