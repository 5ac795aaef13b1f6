/*
 * Runs a table of query numbers and parameter lists against a store with no objects and compares
 * the sizes of the three column lists with one expected width. Numbers, types and captions have to
 * agree, because a reader matches them by position.
 */
#include "billvault/queries/tests/masterdatatest.h"

namespace {

using Dbstorage::TQueryData;

struct TMasterDataWidthCase {
    uint32_t Query;
    QList<QString> Parameters;
    qsizetype Columns;
};

using MasterDataColumns = Masterdatatest::MasterDataQueryTest;

// Every query of the customers, products and stock with each of its switches, over an empty
// store: the columns are declared whatever the data, and no row comes.
TEST_F(MasterDataColumns, ColumnCountsOfEveryQueryWithEachSwitch)
{
    // The switch widens 16 and 23 from 4 columns to 7; elsewhere both forms have equal width.
    // Empty texts hold the first two places so that "1" arrives as the third parameter.
    const TMasterDataWidthCase cases[] = {
        {16, {}, 4},           {16, {"1"}, 7},         {23, {}, 4},          {23, {"1"}, 7},
        {18, {}, 23},          {18, {"1"}, 23},        {17, {}, 12},         {17, {"2"}, 12},
        {19, {}, 10},          {19, {"2"}, 10},        {24, {}, 12},         {24, {"0", "1"}, 12},
        {40, {}, 7},           {40, {"3"}, 7},         {80, {"1"}, 5},       {80, {"1", "2019-01-01", "2019-01-31"}, 5},
        {82, {}, 9},           {83, {}, 13},           {84, {}, 9},          {85, {}, 13},
        {86, {}, 9},           {88, {}, 24},           {88, {"", "", "1"}, 24}, {89, {}, 12},
        {89, {"", "", "1"}, 12}, {90, {}, 24},         {91, {}, 12},
    };
    for (const TMasterDataWidthCase& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        // Tells apart cases of the same query in a failure, for example "88 ,,1" from "88 ".
        const std::string what = std::to_string(c.Query) + ' ' + c.Parameters.join(u',').toStdString();
        EXPECT_EQ(query.ColumnNumbers.size(), c.Columns) << what;
        EXPECT_EQ(query.ColumnTypes.size(), c.Columns) << what;
        EXPECT_EQ(query.ColumnCaptions.size(), c.Columns) << what;
        EXPECT_TRUE(query.Rows.isEmpty()) << what;
    }
}

} // namespace
