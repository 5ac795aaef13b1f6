/*
 * Reads parameters with a range check and passes finished rows on to a sink.
 */
#include "storage/querydata.h"

#include "datacore/dataserverlink.h"
#include "platform/os/listerror.h"

namespace Dbstorage {

const QString& TQueryData::ParameterLine(qsizetype position) const
{
    if (position < 0 || position >= Parameters.size())
        Platform::RaiseListIndexError(position);
    return Parameters[position];
}

void TQueryData::PassRows()
{
    if (!Sink || ColumnNumbers.isEmpty())
        return;
    // Only complete rows go out: with 3 columns and 8 values, 6 are passed and 2 stay for the next
    // call.
    const qsizetype whole = Rows.size() - Rows.size() % ColumnNumbers.size();
    if (whole == 0)
        return;
    Sink->TakeRows(ColumnNumbers, ColumnCaptions, ColumnTypes, Rows, whole);
    if (whole == Rows.size())
        Rows.clear();
    else
        Rows.remove(0, whole);
}

} // namespace Dbstorage
