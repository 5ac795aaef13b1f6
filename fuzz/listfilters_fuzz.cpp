// The saved state of a list's header filters (the XML a list keeps of which values are ticked)
// on arbitrary text, loaded into a list of three rows as the list window loads it. Loading
// either applies what fits or leaves the filters as they were; the state then saved loads
// into a new list and saves the same again.
#include "fuzz/polishtexts.h"
#include "gui/lists/selectresultframe.h"
#include "gui/lists/tests/resultgridsample.h"

#include "datacore/selectquery.h"

#include <cstdlib>

namespace {

QByteArray ListFiltersFuzzLoad(TSelectQuery& query, const QByteArray& text)
{
    TSelectResultFrame frame;
    frame.Query = &query;
    frame.IdColumn = Resultgridsample::cId;
    frame.HeaderFiltersEnabled = true;
    frame.RefreshResult(false);
    frame.LoadFiltersXml(text);
    if (frame.GetRowCount() < 0 || frame.GetRowCount() > 3)
        std::abort();
    return frame.SaveFiltersXml();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzTexts::StartPolishApplication();
    static TSelectQuery* const query = [] {
        auto* link = new Resultgridsample::TQueryLink;
        link->Answer = Resultgridsample::SampleLists(Resultgridsample::SampleRows());
        auto* made = new TSelectQuery;
        made->SetQueryId(50);
        made->SetOrderMode(TSelectQuery::omNone);
        return made;
    }();
    const QByteArray first = ListFiltersFuzzLoad(*query, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (ListFiltersFuzzLoad(*query, first) != first)
        std::abort();
    return 0;
}
