/*
 * Turns a node chosen in a tree into the first and last day of a period. LoadValues or
 * LoadCurrentYear fills Years, and BuildTree makes the tree from it or adjusts the year nodes of a
 * tree already built. Each node carries a pointer to a record in Periods, from which GetValue and
 * GetSelectedKind read. A change of the current node reaches DoChange through TreeViewChange,
 * unless Changing is raised, as it is while the code itself moves the choice.
 */
#include "gui/lists/filters/panelperiodfilterwnd.h"

#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/os/clock.h"
#include "platform/vcl/treeview.h"

#include <QDate>
#include <QScopedValueRollback>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

VCL_DEFINE_CLASS(TPanelPeriodFilterWnd, TListFilterBaseFrame::StaticClass())

namespace {

QString PanelPeriodText(const char* key)
{
    return QDX_LngStrW("PERIODFILTERS", key);
}

// The record a node stands for.
TPanelPeriodFilterWnd::TPeriod* PanelPeriodOf(const QTreeWidgetItem* node)
{
    // AddNode stores the pointer as a quintptr, and it must be read back as the same type. The
    // node does not own the record.
    return node ? reinterpret_cast<TPanelPeriodFilterWnd::TPeriod*>(node->data(0, Qt::UserRole).value<quintptr>())
                : nullptr;
}

} // namespace

TPanelPeriodFilterWnd::TPanelPeriodFilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    // The nodes hold bare pointers, and several may share one record, so the records belong to
    // this container and not to the nodes.
    Periods.SetOwnsItems(true);
    SetCaption(QStringLiteral("PanelPeriodFilterWnd"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(297, 414);
    TreeView = new Vcl::TTreeView(this, this);
    TreeView->SetName(QStringLiteral("TreeView"));
    TreeView->SetIndent(19);
    // The chosen period stays marked while the user works in the list; a right click chooses.
    TreeView->SetHideSelection(false);
    TreeView->SetRightClickSelect(true);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setAllColumnsShowFocus(true);
    Formfonts::UseFormFont(*TreeView, "Arial");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeView);
    // With both ends at the present moment, a filter that takes its years from the span offers
    // just the current year until a span is set.
    RangeFrom = RangeTo = QDateTimeToDateTime(Platform::CurrentDateTime());
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { TreeViewChange(); });
}

TPanelPeriodFilterWnd::TPeriod* TPanelPeriodFilterWnd::NewPeriod(int8_t kind, TDateTime from, TDateTime to)
{
    auto* period = new TPeriod{from, to, kind};
    Periods.Add(period);
    return period;
}

QTreeWidgetItem* TPanelPeriodFilterWnd::AddNode(QTreeWidgetItem* parent, const QString& text, TPeriod* period)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(period)));
    return node;
}

TPanelPeriodFilterWnd::TPeriod* TPanelPeriodFilterWnd::SelectedPeriod()
{
    return PanelPeriodOf(TreeView->currentItem());
}

// An empty tree counts as off. Otherwise the first top-level node, which BuildTree makes for
// "All", is the off state.
bool TPanelPeriodFilterWnd::IsActive()
{
    return TreeView->topLevelItemCount() > 0 && TreeView->currentItem() != TreeView->topLevelItem(0);
}

void TPanelPeriodFilterWnd::SetActive(bool active)
{
    if (TreeView->topLevelItemCount() == 0)
        return;
    // Keeps TreeViewChange quiet, so that the caller switching the filter does not set off
    // DoChange.
    Changing = true;
    TreeView->setCurrentItem(active ? TodayNode : TreeView->topLevelItem(0));
    Changing = false;
}

int TPanelPeriodFilterWnd::GetValueCount()
{
    return 2;
}

QString TPanelPeriodFilterWnd::GetValue(int index)
{
    const TPeriod* period = SelectedPeriod();
    if (!period || index < 0 || index > 1)
        return QString();
    return DateToDBStr(index == 0 ? period->DateFrom : period->DateTo);
}

int TPanelPeriodFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TPanelPeriodFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TPanelPeriodFilterWnd::SetLocked(bool)
{
}

QString TPanelPeriodFilterWnd::GetDescription()
{
    return QString();
}

void TPanelPeriodFilterWnd::SetDescription(const QString&)
{
}

void TPanelPeriodFilterWnd::SetValue(const QString&)
{
}

void TPanelPeriodFilterWnd::ClearValue()
{
}

// Years starts afresh with the current year, so that one is offered whatever the data holds. With
// 2024 as the current year and dates from 2022, 2024 and 2022, the list becomes 2024, 2022 and is
// sorted to 2022, 2024. A column the result lacks ends the load before the tree is touched.
void TPanelPeriodFilterWnd::LoadValues(TSelectResult* result, int column)
{
    Years.clear();
    Years.push_back(uint16_t(Platform::CurrentDate().year()));
    const auto addYear = [this](int year) {
        // Drops years before 1899 and those already listed, so that each year gets one node.
        if (year >= 1899 && std::find(Years.begin(), Years.end(), uint16_t(year)) == Years.end())
            Years.push_back(uint16_t(year));
    };
    if (YearsFromData) {
        const int index = result ? result->IndexOfColumn(uint32_t(column)) : -1;
        if (index < 0)
            return;
        for (unsigned r = 0; r < result->GetRecordCount(); ++r)
            if (const TSelectField* field = result->GetRecord(r)->GetField(unsigned(index)))
                addYear(YearOf(DBStrToDate(field->GetValue())));
    } else if (RangeFrom != 0 && RangeTo != 0) {
        // The ends may come in either order. An end of 0 means no span, which leaves the current
        // year alone.
        int from = YearOf(RangeFrom), to = YearOf(RangeTo);
        if (from > to)
            std::swap(from, to);
        for (int year = from; year <= to; ++year)
            addYear(year);
    }
    std::sort(Years.begin(), Years.end());
    BuildTree();
}

QTreeWidgetItem* TPanelPeriodFilterWnd::AddYearNode(QTreeWidgetItem*, int year)
{
    QTreeWidgetItem* node = AddNode(YearNode, QString::number(year),
                                    NewPeriod(pkYear, EncodeDate(year, 1, 1), EncodeDate(year, 12, 31)));
    // Months go in before quarters, and this order stays, since BuildTree sorts only the direct
    // children of YearNode.
    for (int month = 1; month <= 12; ++month)
        AddNode(node, Filterwndparts::MonthName(month),
                NewPeriod(pkMonth, Filterwndparts::MonthFirstDay(year, month), Filterwndparts::MonthLastDay(year, month)));
    for (int quarter = 1; quarter <= 4; ++quarter)
        AddNode(node, Filterwndparts::QuarterName(quarter),
                NewPeriod(pkQuarter, Filterwndparts::QuarterFirstDay(year, quarter),
                          Filterwndparts::QuarterLastDay(year, quarter)));
    return node;
}

// Works out all ten periods from a single reading of the date, so they agree with each other. On
// Wednesday 15 January 2025 the past quarter is the fourth of 2024, the past month is December
// 2024, the past week runs from 6 to 12 January and the current week from 13 to 19 January.
void TPanelPeriodFilterWnd::AddSpecialNodes(QTreeWidgetItem* special)
{
    const QDate today = Platform::CurrentDate();
    const int y = today.year(), m = today.month(), q = Filterwndparts::QuarterOfMonth(m);
    const auto day = [](const QDate& date) { return QDateToDateTime(date); };
    // Qt counts weekdays from Monday as 1 to Sunday as 7, so adding 1 minus the weekday reaches
    // Monday, and 7 minus the weekday reaches Sunday.
    const QDate pastWeekDay = today.addDays(-7);
    // Counted from the first of the month; the month's last day is then the day before the current
    // month begins, whatever its length.
    const QDate pastMonth = QDate(y, m, 1).addMonths(-1);
    const int pastQuarterYear = q == 1 ? y - 1 : y, pastQuarter = q == 1 ? 4 : q - 1;
    struct TSpecial {
        const char* Key;
        int8_t Kind;
        TDateTime From, To;
    };
    const TSpecial specials[] = {
        {"PastYear", pkPastYear, EncodeDate(y - 1, 1, 1), EncodeDate(y - 1, 12, 31)},
        {"PastQuarter", pkPastQuarter, Filterwndparts::QuarterFirstDay(pastQuarterYear, pastQuarter),
         Filterwndparts::QuarterLastDay(pastQuarterYear, pastQuarter)},
        {"PastMonth", pkPastMonth, day(pastMonth), day(QDate(y, m, 1).addDays(-1))},
        {"PastWeek", pkPastWeek, day(pastWeekDay.addDays(1 - pastWeekDay.dayOfWeek())),
         day(pastWeekDay.addDays(7 - pastWeekDay.dayOfWeek()))},
        {"CurrentYear", pkCurrentYear, EncodeDate(y, 1, 1), EncodeDate(y, 12, 31)},
        {"CurrentQuarter", pkCurrentQuarter, Filterwndparts::QuarterFirstDay(y, q), Filterwndparts::QuarterLastDay(y, q)},
        {"CurrentMonth", pkCurrentMonth, Filterwndparts::MonthFirstDay(y, m), Filterwndparts::MonthLastDay(y, m)},
        {"CurrentWeek", pkCurrentWeek, day(today.addDays(1 - today.dayOfWeek())), day(today.addDays(7 - today.dayOfWeek()))},
        {"Yesterday", pkYesterday, day(today.addDays(-1)), day(today.addDays(-1))},
        {"Today", pkToday, day(today), day(today)},
    };
    for (const TSpecial& entry : specials) {
        QTreeWidgetItem* node = AddNode(special, PanelPeriodText(entry.Key), NewPeriod(entry.Kind, entry.From, entry.To));
        // SetActive needs this node when it switches the filter on.
        if (entry.Kind == pkToday)
            TodayNode = node;
    }
}

// A tree already built keeps its nodes, and with them the choice and what the user has expanded;
// just the year nodes that differ from Years are removed or added.
void TPanelPeriodFilterWnd::BuildTree()
{
    if (Built) {
        // The index stands still after a deletion because the next node moves into its place. With
        // nodes 2022, 2023, 2024 and Years of 2022 and 2024, index 1 deletes 2023 and then looks
        // at 2024.
        for (int i = 0; i < YearNode->childCount();) {
            QTreeWidgetItem* node = YearNode->child(i);
            const TPeriod* period = PanelPeriodOf(node);
            if (std::find(Years.begin(), Years.end(), uint16_t(YearOf(period->DateFrom))) == Years.end())
                DeleteYearNode(i);
            else
                ++i;
        }
        for (uint16_t year : Years) {
            bool present = false;
            for (int i = 0; i < YearNode->childCount() && !present; ++i)
                present = YearNode->child(i)->text(0) == QString::number(year);
            if (!present)
                AddYearNode(YearNode, year);
        }
        // Added years land at the end, so they are sorted again. The comparison is by text, which
        // suits years of four digits.
        YearNode->sortChildren(0, Qt::AscendingOrder);
        return;
    }
    Built = true;
    // The three top-level nodes share this record, so choosing a group heading gives the same two
    // dates as "All".
    TPeriod* all = NewPeriod(pkAll, 0, Filterwndparts::AllLastDay());
    AllNode = AddNode(nullptr, PanelPeriodText("All"), all);
    // The first choice is made quietly: building the tree is not a change by the user.
    Changing = true;
    TreeView->setCurrentItem(AllNode);
    Changing = false;
    YearNode = AddNode(nullptr, PanelPeriodText("Year"), all);
    const int currentYear = Platform::CurrentDate().year();
    QTreeWidgetItem* currentYearNode = nullptr;
    for (uint16_t year : Years) {
        QTreeWidgetItem* node = AddYearNode(YearNode, year);
        if (year == currentYear)
            currentYearNode = node;
    }
    YearNode->setExpanded(true);
    if (currentYearNode)
        currentYearNode->setExpanded(true);
    QTreeWidgetItem* special = AddNode(nullptr, PanelPeriodText("Special"), all);
    AddSpecialNodes(special);
    YearNode->sortChildren(0, Qt::AscendingOrder);
    special->setExpanded(true);
}

// Called by BuildTree for a year that has left Years. DoChange runs only when the choice lay in
// that year, so a reload can report a change while the tree is being adjusted.
void TPanelPeriodFilterWnd::DeleteYearNode(int index)
{
    QTreeWidgetItem* node = YearNode->child(index);
    bool holdsChoice = false;
    // Climbs from the chosen node through its parents, so a chosen month or quarter counts as well
    // as the year node itself.
    for (QTreeWidgetItem* item = TreeView->currentItem(); item && !holdsChoice; item = item->parent())
        holdsChoice = item == node;
    if (!holdsChoice) {
        delete node;
        return;
    }
    // A node that goes with the choice hands it on to the next year, else to "Rok", and the
    // list is told once. Left to itself the Qt tree would pick the previous year, or drop the
    // choice without a word when a month or quarter of the year was chosen, so the list would
    // go on showing a period that is no longer chosen.
    QTreeWidgetItem* next = index + 1 < YearNode->childCount() ? YearNode->child(index + 1) : YearNode;
    {
        // Restores the earlier value of Changing rather than false, so a caller that had already
        // silenced the tree stays silent at the call below.
        QScopedValueRollback<bool> quiet(Changing, true);
        delete node;
        TreeView->setCurrentItem(next);
    }
    TreeViewChange();
}

int8_t TPanelPeriodFilterWnd::GetSelectedKind()
{
    const TPeriod* period = SelectedPeriod();
    // No choice gives 0, the same as pkAll.
    return period ? period->Kind : 0;
}

// The walk goes down the tree in order and the last match wins: with the years 2023 and 2024,
// pkMonth chooses December 2024. The selection itself is silent and DoChange is called by hand, so
// it runs exactly once, even when the node was already chosen.
void TPanelPeriodFilterWnd::SelectKind(int8_t kind)
{
    if (kind == pkAll)
        return;
    Changing = true;
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const TPeriod* period = PanelPeriodOf(*it);
        if (period && period->Kind == kind)
            last = *it;
    }
    TreeView->setCurrentItem(last);
    Changing = false;
    DoChange();
}

// Replaces Years as a whole, so on a tree already built the nodes of other years go.
void TPanelPeriodFilterWnd::LoadCurrentYear()
{
    Years.assign(1, uint16_t(Platform::CurrentDate().year()));
    BuildTree();
}

// Clearing deletes the nodes, so the three node pointers are reset with them, and Built is lowered
// so that the next BuildTree makes everything anew instead of reaching for YearNode. Changing
// keeps the loss of the current node from being reported.
void TPanelPeriodFilterWnd::ClearTree()
{
    Changing = true;
    Built = false;
    Years.clear();
    TreeView->clear();
    AllNode = TodayNode = YearNode = nullptr;
    Changing = false;
}

void TPanelPeriodFilterWnd::TreeViewChange()
{
    if (!Changing)
        DoChange();
}
