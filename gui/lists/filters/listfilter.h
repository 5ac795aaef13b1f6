#pragma once
// A client-side filter condition of a list: the column it tests, how values compare (its
// kind) and the window that holds the values. It answers for one result row whether the row
// passes.
#include <QString>

#include <cstdint>

class TListFilterBaseFrame;
class TSelectRecord;

class TListFilter {
public:
    // Kinds: 0 text, 1 integers, 2 floating-point numbers, 3 yes/no, 4 dates, 23 an inclusive
    // date range (first day, last day); 21, 22, 24 and 25 are ranges without a test of their
    // own, and every other kind compares nothing.
    enum : int { fkText = 0, fkInteger = 1, fkFloat = 2, fkBoolean = 3, fkDate = 4, fkDateRange = 23 };

    TListFilter() = default;
    TListFilter(const TListFilter&) = delete;
    TListFilter& operator=(const TListFilter&) = delete;
    virtual ~TListFilter() = default;

    // The row test of the whole filter; a filter whose column is not in the result passes
    // every row.
    virtual bool Matches(TSelectRecord* row);
    // One cell text against the window's values.
    bool TestText(const QString& text);

    TListFilterBaseFrame* Window = nullptr; // not owned
    int Kind = 0;
    int Column = 0;
    // The column whose distinct values fill the window's choices; 0: Column.
    int ValueColumn = 0;
    // Index of Column in the current result, -1 when the result has no such column.
    int ColumnIndex = -1;
    // 0: must pass; 1: one of the group must pass; 2: exactly one of the group must pass.
    uint8_t Group = 0;

private:
    bool Equal(const QString& row, const QString& value) const;
    bool Match(const QString& row, const QString& value) const;
};
