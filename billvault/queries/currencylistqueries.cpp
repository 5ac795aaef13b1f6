/*
 * Lists the stored currencies for the query catalogue, one row for each currency object in the
 * table. Query 21 ends each row with the rate table name, while other query numbers reaching this
 * code end it with the current rate and its date. The same flag steers the columns and the cells,
 * which keeps rows at five or six cells to match.
 */
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "invoices/model/currency.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Dbstorage {

namespace {

constexpr int CurrencyListType = 31;
constexpr uint32_t CurrencyRateTableQuery = 21;

} // namespace

// The stored currencies themselves, in table order; parameters play no part.
void SelectCurrencies(TDBStorage& store, TQueryData& query)
{
    const bool withRateTable = query.QueryId == CurrencyRateTableQuery;
    AddQueryColumn(store, query, 321, QueryTypeUnsigned, "CURRENCY_ID");
    AddQueryColumn(store, query, 322, QueryTypeVarchar, "CURRENCY_NAME_PL");
    AddQueryColumn(store, query, 325, QueryTypeVarchar, "CURRENCY_NAME_EN");
    AddQueryColumn(store, query, 326, QueryTypeDerived, "CURRENCY_ISO");
    if (withRateTable) {
        AddQueryColumn(store, query, 328, QueryTypeDerived, "CURRENCY_TABLE");
    } else {
        AddQueryColumn(store, query, 330, QueryTypeDouble, "CURRENCY_CURRENT_RATE");
        AddQueryColumn(store, query, 331, QueryTypeDate, "CURRENCY_RATE_DATE");
    }
    // A missing table raises an error, whereas an empty one gives a valid result with columns and
    // no rows.
    TGlobalContainer* table = store.FindContainer(CurrencyListType);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    for (unsigned i = 0; i < table->Count(); ++i) {
        const auto* currency = dynamic_cast<const Zoreradarod::TCurrency*>(table->GetObject(i));
        // An object of another class is skipped before its first cell is written, so it can't
        // leave a broken row.
        if (!currency)
            continue;
        query.Rows.append(QByteArray::number(currency->GetId()));
        query.Rows.append(currency->NamePl.GetValue().toUtf8());
        query.Rows.append(currency->NameEn.GetValue().toUtf8());
        query.Rows.append(currency->Iso.GetValue().toUtf8());
        if (withRateTable) {
            query.Rows.append(currency->NbpTable.GetValue().toUtf8());
        } else {
            query.Rows.append(QueryFixedText(currency->CurrentRate.GetValue()));
            query.Rows.append(QueryDateText(currency->RateDate.GetValue()));
        }
    }
}

} // namespace Dbstorage
