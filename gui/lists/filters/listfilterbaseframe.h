#pragma once
// The base of every filter window: a borderless form shown inside a host frame, a panel of a
// list window or a column header. The window owns the filter's values; the condition
// (TListFilter) asks it for them every time it tests a row.
#include "platform/vcl/form.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TListFilter;
class TSelectResult;

class TListFilterBaseFrame : public Vcl::TForm {
    VCL_CLASS(TListFilterBaseFrame)
public:
    using TChangeEvent = std::function<void(TListFilterBaseFrame* sender)>;

    explicit TListFilterBaseFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Called when the user changes the filter; the result frame binds it to its FillRows.
    TChangeEvent OnChange;
    bool Locked = false;
    // Text filters: the value may occur anywhere in the cell text.
    bool PartialMatch = false;
    // The values split into included (GetValue) and excluded (GetSelectedValue) ones.
    bool MultiValue = false;
    // With MultiValue, the row test may test the excluded values when they are fewer.
    bool ExclusionTest = true;
    // With PartialMatch, GetValue already gives the value lower-cased.
    bool ValueLowerCase = false;
    TListFilter* Filter = nullptr; // not owned

    virtual bool IsActive() = 0;
    virtual void SetActive(bool active) = 0;
    // 1 for a single value, 2 for a range, the included values of a multi-value window.
    virtual int GetValueCount() = 0;
    // Empty out of range.
    virtual QString GetValue(int index) = 0;
    // The excluded values: rows holding them are hidden.
    virtual int GetSelectedCount() = 0;
    virtual QString GetSelectedValue(int index) = 0;
    // The column's distinct values, letter case aside, in alphabetical order; an empty text is
    // a value like any other. The window must be bound to its filter.
    virtual void GetColumnValues(TSelectResult* result, int column, QStringList& values);
    // Whether GetColumnValues trims every value of the column at the index, or only values
    // without a display text.
    bool TrimsColumnValues(TSelectResult* result, int index);

    // One column's distinct values as GetColumnValues gives them: the column's index in the
    // result, whether every value is trimmed, and where the values go.
    struct TColumnValuesRequest {
        int Index;
        bool TrimAll;
        QStringList* Values;
    };
    // The working room of CollectColumnValues, kept by a caller that loads a long list again
    // and again: its buffers are reused instead of being allocated and faulted in afresh.
    class TColumnValuesRoom;
    struct TColumnValuesRoomDeleter {
        void operator()(TColumnValuesRoom* room) const;
    };
    using TColumnValuesRoomPtr = std::unique_ptr<TColumnValuesRoom, TColumnValuesRoomDeleter>;
    static TColumnValuesRoomPtr NewColumnValuesRoom();
    // The values of several columns read in one pass over the rows, each list as
    // GetColumnValues would give it. Without a room, one is made for the call.
    static void CollectColumnValues(TSelectResult* result, const std::vector<TColumnValuesRequest>& requests,
                                    TColumnValuesRoom* room = nullptr);
    virtual void SetLocked(bool locked) = 0;
    virtual QString GetDescription() = 0;
    virtual void SetDescription(const QString& description) = 0;
    virtual void LoadValues(TSelectResult* result, int column) = 0;
    virtual void SetValue(const QString& value) = 0;
    // Empties the value without calling OnChange.
    virtual void ClearValue() = 0;

    // The included (false) or excluded (true) values, lower-cased, as a set, so that the row
    // test of a text filter with many values looks a row up instead of walking the list. Null
    // when the window keeps no such set; then the row test walks the values.
    virtual const QSet<QString>* GetLowerValueSet(bool selected);

protected:
    void DoChange();
};
