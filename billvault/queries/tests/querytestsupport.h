#pragma once
// What the query engine's tests share: a query run on a store and the values of one column.
#include "billvault/queries/queryengine.h"

#include "storage/querydata.h"

namespace Querytest {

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
