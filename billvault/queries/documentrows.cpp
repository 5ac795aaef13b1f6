#include "billvault/queries/documentrows.h"

#include "billvault/queries/queryframe.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "invoices/model/basicdocument.h"
#include "invoices/model/customer.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <memory>

namespace Dbstorage {

namespace {

void AppendPartyOf(TQueryData& query, const Zoreradarod::TCustomer* party)
{
    query.Rows.append(party ? party->Name.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Address.GetValue().toUtf8() : QByteArray());
    query.Rows.append(party ? party->Nip.GetValue().toUtf8() : QByteArray());
}

} // namespace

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

void ForEachDocumentInPeriod(TDBStorage& store, int typeId, TDateTime begin, TDateTime end,
                             const std::function<void(TBasicDataObject& copy)>& row)
{
    // Every table of these lists is registered by the store; none is tested for.
    TGlobalContainer* table = store.FindContainer(typeId);
    if (!table)
        return;
    for (unsigned i = 0; i < table->Count(); ++i) {
        const TBasicDataObject* stored = table->GetObject(i);
        // The cheap test on the stored object first: a period loads only its own documents.
        if (!stored || !store.IsDocumentInPeriod(*stored, begin, end))
            continue;
        std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
        if (!copy || copy->GetTypeId() != stored->GetTypeId())
            continue;
        copy->SetId(stored->GetId());
        store.RetrieveObjectTree(*copy);
        row(*copy);
    }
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
