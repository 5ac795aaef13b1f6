/*
 * Holds the settings of a numbered query, sends it through the data server link and turns the
 * answer into rows. Execute gathers the answer in lists and loads them into the query's own
 * result, while ExecuteInto passes a sink along and leaves that result alone. The number and
 * parameters have to be set before either is called.
 */
#include "datacore/selectquery.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectresult.h"

TSelectQuery::TSelectQuery() : FResult(std::make_unique<TSelectResult>()) {}

TSelectQuery::~TSelectQuery() = default;

void TSelectQuery::Execute(int)
{
    // Called before any setting is read, so the handler can still change the number or the
    // parameters for this run.
    if (FOnBeforeExecute)
        FOnBeforeExecute(*this);
    // The engines answer by the number and the parameters alone; order and limit travel but
    // are not used by them.
    Datacore::TServerLists lists;
    Datacore::RequireDataServerLink().ExecuteQuery(FQueryId, FAscending, FLimitOffset, FLimitCount, FParameters,
                                                   lists);
    // The lists are local and the result is touched only now, so an exception from the link leaves
    // the old rows in place.
    FResult->LoadFromServerLists(lists.ColumnNumbers, lists.Aliases, lists.Types, lists.Values);
    if (FOnAfterExecute)
        FOnAfterExecute(*this);
}

void TSelectQuery::ExecuteInto(Datacore::TServerRowSink& sink)
{
    Datacore::TServerLists lists;
    lists.Sink = &sink;
    Datacore::RequireDataServerLink().ExecuteQuery(FQueryId, FAscending, FLimitOffset, FLimitCount, FParameters,
                                                   lists);
    // Reached only when the query did not raise; the sink then gets the lists that came with its
    // rows.
    sink.Finish(lists);
}

void TSelectQuery::AddColumn(uint32_t column, const QString& alias)
{
    FColumns.push_back({column, alias});
}

int TSelectQuery::IndexOfColumn(uint32_t column) const
{
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Column == column)
            return int(i);
    return -1;
}

void TSelectQuery::SetWhere(const QString& where)
{
    FWhere = where;
}

void TSelectQuery::SetLimit(uint32_t offset, uint32_t count)
{
    FLimitOffset = offset;
    FLimitCount = count;
}

void TSelectQuery::SetOrderByColumn(uint32_t column)
{
    FOrderColumn = column;
    FOrderMode = omColumn;
}

void TSelectQuery::SetOrderByIndex(uint32_t index)
{
    FOrderIndex = index;
    FOrderMode = omIndex;
}

uint8_t TSelectQuery::GetOrderMode() const
{
    return FOrderMode;
}

void TSelectQuery::SetOrderMode(uint8_t mode)
{
    FOrderMode = mode;
}

// Answers with a column or an index depending on the mode, so a caller needs GetOrderMode to tell
// them apart. A new query gives index 1; after Reset the mode is omNone and the answer is 0.
uint32_t TSelectQuery::GetOrderBy() const
{
    switch (FOrderMode) {
    case omColumn: return FOrderColumn;
    case omIndex: return FOrderIndex;
    default: return 0;
    }
}

void TSelectQuery::SetAscending(bool ascending)
{
    FAscending = ascending;
}

bool TSelectQuery::GetAscending() const
{
    return FAscending;
}

void TSelectQuery::SetTag(uint32_t tag)
{
    FTag = tag;
}

void TSelectQuery::SetQueryId(uint32_t id)
{
    FQueryId = id;
}

uint32_t TSelectQuery::GetQueryId() const
{
    return FQueryId;
}

void TSelectQuery::SetParameters(const QStringList* parameters)
{
    FParameters = parameters ? *parameters : QStringList();
}

void TSelectQuery::Run()
{
    Execute(0);
}

void TSelectQuery::RunWith(int argument)
{
    Execute(argument);
}

void TSelectQuery::Reset()
{
    FColumns.clear();
    FWhere.clear();
    FOrderColumn = 0;
    FOrderIndex = 0;
    FOrderMode = omNone;
    FLimitOffset = 0;
    FLimitCount = 0;
    FAscending = true;
}
