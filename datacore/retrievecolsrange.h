#pragma once
#include "datacore/smartcolsrange.h"

// The columns requested when an object is loaded. Column 0 stands for all columns, so a fresh
// set already holds it: including one column into an empty range gives {0, column}, and column
// 0 has to be excluded to ask for explicit columns only.
class TRetrieveColsRange : public TSmartColsRange {
public:
    TRetrieveColsRange() = default;
    TRetrieveColsRange(const TRetrieveColsRange& other) : TSmartColsRange() { Assign(other); }
    explicit TRetrieveColsRange(const TSmartColsRange& other) : TSmartColsRange() { Assign(other); }
    using TSmartColsRange::operator=;

    void CreateSet() override;
    TRetrieveColsRange& operator=(const TSmartColsRange& other) override;
    TRetrieveColsRange& operator=(const TRetrieveColsRange& other);
    ~TRetrieveColsRange() override = default;
};
