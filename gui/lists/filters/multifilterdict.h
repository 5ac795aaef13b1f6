#pragma once
// The values a multi-value filter offers for one column, each with its tick: ticked values
// are shown, the others hidden. The ticks survive a reload by value text, letter case aside,
// and a saved header-filter state can be applied to them.
#include "datacore/commoncontainer.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class TMultifilterDictItem {
public:
    virtual ~TMultifilterDictItem() = default;
    QString Value;   // as the column holds it; may be empty
    QString Caption; // Value, or "(pusty)" for an empty value
    bool Ticked = false;
};

class TMultifilterDict : public CommonContainer<TMultifilterDictItem> {
public:
    // The dictionary owns its items.
    TMultifilterDict() { SetOwnsItems(true); }

    // The text a value without characters is shown with.
    static QString EmptyCaption();

    virtual unsigned GetTickedCount();
    virtual unsigned GetUntickedCount();
    // The index must lie below the matching count.
    virtual TMultifilterDictItem* GetTickedValue(unsigned index);
    virtual TMultifilterDictItem* GetUntickedValue(unsigned index);
    // Replaces the items by the values; a value keeps its former tick, and a value that is
    // new takes the tick of the former majority (with as many ticked as unticked: ticked).
    virtual void LoadItems(const QStringList& values, bool defaultTick);
    // As LoadItems, taking the texts over instead of sharing them; the list is left empty.
    void TakeItems(QStringList& values, bool defaultTick);
    // Rows: how many values the list offered when the state was saved; values: the listed
    // texts, the ticked ones when positive, else the unticked ones.
    virtual void ApplyState(const QStringList& values, unsigned rows, bool positive, bool defaultTick);
    virtual TMultifilterDictItem* FindItem(const QString& text);
    virtual TMultifilterDictItem* FirstTicked();
    // A value not offered yet is added, ticked.
    virtual TMultifilterDictItem* TickValue(const QString& text);
    virtual void UntickAll();
    virtual void TickAll();
    // Splits the items by their ticks; call it after any change of ticks, before the counts
    // and the indexed reads.
    virtual void Rebuild();

    // The ticked (false) or unticked (true) values of the last split, lower-cased: what the
    // row test looks a cell up in. Made when first asked for after a split.
    const QSet<QString>& LowerValues(bool unticked);

    // Their room is kept between splits: a reload of a long list allocates nothing here.
    std::vector<TMultifilterDictItem*> TickedItems;
    std::vector<TMultifilterDictItem*> UntickedItems;

private:
    void FillItems(const QStringList& values, QStringList* taken, bool defaultTick);

    QSet<QString> FLowerValues[2];
    bool FLowerValuesMade[2] = {false, false};
};
