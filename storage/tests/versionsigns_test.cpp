#include "storage/versionsigns.h"

#include <gtest/gtest.h>

namespace {

using Dbstorage::TVersionSigns;

// The ledger's data signs, oldest first, as the ledger model will register them.
const TVersionSigns DataSigns{"QM100MOR12", "QM110MOR13", "QM120MOR13", "QM130MOR13", "QM200MOR14",
                              "QM210MOR15", "QM300MOR16", "QM310MOR16", "QM400MOR17", "QM410MOR17",
                              "QM420MOR17", "QM500MOR18", "QM510MOR18"};
const TVersionSigns ArchiveSigns{"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"};

TEST(VersionSignsTest, KnowsExactlyTheListedSigns)
{
    EXPECT_TRUE(DataSigns.IsKnown("QM510MOR18"));
    EXPECT_TRUE(DataSigns.IsKnown("QM100MOR12"));
    EXPECT_FALSE(DataSigns.IsKnown("QM120MOR13_BCK"));
    EXPECT_FALSE(DataSigns.IsKnown("qm510mor18"));
    EXPECT_FALSE(DataSigns.IsKnown("TMP"));
    EXPECT_FALSE(DataSigns.IsKnown(""));
    EXPECT_EQ(DataSigns.Ordinal("QM510MOR18"), 13);
    EXPECT_EQ(DataSigns.Newest(), QByteArray("QM510MOR18"));
    EXPECT_TRUE(ArchiveSigns.IsKnown("QM110MOR13_BCK"));
    EXPECT_FALSE(ArchiveSigns.IsKnown("QM110MOR13"));
}

TEST(VersionSignsTest, ColumnTestFollowsTheOrdinals)
{
    struct Case {
        const char* column;
        const char* stored;
        bool exists;
    };
    const Case cases[] = {
        {"", "QM100MOR12", true},
        {"QM510MOR18", "QM500MOR18", false},
        {"QM400MOR17", "QM400MOR17", true},
        {"TMP", "QM510MOR18", false},
        {"QM400MOR17", "no sign", false},
        {"no sign", "other text", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataSigns.IsNotOlder(c.column, c.stored), c.exists) << c.column << " / " << c.stored;
}

TEST(VersionSignsTest, ArchiveContainsTablesNotNewerThanItself)
{
    struct Case {
        const char* first;
        const char* archive;
        bool contains;
    };
    const Case cases[] = {
        {"", "QM100MOR12_BCK", true},
        {"QM110MOR13_BCK", "QM100MOR12_BCK", false},
        {"QM110MOR13_BCK", "QM110MOR13_BCK", true},
        {"QM110MOR13_BCK", "QM120MOR13_BCK", true},
        {"TMP", "QM120MOR13_BCK", false},
        {"QM120MOR13_BCK", "", false}, // a table file read alone carries no archive sign
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveSigns.IsNotOlder(c.first, c.archive), c.contains) << c.first << " / " << c.archive;
}

} // namespace
