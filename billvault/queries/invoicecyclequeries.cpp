// The invoice cycles (74): the recurring invoicings with the kind of document each issues, the
// currency of its template document and how many customers it issues them to.
#include "billvault/queries/documentrows.h"
#include "billvault/queries/documentwalk.h"
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/storelookups.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/customertocycleassignmentslist.h"
#include "invoices/model/invoicecycle.h"
#include "storage/querydata.h"

namespace Dbstorage {

namespace {

constexpr int CycleTable = 69;
// The currency of a cycle without a template document: the home currency's id.
constexpr uint32_t CycleHomeCurrencyId = 1;

uint32_t CycleCurrencyId(const Zoreradarod::TInvoiceCycle& cycle)
{
    const Zoreradarod::TBasicInvoice* document = cycle.GetTemplateDocument();
    const Zoreradarod::TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
    return document ? (data ? data->BaseCurrency.GetValue() : 0) : CycleHomeCurrencyId;
}

} // namespace

// No parameters; every cycle in table order.
void SelectInvoiceCycles(TDBStorage& store, TQueryData& query)
{
    // The key of the id has no text in the language files: the caption stays empty.
    AddQueryColumn(store, query, 1421, QueryTypeUnsigned, "INVOICECYCLE_ID");
    AddQueryColumn(store, query, 1422, QueryTypeVarchar, "INVOICECYCLE_DESCRIPTION");
    AddQueryColumn(store, query, 1426, QueryTypeDerived, "INVOICECYCLE_DOCUMENT_TYPE");
    AddQueryColumn(store, query, 1427, QueryTypeDerived, "INVOICECYCLE_CURRENCY");
    AddQueryColumn(store, query, 1428, QueryTypeUnsigned, "INVOICECYCLE_CUSTOMER_COUNT");
    // No period: every cycle, none skipped.
    ForEachDocumentInPeriod<Zoreradarod::TInvoiceCycle>(
        store, query, CycleTable, TDateTime(), TDateTime(), [&](const Zoreradarod::TInvoiceCycle& loaded) {
            const auto* cycle = &loaded;
            const Zoreradarod::TCustomerToCycleAssignmentsList* assignments = cycle->GetAssignments();
            query.Rows.append(QByteArray::number(cycle->GetId()));
            query.Rows.append(cycle->Description.GetValue().toUtf8());
            query.Rows.append(store.GetDocumentTypeName(cycle->DocumentType.GetValue()).toUtf8());
            query.Rows.append(CurrencyIsoById(store, CycleCurrencyId(*cycle)).toUtf8());
            query.Rows.append(QByteArray::number(assignments ? assignments->GetCount() : 0u));
        });
}

} // namespace Dbstorage
