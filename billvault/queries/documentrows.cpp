#include "billvault/queries/documentrows.h"

#include "billvault/queries/documentwalk.h"
#include "billvault/queries/queryframe.h"
#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/customer.h"
#include "invoices/model/paymentslistbase.h"
#include "invoices/model/paymentterms.h"
#include "storage/querydata.h"

namespace Dbstorage {

namespace {

void AppendPartyOf(TQueryData& query, const Zoreradarod::TCustomer* party)
{
    query.Rows.append(party ? party->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Address.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Nip.GetValue().toUtf8() : QByteArray());
}

} // namespace

TPeriodListOptions ReadPeriodListOptions(const TQueryData& query)
{
    TPeriodListOptions options;
    ReadQueryPeriod(query, options.Begin, options.End);
    options.Switch = query.Parameters.size() >= 3 && QueryIntParameter(query, 2) != 0;
    return options;
}

void DeclarePartyColumns(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 1833, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NAME");
    AddQueryColumn(store, query, 1834, QueryTypeText, "BASICDOCUMENT_ISSUER_ADDRESS");
    AddQueryColumn(store, query, 1835, QueryTypeVarchar, "BASICDOCUMENT_ISSUER_NIP");
    AddQueryColumn(store, query, 1836, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NAME");
    AddQueryColumn(store, query, 1837, QueryTypeText, "BASICDOCUMENT_RECIPIENT_ADDRESS");
    AddQueryColumn(store, query, 1838, QueryTypeVarchar, "BASICDOCUMENT_RECIPIENT_NIP");
}

void AppendPartyValues(TQueryData& query, const Zoreradarod::TBasicDocument& document)
{
    AppendPartyOf(query, document.GetIssuer());
    AppendPartyOf(query, document.GetRecipient());
}

void AppendTermsValues(TQueryData& query, const Zoreradarod::TPaymentTerms* terms, TDateTime dateOfIssue,
                       bool effective)
{
    query.Rows.append(PaymentModeName(terms ? int(terms->Mode.GetValue()) : -1).toUtf8());
    TDateTime due;
    if (effective)
        due = Zoreradarod::TPaymentTerms::GetEffectiveDueDate(terms, dateOfIssue);
    else if (terms)
        due = Zoreradarod::TPaymentTerms::GetDueDate(*terms, dateOfIssue);
    query.Rows.append(QueryDateText(due));
}

void AppendNotePaymentValues(TQueryData& query, const Zoreradarod::TPaymentsListBase* payments, bool kept)
{
    const Zoreradarod::TPaymentsListBase* shown = kept ? payments : nullptr;
    const Zoreradarod::TPayment* last =
        shown && shown->GetCount() > 0 ? shown->GetTypedItem(shown->GetCount() - 1) : nullptr;
    query.Rows.append(QueryDateText(last ? last->Date.GetValue() : TDateTime()));
    query.Rows.append(QueryAmountText(shown ? shown->GetPaidTotal() : Currency()));
    query.Rows.append(QueryAmountText(shown ? shown->GetRemainingAmount() : Currency()));
    query.Rows.append(QueryFlagText(kept));
}

void ForEachItemRow(unsigned count, bool perItem, const std::function<void(int item)>& row)
{
    if (count == 0) {
        row(-1);
        return;
    }
    const unsigned rows = perItem ? count : 1;
    for (unsigned n = 0; n < rows; ++n)
        row(int(n));
}

QByteArray QueryRateText(double rate)
{
    return QueryAmountText(Currency::FromReal(rate));
}

} // namespace Dbstorage
