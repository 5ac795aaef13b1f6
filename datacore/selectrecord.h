#pragma once
// One row of a select result: one field per result column, in column order.
#include "datacore/commoncontainer.h"
#include "datacore/selectfield.h"

class TSelectResult;

class TSelectRecord : public CommonContainer<TSelectField> {
public:
    explicit TSelectRecord(TSelectResult* result) : FResult(result) {}

    // Null out of range.
    virtual TSelectField* GetField(unsigned index) const;
    // The row's index in its result; -1 when it is in none.
    virtual int GetIndex() const;
    // The field of the first column whose alias equals the text, letter case aside.
    virtual TSelectField* FieldByAlias(const QString& alias) const;
    virtual TSelectField* FieldBySymbol(uint32_t symbol) const;
    virtual int IndexOfField(TSelectField* field);
    virtual TSelectField* AddField(const QString& value);
    // Before the index; appended when the index is not below the field count.
    virtual TSelectField* InsertField(const QString& value, unsigned index);

    TSelectResult* GetResult() const { return FResult; }

    // The row's check-box mark in a list; only the list frame reads and writes it.
    bool Marked = false;

private:
    TSelectResult* FResult;
};
