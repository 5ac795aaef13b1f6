#include "billvault/queries/tests/collectionquerytest.h"

namespace {

struct TCollectionWidthCase {
    uint32_t Query;
    QList<QString> Parameters;
    qsizetype Columns;
};

using CollectionQueryWidths = CollectionQueryTest;

// Every query of the collection side on an empty store: its columns and no rows, with and
// without its switch (a switch needs the third line; the period alone leaves it off).
TEST_F(CollectionQueryWidths, ColumnCountsWithEachSwitch)
{
    const TCollectionWidthCase cases[] = {
        {67, {"0"}, 10},
        {67, {"15", "2019-01-01", "2019-12-31"}, 10},
        {70, {}, 23},
        {70, {"", "", "1"}, 23},
        {71, {}, 23},
        {71, {"", "", "1"}, 23},
        {69, {}, 6},
        {69, {"2019-01-01", "2019-12-31"}, 6},
        {69, {"", "", "1"}, 12},
        {72, {}, 21},
        {72, {"", "", "1"}, 21},
        {76, {}, 8},
        {76, {"", "", "0"}, 8},
        {76, {"", "", "1"}, 14},
        {77, {}, 17},
        {77, {"", "", "1"}, 17},
        {93, {}, 10},
        {93, {"", "", "1"}, 10},
        {94, {}, 15},
        {94, {"", "", "1"}, 15},
        {74, {}, 5},
        {74, {"", "", "1"}, 5},
    };
    for (const TCollectionWidthCase& c : cases) {
        const Dbstorage::TQueryData query = RunCollectionQuery(c.Query, c.Parameters);
        const QString what = QStringLiteral("query %1 with %2").arg(c.Query).arg(c.Parameters.join(u'|'));
        EXPECT_EQ(query.ColumnNumbers.size(), c.Columns) << what.toStdString();
        EXPECT_EQ(query.ColumnTypes.size(), c.Columns) << what.toStdString();
        EXPECT_EQ(query.ColumnCaptions.size(), c.Columns) << what.toStdString();
        EXPECT_TRUE(query.Rows.isEmpty()) << what.toStdString();
    }
}

} // namespace
