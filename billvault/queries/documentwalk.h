#pragma once
// The walk most document queries share: a table by position, the cheap period test on the
// stored object, then an object of its type filled with its whole tree, which the query reads
// before the next one.
#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "foundation/datetime.h"
#include "storage/globalcontainer.h"
#include "storage/objecttreereader.h"
#include "storage/querydata.h"

#include <utility>

namespace Dbstorage {

// The period of issue of parameters 0 and 1, read only when both lines are there; otherwise
// both bounds stay the empty date (no period).
void ReadQueryPeriod(const TQueryData& query, TDateTime& begin, TDateTime& end);

// Hands every document of the table of `type` issued within the bounds to `visit` as a T, in
// table order, loaded with its whole tree; objects of another class are passed over. The tree
// is one the walk fills again for each document (TObjectTreeReader): `visit` reads it and
// keeps nothing of it. The rows each visit appends go on to the query's sink before the next
// document. Nothing happens without a table.
// `mayList` answers for the stored document, before its tree is read, whether it can pass the
// visit's own tests at all: one that cannot is passed over unread.
template <class T, class TStoredTest, class TVisit>
void ForEachDocumentInPeriod(TDBStorage& store, TQueryData& query, int type, TDateTime begin, TDateTime end,
                             TStoredTest&& mayList, TVisit&& visit)
{
    const TGlobalContainer* table = store.FindContainer(type);
    if (!table)
        return;
    TObjectTreeReader reader(store, uint16_t(type));
    for (unsigned i = 0; i < table->Count(); ++i) {
        const TBasicDataObject* stored = table->GetObject(i);
        if (!stored || !store.IsDocumentInPeriod(*stored, begin, end) || !mayList(*stored))
            continue;
        if (auto* document = dynamic_cast<T*>(reader.Read(stored->GetId())))
            visit(*document);
        query.PassRows();
    }
}

template <class T, class TVisit>
void ForEachDocumentInPeriod(TDBStorage& store, TQueryData& query, int type, TDateTime begin, TDateTime end,
                             TVisit&& visit)
{
    ForEachDocumentInPeriod<T>(store, query, type, begin, end, [](const TBasicDataObject&) { return true; },
                               std::forward<TVisit>(visit));
}

} // namespace Dbstorage
