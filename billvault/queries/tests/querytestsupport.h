#pragma once
// What the query engine's tests share: the invoice model's factory made current, a query run
// on a store and the values of one column.
#include "billvault/queries/queryengine.h"

#include "datacore/dataobjectfactory.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

namespace Querytest {

// The invoice model's factory made current, with the store's list access that storing a tree
// needs; gives the factory current before, for the test to bring back.
inline TDataObjectFactory* MakeQueryTestFactoryCurrent()
{
    TDataObjectFactory* saved = TDataObjectFactory::GetCurrent();
    static Dbstorage::TBasicObjectListAccess listAccess;
    if (!Dbstorage::ObjectListAccess())
        Dbstorage::SetObjectListAccess(&listAccess);
    TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
    return saved;
}

inline Dbstorage::TQueryData RunOrdwellQuery(Dbstorage::TDBStorage& store, uint32_t id, const QList<QString>& parameters)
{
    Dbstorage::TQueryData query;
    query.QueryId = id;
    query.Parameters = parameters;
    Dbstorage::ExecuteOrdwellQuery(store, query);
    return query;
}

// The value of one column (by its number) in each row; empty when the query has no such column.
inline QList<QByteArray> QueryColumnValues(const Dbstorage::TQueryData& query, const QByteArray& column)
{
    const qsizetype width = query.ColumnNumbers.size();
    const qsizetype at = query.ColumnNumbers.indexOf(column);
    QList<QByteArray> values;
    if (at < 0 || width == 0)
        return values;
    for (qsizetype row = 0; row + width <= query.Rows.size(); row += width)
        values.append(query.Rows[row + at]);
    return values;
}

} // namespace Querytest
