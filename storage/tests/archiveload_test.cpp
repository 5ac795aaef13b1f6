// A large archive's load: each section's indexes are built whole from the keys of its objects,
// and must give what the inserts gave.
#include "storage/dbstoragecore.h"

#include "datacore/corruptedstorage.h"
#include "platform/os/clock.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"
#include "storemodel.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace Storemodel;
using Dbstorage::ECorruptedStorage;

// Item ids under each key of the items' link index (column 2102), in index order.
std::map<uint32_t, std::vector<uint32_t>> Listed(const TTestStore& store, const std::vector<uint32_t>& keys)
{
    const Dbstorage::TDataObjectsMultiIndex* index = store.FindContainer(ItemType)->FindIndex(2102);
    std::map<uint32_t, std::vector<uint32_t>> listed;
    for (const uint32_t key : keys) {
        std::vector<uint32_t>& ids = listed[key];
        for (std::size_t k = 0; k < index->Count(key); ++k)
            ids.push_back(index->Get(key, k)->GetId());
    }
    return listed;
}

class ArchiveLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStoreModel();
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 123)));
    }
    void TearDown() override { Platform::ResetClock(); }

    // Items stored one by one under the given links, labelled so that they pack as a store's
    // texts do (a few times smaller, not a thousand).
    static void AddItems(TTestStore& store, const std::vector<uint32_t>& links)
    {
        Dbstorage::TGlobalContainer* items = store.FindContainer(ItemType);
        uint32_t noise = 12345;
        for (const uint32_t link : links) {
            noise = noise * 1103515245u + 12345u;
            auto* item = new TItem;
            item->Label.SetAsString(QStringLiteral("Pozycja %1 faktury %2").arg(noise % 99991).arg(noise >> 20));
            item->EntryId.SetValue(link);
            item->ParentType.SetValue(EntryType);
            items->Insert(item);
        }
    }
    // A store whose archive is megabytes: its items spread over a few hundred entries,
    // taking turns, as the book's entries of a year take turns among its months.
    static void FillLarge(TTestStore& store, std::vector<uint32_t>& keys)
    {
        std::vector<uint32_t> links;
        for (uint32_t i = 0; i < 60000; ++i)
            links.push_back(1 + (i * 7919u) % 300);
        AddItems(store, links);
        for (uint32_t key = 0; key <= 301; ++key)
            keys.push_back(key);
    }
    static QByteArray Archive(const TTestStore& store, bool pack = false)
    {
        QBuffer buffer;
        store.WriteArchive(buffer, pack);
        return buffer.data();
    }
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    QTemporaryDir Dir;
};

// A section's link index, built whole when the section is read, lists each key's objects in
// table order as inserting them one by one did: keys taking turns, keys far apart (where no
// room is counted out beforehand), items without a link (key 0) and an item added after a
// load.
TEST_F(ArchiveLoadTest, IndexBuiltWholeListsAsTheInsertsDid)
{
    const std::vector<std::vector<uint32_t>> spreads = {
        {3, 1, 3, 2, 1, 1, 0, 3, 2, 0},
        {7, 50000000, 7, 123456, 50000000, 1, 123456, 7},
    };
    for (const std::vector<uint32_t>& links : spreads) {
        TTestStore source;
        AddItems(source, links);
        std::vector<uint32_t> keys = links;
        keys.push_back(4);
        TTestStore target;
        QByteArray bytes = Archive(source);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        target.ReadArchive(buffer);
        EXPECT_EQ(Listed(target, keys), Listed(source, keys));
        AddItems(source, {links[0], 4});
        AddItems(target, {links[0], 4});
        EXPECT_EQ(Listed(target, keys), Listed(source, keys));
        EXPECT_EQ(Archive(target), Archive(source));
    }
}

} // namespace
