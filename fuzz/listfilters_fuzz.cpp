// The saved state of a list's header filters (the XML a list keeps of which values are ticked)
// on arbitrary text, loaded into a list of three rows as the list window loads it. Loading
// either applies what fits or leaves the filters as they were; the state then saved, loaded
// into the list brought back to its first state, saves the same again.
//
// One list serves every input: building one costs far more than loading a state, and the
// state a new list saves (every value ticked) brings the list back to what it was.
#include "fuzz/polishtexts.h"
#include "gui/lists/selectresultframe.h"
#include "gui/lists/tests/resultgridsample.h"

#include "datacore/selectquery.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>

namespace {

struct TListFiltersFuzzList {
    TListFiltersFuzzList()
    {
        // The saved state escapes its values through the text-conversion library.
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Link.Answer = Resultgridsample::SampleLists(Resultgridsample::SampleRows());
        Query.SetQueryId(50);
        Query.SetOrderMode(TSelectQuery::omNone);
        Frame.Query = &Query;
        Frame.IdColumn = Resultgridsample::cId;
        Frame.HeaderFiltersEnabled = true;
        Frame.RefreshResult(false);
        First = Frame.SaveFiltersXml();
    }

    // Loads the state into the list as it was first and gives what the list then saves.
    QByteArray Load(const QByteArray& text)
    {
        Frame.LoadFiltersXml(First);
        if (Frame.SaveFiltersXml() != First)
            std::abort(); // the list did not come back to its first state
        Frame.LoadFiltersXml(text);
        if (Frame.GetRowCount() < 0 || Frame.GetRowCount() > 3)
            std::abort();
        return Frame.SaveFiltersXml();
    }

    Resultgridsample::TQueryLink Link;
    TSelectQuery Query;
    TSelectResultFrame Frame;
    QByteArray First;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzTexts::StartPolishApplication();
    static TListFiltersFuzzList* const list = new TListFiltersFuzzList;
    const QByteArray first = list->Load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray second = list->Load(first);
    if (second != first) {
        std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", first.constData(), second.constData());
        std::abort();
    }
    // What the list hands to the event loop to free goes now: a harness runs no loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
