#pragma once
// A result's rows read one after another, as a load of a list reads all of them. The cells and
// their texts lie spread over memory, and reading them one after another waits for each in
// turn. So a row's cells are found some rows ahead of their turn and asked for, and the caller
// may ask for the texts it reads a few rows later, once those cells are at hand: by a row's
// turn, what it reads is mostly there.
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class TSelectCellsAhead {
public:
    static constexpr unsigned KCellsAhead = 16;
    static constexpr unsigned KTextsAhead = 8;

    // `indexes`: the field of each column read, or -1 for a column without one (its cell is
    // null). Without `lookAhead` each row's cells are found at its turn: for a loop that runs
    // foreign code among the rows.
    TSelectCellsAhead(const TSelectResult& result, std::vector<int> indexes, bool lookAhead = true)
        : FResult(result), FIndexes(std::move(indexes)), FRows(result.GetRecordCount()),
          FLookAhead(lookAhead), FRing(FLookAhead ? size_t(KCellsAhead) * FIndexes.size() : 0),
          FRow(FIndexes.size())
    {
        for (unsigned r = 0; FLookAhead && r < std::min(FRows, KCellsAhead); ++r)
            Find(r, FRing.data() + RingPlace(r));
    }

    unsigned Rows() const { return FRows; }

    // The cells of the row KTextsAhead rows after `row`, whose texts the caller may ask for;
    // null past the last row or without looking ahead.
    TSelectField* const* TextsAhead(unsigned row) const
    {
        if (!FLookAhead || row + KTextsAhead >= FRows)
            return nullptr;
        return FRing.data() + RingPlace(row + KTextsAhead);
    }

    // The cells of `row`, one per column; rows are asked for in order from the first. They
    // stay until the next call.
    TSelectField* const* Cells(unsigned row)
    {
        if (!FLookAhead) {
            Find(row, FRow.data());
            return FRow.data();
        }
        // The cells are copied out: the ring's place of this row takes a row further on.
        TSelectField** ring = FRing.data() + RingPlace(row);
        std::copy(ring, ring + FIndexes.size(), FRow.begin());
        if (row + KCellsAhead < FRows)
            Find(row + KCellsAhead, ring);
        return FRow.data();
    }

private:
    // Where a row's cells lie in the ring. A reader of no columns has an empty ring: every row's
    // place is its empty start, where no element may be indexed.
    size_t RingPlace(unsigned row) const { return size_t(row % KCellsAhead) * FIndexes.size(); }

    void Find(unsigned row, TSelectField** fields) const
    {
        const TSelectRecord* record = FResult.GetRecord(row);
        for (size_t c = 0; c < FIndexes.size(); ++c) {
            TSelectField* field = FIndexes[c] >= 0 ? record->GetField(unsigned(FIndexes[c])) : nullptr;
            fields[c] = field;
            if (FLookAhead && field) {
                __builtin_prefetch(field);
                __builtin_prefetch(reinterpret_cast<const char*>(field) + sizeof(TSelectField) - 1);
            }
        }
    }

    const TSelectResult& FResult;
    const std::vector<int> FIndexes;
    const unsigned FRows;
    const bool FLookAhead;
    std::vector<TSelectField*> FRing;
    std::vector<TSelectField*> FRow;
};
