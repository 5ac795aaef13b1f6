#pragma once
// The search state of a result grid: finds the first visible row, from a start position on,
// whose cell in the chosen column contains the phrase of the attached search panel, letter
// case aside, and makes it the only selected row. The search never wraps around.
#include <QString>

class TListSearchFrame;
class TSelectRecord;
class TSelectResultFrame;

class TListSearch {
public:
    explicit TListSearch(TSelectResultFrame* resultFrame) : ResultFrame(resultFrame) {}
    virtual ~TListSearch() = default;
    TListSearch(const TListSearch&) = delete;
    TListSearch& operator=(const TListSearch&) = delete;

    virtual bool FindFrom(int start);
    virtual bool FindFirst();
    // Continues after the first selected row; false without one.
    virtual bool FindNext();
    // The phrase is already in lower case; an empty phrase never matches.
    virtual bool RowMatches(TSelectRecord* row, int columnIndex, const QString& phrase);

    TSelectResultFrame* ResultFrame; // not owned
    TListSearchFrame* SearchFrame = nullptr;
};
