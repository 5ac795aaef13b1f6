#pragma once
// A client-side filter condition of a list: the column it tests, how values compare (its
// kind) and the window that holds the values. It answers for one result row whether the row
// passes.
#include <QSet>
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
    // As TestText, for a text already lower-cased as LowerText does: lower-casing it again
    // would change nothing.
    bool TestLowerText(const QString& lower);
    // The text lower-cased character by character into `lower`, whose room is reused: the
    // row test lower-cases every cell it tests and must not allocate for each.
    static void LowerText(const QString& text, QString& lower);
    // The text of the row that the test reads: the shown text of a text filter (dates aside),
    // otherwise the stored one.
    const QString& CellText(TSelectRecord* row) const;
    // When the test of a row is a look-up of its lower-cased text in one of the window's value
    // sets (a text filter over many values), that set, and in `passWhenFound` whether a row
    // found in it passes; null when the test is another one.
    const QSet<QString>* LookupSet(bool& passWhenFound);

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
    QString FRowLower;   // the tested cell, lower-cased
    QString FValueLower; // a value, lower-cased
    bool Equal(const QString& row, const QString& value);
    bool Match(const QString& row, const QString& value);
};
