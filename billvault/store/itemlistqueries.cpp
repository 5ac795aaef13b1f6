#include "billvault/store/itemlistqueries.h"

#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "invoices/model/interestrate.h"
#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <iterator>

namespace Dbstorage {

namespace {

struct TItemListQuery {
    uint32_t QueryId;
    uint32_t ResultColumn;
    int TypeId;
    uint32_t LinkColumn;
    // The column's caption key in "DBALIASES"; nullptr: an empty caption, not looked up.
    const char* CaptionKey;
};

constexpr TItemListQuery ItemListQueries[] = {
    {20, 211, 27, 212, ""},
    {37, 451, 34, 452, ""},
    {41, 561, 37, 562, ""},
    {42, 581, 40, 582, ""},
    {43, 1941, 47, 1942, ""},
    {45, 1121, 56, 1126, ""},
    {56, 841, 52, 842, "PAYMENTRECEIPT_ID"},
    {57, 821, 51, 823, "REMITTANCEFORM_ID"},
    {66, 1221, 60, 1230, ""},
    {68, 1311, 64, 1320, ""},
    {73, 1441, 70, 1443, ""},
    {75, 1491, 73, 1495, ""},
    {79, 1551, 76, 1552, nullptr},
    {81, 1611, 79, 1612, nullptr},
    {87, 1731, 82, 1734, nullptr},
    {92, 1781, 87, 1782, ""},
    {96, 2061, 91, 2062, nullptr},
    {102, 2081, 92, 2082, nullptr},
};

constexpr uint32_t PaymentsQuery = 65;
constexpr uint32_t InterestRatesQuery = 95;
constexpr int ItemListTypeCode = 3; // UnsignedInteger

// Declares the one id column, its caption looked up under the key unless there is none.
void AddItemListColumn(TDBStorage& store, TQueryData& query, uint32_t column, const char* captionKey)
{
    store.AddResultColumn(query, column, ItemListTypeCode,
                          captionKey ? QDX_LngStrW("DBALIASES", captionKey) : QString());
}

// The owner's key is read without a look at the number of parameters: a missing one fails as
// the read of a missing list line, which the server passes on as no error of its own.
uint32_t ItemListKey(const TQueryData& query, qsizetype position)
{
    return uint32_t(TextToInt(query.ParameterLine(position)));
}

// The payments of one owner of one kind: under the first key of the 1192 index, those whose
// 1193 is the second key, each once, in the 1192 index's order.
void SelectOwnerPayments(TDBStorage& store, TQueryData& query)
{
    AddItemListColumn(store, query, 1191, "");
    TGlobalContainer* table = store.FindContainer(59);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    const uint32_t owner = ItemListKey(query, 0);
    const uint32_t kind = ItemListKey(query, 1);
    TDataObjectsMultiIndex* byOwner = table->FindIndex(1192);
    TDataObjectsMultiIndex* byKind = table->FindIndex(1193);
    // The store builds both indexes with the table; were the second ever missing, no payment
    // could be matched by its kind, so none is listed rather than reading through nothing.
    if (!byOwner || !byKind)
        return;
    for (std::size_t i = 0; i < byOwner->Count(owner); ++i) {
        const uint32_t id = byOwner->Get(owner, i)->GetId();
        for (std::size_t k = 0; k < byKind->Count(kind); ++k) {
            if (byKind->Get(kind, k)->GetId() == id) {
                query.Rows.append(QByteArray::number(id));
                break;
            }
        }
    }
}

void SelectAllInterestRates(TDBStorage& store, TQueryData& query)
{
    AddItemListColumn(store, query, 2051, "INTERESTRATE_ID");
    TGlobalContainer* table = store.FindContainer(90);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    for (unsigned i = 0; i < table->Count(); ++i) {
        if (const auto* rate = dynamic_cast<const Zoreradarod::TInterestRate*>(table->GetObject(i)))
            query.Rows.append(QByteArray::number(rate->GetId()));
    }
}

} // namespace

bool ExecuteItemListQuery(TDBStorage& store, TQueryData& query)
{
    if (query.QueryId == PaymentsQuery) {
        SelectOwnerPayments(store, query);
        return true;
    }
    if (query.QueryId == InterestRatesQuery) {
        SelectAllInterestRates(store, query);
        return true;
    }
    for (const TItemListQuery& member : ItemListQueries) {
        if (member.QueryId != query.QueryId)
            continue;
        AddItemListColumn(store, query, member.ResultColumn, member.CaptionKey);
        TGlobalContainer* table = store.FindContainer(member.TypeId);
        if (!table)
            RaiseStoreError(ErrorNoTable);
        const uint32_t owner = ItemListKey(query, 0);
        TDataObjectsMultiIndex* index = table->FindIndex(member.LinkColumn);
        if (!index)
            return true;
        for (std::size_t k = 0; k < index->Count(owner); ++k)
            query.Rows.append(QByteArray::number(index->Get(owner, k)->GetId()));
        return true;
    }
    return false;
}

} // namespace Dbstorage
