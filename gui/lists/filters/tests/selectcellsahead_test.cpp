// A result's rows read one after another, with the cells of later rows found ahead of their
// turn or each at its turn.
#include "gui/lists/filters/selectcellsahead.h"

#include "datacore/selectfield.h"

#include <gtest/gtest.h>

namespace {

// 40 rows of two columns, "r<row>c<column>".
void FillCellsAheadResult(TSelectResult& result)
{
    result.InsertColumn(0, 101, 6, QStringLiteral("first"));
    result.InsertColumn(1, 102, 6, QStringLiteral("second"));
    for (int r = 0; r < 40; ++r) {
        TSelectRecord* record = result.AddRecord();
        for (int c = 0; c < 2; ++c)
            record->AddField(QStringLiteral("r%1c%2").arg(r).arg(c));
    }
}

} // namespace

TEST(SelectCellsAhead, GivesEachRowsCellsInColumnOrderAheadOrAtTheirTurn)
{
    TSelectResult result;
    FillCellsAheadResult(result);
    for (const bool lookAhead : {true, false}) {
        SCOPED_TRACE(lookAhead);
        TSelectCellsAhead reader(result, {1, -1, 0}, lookAhead);
        ASSERT_EQ(reader.Rows(), 40u);
        for (unsigned row = 0; row < reader.Rows(); ++row) {
            TSelectField* const* cells = reader.Cells(row);
            EXPECT_EQ(cells[0]->GetValue(), QStringLiteral("r%1c1").arg(row));
            EXPECT_EQ(cells[1], nullptr);
            EXPECT_EQ(cells[2]->GetValue(), QStringLiteral("r%1c0").arg(row));
            TSelectField* const* ahead = reader.TextsAhead(row);
            if (lookAhead && row + TSelectCellsAhead::KTextsAhead < reader.Rows())
                EXPECT_EQ(ahead[2]->GetValue(), QStringLiteral("r%1c0").arg(row + TSelectCellsAhead::KTextsAhead));
            else
                EXPECT_EQ(ahead, nullptr);
        }
    }
}

// A list that shows none of the result's columns reads its rows without a cell.
TEST(SelectCellsAhead, ReadsEveryRowOfAResultWithoutAColumnRead)
{
    TSelectResult result;
    FillCellsAheadResult(result);
    TSelectCellsAhead reader(result, {});
    for (unsigned row = 0; row < reader.Rows(); ++row) {
        reader.Cells(row);
        reader.TextsAhead(row);
    }
    EXPECT_EQ(reader.Rows(), 40u);
}
