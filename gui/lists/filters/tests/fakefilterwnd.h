#pragma once
// A filter window for tests: it gives the row test exactly the values and flags a test sets,
// as the value, range and multi-value windows give theirs.
#include "gui/lists/filters/listfilterbaseframe.h"

class TFakeFilterWnd : public TListFilterBaseFrame {
public:
    bool IsActive() override { return Active; }
    void SetActive(bool active) override { Active = active; }
    int GetValueCount() override { return int(Included.size()); }
    QString GetValue(int index) override { return Included.value(index); }
    int GetSelectedCount() override { return int(Excluded.size()); }
    QString GetSelectedValue(int index) override { return Excluded.value(index); }
    void SetLocked(bool locked) override { Locked = locked; }
    QString GetDescription() override { return Description; }
    void SetDescription(const QString& description) override { Description = description; }
    void LoadValues(TSelectResult* result, int column) override
    {
        ++Loads;
        GetColumnValues(result, column, Loaded);
    }
    void SetValue(const QString& value) override
    {
        Included = {value};
        DoChange();
    }
    void ClearValue() override { Included.clear(); }

    bool Active = true;
    QStringList Included;
    QStringList Excluded;
    QString Description;
    QStringList Loaded;
    int Loads = 0;
};
