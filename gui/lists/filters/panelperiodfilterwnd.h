#pragma once
// A period filter of a list's side panel: a tree of everything, the years with their months
// and quarters, and ten periods counted from today. The chosen node's first and last day are
// the filter's two values. "Wszystkie" chosen means the filter is off.
#include "datacore/commoncontainer.h"
#include "foundation/datetime.h"
#include "gui/lists/filters/listfilterbaseframe.h"
#include "platform/vcl/treeview.h"

#include <cstdint>
#include <vector>

class QTreeWidgetItem;

class TPanelPeriodFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TPanelPeriodFilterWnd)
public:
    // Node kinds: 0 everything (and the group nodes), 1-5 the current year, quarter, month,
    // week and today, 6-10 the previous year, quarter, month, week and yesterday, 11 a year,
    // 12 a quarter, 13 a month.
    enum : int8_t {
        pkAll = 0, pkCurrentYear, pkCurrentQuarter, pkCurrentMonth, pkCurrentWeek, pkToday, pkPastYear,
        pkPastQuarter, pkPastMonth, pkPastWeek, pkYesterday, pkYear, pkQuarter, pkMonth
    };
    struct TPeriod {
        TDateTime DateFrom;
        TDateTime DateTo;
        int8_t Kind = 0;
    };

    explicit TPanelPeriodFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    // On selects "Dzisiaj", off "Wszystkie"; neither fires OnChange.
    void SetActive(bool active) override;
    int GetValueCount() override;
    QString GetValue(int index) override;
    int GetSelectedCount() override;
    QString GetSelectedValue(int index) override;
    void SetLocked(bool locked) override;
    QString GetDescription() override;
    void SetDescription(const QString& description) override;
    // The years of the column's dates (or of the span) and the current year get year nodes.
    void LoadValues(TSelectResult* result, int column) override;
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // A year node with its twelve months and four quarters under YearNode (parent unused).
    virtual QTreeWidgetItem* AddYearNode(QTreeWidgetItem* parent, int year);
    // The whole tree at the first build; later only the year nodes follow Years.
    virtual void BuildTree();
    virtual int8_t GetSelectedKind();
    // Selects the (last) node of the kind and fires OnChange once; kind 0 does nothing.
    virtual void SelectKind(int8_t kind);
    virtual void LoadCurrentYear();
    // Back to the unbuilt state; the records stay until the window goes.
    virtual void ClearTree();

    void TreeViewChange();

    Vcl::TTreeView* TreeView;
    QTreeWidgetItem* AllNode = nullptr;
    QTreeWidgetItem* TodayNode = nullptr;
    QTreeWidgetItem* YearNode = nullptr;
    bool Built = false;
    std::vector<uint16_t> Years;
    CommonContainer<TPeriod> Periods;
    bool YearsFromData = true;
    TDateTime RangeFrom;
    TDateTime RangeTo;
    bool Changing = false;

protected:
    TPeriod* NewPeriod(int8_t kind, TDateTime from, TDateTime to);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TPeriod* period);
    TPeriod* SelectedPeriod();
    void AddSpecialNodes(QTreeWidgetItem* special);
    // Deletes the year node at the index under YearNode; the choice it held moves on.
    void DeleteYearNode(int index);
};
