// The frame's client-side filters: the filter list, the header filter buttons and the saved
// state of the header filters.
#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "foundation/xmlutils.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listheadermultifilterwnd.h"
#include "gui/lists/selectresultframe.h"
#include "platform/os/ansicodec.h"

#include <QHeaderView>

#include <libxml/tree.h>

// Keeps the list of filters that narrow the loaded rows, and gives shown columns a filter button
// in the grid's header. Each filter pairs a column symbol with an optional window; a change in the
// window runs FillRows, which tests the rows again. On a load SyncHeaderFilters comes first, to
// match the header filters to the result's columns, then RefreshFilters hands their windows the
// column values, and PositionHeaderFilterButtons places the windows once the list has its columns.
// Header filters own their windows, other filters only borrow theirs. The header filters' ticks
// are saved as XML and can be applied again to filters that exist by then.
struct TSelectResultFrame::TFilterValuesRoom {
    TListFilterBaseFrame::TColumnValuesRoomPtr Collecting = TListFilterBaseFrame::NewColumnValuesRoom();
    std::vector<QStringList> HeaderValues; // by filter; the windows take the texts over
};

// The deletion stands here because the struct is complete only after its definition above;
// deleting an incomplete type would not run its members' destructors.
void TSelectResultFrame::TFilterValuesRoomDeleter::operator()(TFilterValuesRoom* room) const
{
    delete room;
}

void TSelectResultFrame::AddFilter(int column, int kind, TListFilterBaseFrame* window, uint8_t group)
{
    auto* filter = new TListFilter;
    filter->Window = window;
    filter->Kind = kind;
    filter->Column = column;
    TSelectResult* result = Result();
    // Only a first lookup, -1 without a result: RefreshFilters finds the index again for each
    // result it is given.
    filter->ColumnIndex = result ? result->IndexOfColumn(uint32_t(column)) : -1;
    filter->Group = group;
    if (window) {
        window->Filter = filter;
        // The handler holds this frame, so RemoveFilter clears it before the window is freed or
        // goes on without the filter.
        window->OnChange = [this](TListFilterBaseFrame*) { FillRows(); };
    }
    Filters.Add(filter);
}

void TSelectResultFrame::RemoveFilter(int column)
{
    // With several filters on the column only the first added goes; the call has to be repeated
    // for the others.
    TListFilter* filter = FindFilter(column);
    if (!filter)
        return;
    Filters.Extract(filter);
    if (filter->Window)
        filter->Window->OnChange = nullptr;
    // Asked while the window still exists, since the answer comes from the window's type.
    if (IsHeaderFilter(filter)) {
        FreeFilter(filter);
    } else {
        // The window stays with its owner and may have been given another filter since; only a
        // link to this one is cut.
        if (filter->Window && filter->Window->Filter == filter)
            filter->Window->Filter = nullptr;
        delete filter;
    }
}

TListFilter* TSelectResultFrame::FindFilter(int column)
{
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (Filters[i]->Column == column)
            return Filters[i];
    return nullptr;
}

TListFilter* TSelectResultFrame::FindHeaderFilter(int column)
{
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (Filters[i]->Column == column && IsHeaderFilter(Filters[i]))
            return Filters[i];
    return nullptr;
}

bool TSelectResultFrame::HasHeaderFilter(int column)
{
    return FindHeaderFilter(column) != nullptr;
}

bool TSelectResultFrame::IsHeaderFilter(TListFilter* filter)
{
    // The window's class decides, not Kind; a filter without a window gives a null cast and so
    // false.
    return filter && dynamic_cast<TListHeaderMultifilterWnd*>(filter->Window) != nullptr;
}

int TSelectResultFrame::GetHeaderFilterCount()
{
    int count = 0;
    for (unsigned i = 0; i < Filters.Count(); ++i)
        count += IsHeaderFilter(Filters[i]);
    return count;
}

TListFilter* TSelectResultFrame::GetHeaderFilter(int index)
{
    // The index counts header filters alone, as it drops only when the left test holds. With a
    // header, a plain and a header filter, index 1 gives the third entry. A negative or too large
    // index gives null.
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (IsHeaderFilter(Filters[i]) && index-- == 0)
            return Filters[i];
    return nullptr;
}

bool TSelectResultFrame::CanHaveHeaderFilter(int column)
{
    // The column is its symbol, not its position; hidden columns, and the id column while it is
    // not shown, get no button.
    return HeaderFiltersEnabled && !NoHeaderFilterColumns.Contains(unsigned(column)) && IsShownColumn(column);
}

void TSelectResultFrame::AddHeaderMultifilter(int column)
{
    AddFilter(column, TListFilter::fkText, new TListHeaderMultifilterWnd, 0);
    // AddFilter has just put the new filter last. The destructor goes by this list to tell which
    // windows to free, because it cannot ask a borrowed window that may be gone already.
    FOwnHeaderFilters.push_back(Filters[Filters.Count() - 1]);
}

// Frees the filter together with its window. The caller must have taken it out of Filters first,
// or the list would keep a dangling pointer.
void TSelectResultFrame::FreeFilter(TListFilter* filter)
{
    if (!filter)
        return;
    std::erase(FOwnHeaderFilters, filter);
    delete filter->Window;
    delete filter;
}

void TSelectResultFrame::SyncHeaderFilters()
{
    TSelectResult* result = Result();
    if (result) {
        for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
            const int column = int(result->GetColumnSymbol(c));
            // A column that already has a header filter keeps it, window included, across reloads.
            if (CanHaveHeaderFilter(column) && !HasHeaderFilter(column))
                AddHeaderMultifilter(column);
        }
    }
    // The index moves on only when nothing was taken out: after entry 0 is extracted, the former
    // entry 1 stands at 0 and is tested next.
    for (unsigned i = 0; i < Filters.Count();) {
        TListFilter* filter = Filters[i];
        const bool inResult = result && result->IndexOfColumn(uint32_t(filter->Column)) >= 0;
        if (IsHeaderFilter(filter) && (!inResult || !CanHaveHeaderFilter(filter->Column))) {
            Filters.ExtractAt(i);
            FreeFilter(filter);
        } else {
            ++i;
        }
    }
}

void TSelectResultFrame::RefreshFilters()
{
    TSelectResult* result = Result();
    // The header filters' values are read in one pass over the rows for all their columns.
    if (!FFilterValuesRoom)
        FFilterValuesRoom.reset(new TFilterValuesRoom);
    std::vector<QStringList>& headerValues = FFilterValuesRoom->HeaderValues;
    // Slot i belongs to Filters[i]. The list is sized before the requests take addresses of its
    // slots, as growing it later would leave them dangling.
    if (headerValues.size() < Filters.Count())
        headerValues.resize(Filters.Count());
    for (QStringList& values : headerValues)
        values.clear();
    std::vector<TListFilterBaseFrame::TColumnValuesRequest> requests;
    if (result) {
        for (unsigned i = 0; i < Filters.Count(); ++i) {
            TListFilter* filter = Filters[i];
            const int index = result->IndexOfColumn(uint32_t(filter->ValueColumn ? filter->ValueColumn : filter->Column));
            if (IsHeaderFilter(filter) && index >= 0)
                requests.push_back({index, filter->Window->TrimsColumnValues(result, index), &headerValues[i]});
        }
        TListFilterBaseFrame::CollectColumnValues(result, requests, FFilterValuesRoom->Collecting.get());
    }
    for (unsigned i = 0; i < Filters.Count(); ++i) {
        TListFilter* filter = Filters[i];
        // The same column may stand elsewhere in a new result; BuildVisibleRows does not use an
        // index of -1 to read cells.
        filter->ColumnIndex = result ? result->IndexOfColumn(uint32_t(filter->Column)) : -1;
        if (!filter->Window || !result)
            continue;
        // A header filter whose column had no request takes the empty list cleared above.
        if (IsHeaderFilter(filter))
            static_cast<TListHeaderMultifilterWnd*>(filter->Window)->TakeItems(headerValues[i]);
        else
            filter->Window->LoadValues(result, filter->ValueColumn ? filter->ValueColumn : filter->Column);
        const QString alias = filter->ColumnIndex >= 0 ? result->GetColumnAlias(unsigned(filter->ColumnIndex))
                                                       : result->GetColumnAlias(~0u);
        filter->Window->SetDescription(alias + u':');
    }
}

int TSelectResultFrame::HeaderFilterButtonWidth()
{
    // CreateColumns turns this width into blanks before the caption: with a space 4 pixels wide,
    // 16 / 4 = 4 blanks, or 3 above 100 pixels per inch.
    return 16;
}

void TSelectResultFrame::PositionHeaderFilterButtons()
{
    if (!HeaderFiltersEnabled)
        return;
    QHeaderView* header = List->horizontalHeader();
    QWidget* place = header->viewport();
    const int height = std::max(header->height(), header->sizeHint().height());
    for (int i = 0; i < List->ColumnCount(); ++i) {
        TListFilter* filter = FindHeaderFilter(int(List->ColumnTag(i)));
        if (!filter)
            continue;
        QWidget* window = filter->Window;
        if (window->parentWidget() != place)
            window->setParent(place);
        // Measured in the header's viewport, so a scrolled or moved section gives a new place. A
        // window 16 high in a header of 24 starts at (24 - 16) / 2 = 4.
        const QPoint at(header->sectionViewportPosition(header->logicalIndex(header->visualIndex(i))) + 1,
                        (height - window->height()) / 2);
        if (window->pos() != at)
            window->move(at);
        // Qt hides a widget when its parent changes, so a newly placed window has to be shown.
        if (!window->isVisible())
            window->show();
    }
}

void TSelectResultFrame::DeactivateFilters()
{
    // The filters stay in the list; BuildVisibleRows passes over those whose window is inactive.
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (Filters[i]->Window)
            Filters[i]->Window->SetActive(false);
}

void TSelectResultFrame::ClearFilterValues()
{
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (Filters[i]->Window)
            Filters[i]->Window->ClearValue();
}

void TSelectResultFrame::SetColumnFilter(int column, const QString& text, bool active)
{
    for (unsigned i = 0; i < Filters.Count(); ++i) {
        TListFilterBaseFrame* window = Filters[i]->Window;
        if (Filters[i]->Column != column || !window)
            continue;
        window->SetActive(active);
        // Switching off leaves the window's value alone and ignores the text.
        if (active)
            window->SetValue(text);
    }
}

void TSelectResultFrame::SetColumnFilterLocked(int column, bool locked)
{
    for (unsigned i = 0; i < Filters.Count(); ++i)
        if (Filters[i]->Column == column && Filters[i]->Window)
            Filters[i]->Window->SetLocked(locked);
}

// The text is in the system's 8-bit code page and carries no XML declaration.
QByteArray TSelectResultFrame::SaveFiltersXml()
{
    QString text = QStringLiteral("<filters>\r\n");
    for (unsigned i = 0; i < Filters.Count(); ++i) {
        TListFilter* filter = Filters[i];
        if (!IsHeaderFilter(filter))
            continue;
        TListFilterBaseFrame* window = filter->Window;
        const int ticked = window->GetValueCount();
        const int unticked = window->GetSelectedCount();
        // The shorter list is stored; on a tie the ticked values.
        const bool positive = unticked >= ticked;
        // With 3 ticked and 7 unticked, rows is 10, positive 1 and three values follow; with 8 and
        // 2, positive is 0 and the two unticked ones follow.
        text += QStringLiteral("<filter column=\"%1\" rows=\"%2\" positive=\"%3\" >\r\n")
                    .arg(filter->Column)
                    .arg(ticked + unticked)
                    .arg(positive ? 1 : 0);
        const int listed = positive ? ticked : unticked;
        for (int v = 0; v < listed; ++v) {
            const QString value = positive ? window->GetValue(v) : window->GetSelectedValue(v);
            text += QStringLiteral("<value>") + Textmorph::FilterEntitiesIn_2(value) + QStringLiteral("</value>\r\n");
        }
        text += QStringLiteral("</filter>\r\n");
    }
    text += QStringLiteral("</filters>\r\n");
    return Platform::StringToAnsi(text);
}

void TSelectResultFrame::LoadFiltersXml(const QByteArray& text)
{
    // The text is read in the code page it is written in, whatever encoding a declaration in
    // it names.
    XmlDocument doc = XmlParseUtf8Text(Platform::AnsiToString(text).toUtf8());
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    // Text that cannot be parsed leaves filters and rows as they were.
    if (!root)
        return;
    for (const xmlNode* element = root->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE)
            continue;
        const xmlAttr* columnAttr = xmlHasProp(element, BAD_CAST "column");
        const xmlAttr* rowsAttr = xmlHasProp(element, BAD_CAST "rows");
        const xmlAttr* positiveAttr = xmlHasProp(element, BAD_CAST "positive");
        if (!columnAttr || !rowsAttr || !positiveAttr)
            continue;
        const int column = TextToInt(QString::fromUtf8(XmlVariableValue(columnAttr)));
        const int rows = TextToInt(QString::fromUtf8(XmlVariableValue(rowsAttr)));
        const bool positive = TextToInt(QString::fromUtf8(XmlVariableValue(positiveAttr))) != 0;
        QStringList values;
        for (const xmlNode* child = element->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE)
                values.append(QString::fromUtf8(XmlContentText(child)));
        // No list can hold more values than the total it was taken from: three values with rows 2
        // drop the entry, while none with rows 0 pass.
        if (rows < values.size())
            continue;
        TListFilter* filter = FindFilter(column);
        // Also skips a column without a filter, as null is no header filter, and makes the cast
        // below valid.
        if (!IsHeaderFilter(filter))
            continue;
        static_cast<TListHeaderMultifilterWnd*>(filter->Window)->ApplyState(values, rows, positive);
    }
    // Runs after the last entry, even when none was applied.
    FillRows();
}
