#include "billvault/queries/documentwalk.h"
#include "billvault/queries/queryframe.h"

#include "storage/querydata.h"

namespace Dbstorage {

void ReadQueryPeriod(const TQueryData& query, TDateTime& begin, TDateTime& end)
{
    begin = TDateTime();
    end = TDateTime();
    if (query.Parameters.size() >= 2) {
        begin = QueryDateParameter(query, 0);
        end = QueryDateParameter(query, 1);
    }
}

} // namespace Dbstorage
