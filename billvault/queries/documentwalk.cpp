#include "billvault/queries/documentwalk.h"
#include "billvault/queries/queryframe.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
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

std::unique_ptr<TBasicDataObject> LoadFullObject(TDBStorage& store, const TBasicDataObject& stored)
{
    std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(stored.GetTypeId(), false));
    if (!copy)
        return nullptr;
    copy->SetId(stored.GetId());
    store.RetrieveObjectTree(*copy);
    return copy;
}

} // namespace Dbstorage
