// A large archive's load: a packed one is read while it is unpacked, and each section's
// indexes are built whole from the keys of its objects. Both must give what the plain archive
// and the inserts gave, and a damaged file must be refused as it always was.
#include "storage/dbstoragecore.h"

#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectarena.h"
#include "platform/os/clock.h"
#include "storage/globalcontainer.h"
#include "storage/unpackingstream.h"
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

// The packed archive of a large store is unpacked beside its reading and loads to what its
// plain archive loads to, indexes and all.
TEST_F(ArchiveLoadTest, PackedArchiveReadWhileUnpackedLoadsAsThePlainOne)
{
    TTestStore source;
    std::vector<uint32_t> keys;
    FillLarge(source, keys);
    const QByteArray plain = Archive(source);
    const QByteArray packed = Archive(source, true);
    ASSERT_GT(plain.size(), 2 << 20);
    {
        QByteArray content;
        const Dbstorage::TUnpackingStream stream(packed, content);
        ASSERT_TRUE(stream.IsUnpackingAside());
    }
    TTestStore fromPlain;
    fromPlain.LoadArchiveFile(WriteFile(QStringLiteral("plain.dat"), plain));
    TTestStore fromPacked;
    fromPacked.LoadArchiveFile(WriteFile(QStringLiteral("packed.dat"), packed));
    EXPECT_EQ(Archive(fromPacked), plain);
    EXPECT_EQ(Archive(fromPlain), plain);
    EXPECT_EQ(Listed(fromPacked, keys), Listed(source, keys));
    EXPECT_EQ(fromPacked.Loads.size(), 1u);
    // Loaded again over itself, as a restored backup is.
    fromPacked.LoadArchiveFile(WriteFile(QStringLiteral("packed.dat"), packed));
    EXPECT_EQ(Archive(fromPacked), plain);
    EXPECT_EQ(fromPacked.Loads.size(), 2u);
}

// The entry of the packed file as its two headers give it: the local one at the start, the
// central one after the data.
struct TZipHeaders {
    qsizetype Central = -1;

    explicit TZipHeaders(const QByteArray& zip) : Central(zip.indexOf(QByteArray("PK\x01\x02", 4))) {}
    // Writes a 32-bit field at the local header's offset and the central header's.
    void Set(QByteArray& zip, int localAt, int centralAt, uint32_t value) const
    {
        for (const qsizetype at : {qsizetype(localAt), Central + centralAt})
            for (int k = 0; k < 4; ++k)
                zip[at + k] = char(value >> (8 * k));
    }
    static uint32_t Get(const QByteArray& zip, int at)
    {
        uint32_t value = 0;
        for (int k = 3; k >= 0; --k)
            value = value << 8 | uchar(zip[at + k]);
        return value;
    }
};

// Whatever part of a large packed file is damaged, its load raises ECorruptedStorage and leaves
// the store as it was: damage the reader meets while the worker still unpacks, damage the
// worker meets while the reader still reads, and a CRC that fails only once every section was
// read whole.
TEST_F(ArchiveLoadTest, DamagedLargePackedArchivesAreRefusedAndChangeNothing)
{
    TTestStore donor;
    std::vector<uint32_t> keys;
    FillLarge(donor, keys);
    const QByteArray plain = Archive(donor);
    const QByteArray good = Archive(donor, true);
    const TZipHeaders headers(good);
    ASSERT_GT(headers.Central, 0);
    const uint32_t crc = TZipHeaders::Get(good, 14);
    const uint32_t size = TZipHeaders::Get(good, 22);

    QByteArray wrongCrc = good;
    headers.Set(wrongCrc, 14, 16, crc ^ 1);
    QByteArray longer = good;
    headers.Set(longer, 22, 24, size + 4096);
    QByteArray shorter = good;
    headers.Set(shorter, 22, 24, size - 4096);
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
    QByteArray flippedLate = good;
    flippedLate[headers.Central - 40] = char(flippedLate[headers.Central - 40] ^ 0x5a);
    // Damage in the last section's records (an item's id beyond its section's last id), packed
    // whole: the worker unpacks it soundly, the reader refuses it.
    QByteArray badRecord = plain;
    const qsizetype lastRecord = badRecord.lastIndexOf("Pozycja") - 1 - 4;
    for (int k = 0; k < 4; ++k)
        badRecord[lastRecord + k] = char(0xff);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool packingDamaged; // else the archive inside is
    };
    const Case cases[] = {
        {"CRC of another content", wrongCrc, true},
        {"size above what the data holds", longer, true},
        {"size below what the data holds", shorter, true},
        {"deflated data damaged in its middle", flipped, true},
        {"deflated data damaged near its end", flippedLate, true},
        {"a damaged record, soundly packed", Zipex::ZipData(badRecord), false},
    };

    TTestStore store;
    AddItems(store, {1, 2, 2, 3});
    const QByteArray before = Archive(store);
    for (const Case& c : cases) {
        const QString path = WriteFile(QStringLiteral("bad.bck"), c.bytes);
        EXPECT_THROW(store.LoadArchiveFile(path), ECorruptedStorage) << c.name;
        EXPECT_EQ(Archive(store), before) << c.name;
        EXPECT_TRUE(store.Loads.empty()) << c.name;
        // Unpacked whole, the file is refused where it was damaged, as the load refused it.
        if (c.packingDamaged) {
            EXPECT_THROW(Zipex::UnzipData(c.bytes), ECorruptedStorage) << c.name;
        } else {
            const QByteArray unpacked = Zipex::UnzipData(c.bytes);
            QBuffer buffer;
            buffer.setData(unpacked);
            buffer.open(QIODevice::ReadOnly);
            EXPECT_THROW(store.ReadArchive(buffer), ECorruptedStorage) << c.name;
        }
    }
    store.LoadArchiveFile(WriteFile(QStringLiteral("good.bck"), good));
    EXPECT_EQ(Archive(store), plain);
}

// A large store replaced by a load is freed whole, though its objects are deleted on two threads:
// loaded over itself again and again, the store holds the load's blocks it held after the first
// reload, and reads back as it was.
TEST_F(ArchiveLoadTest, AReplacedLargeStoreIsFreedWhole)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "everything comes from the heap under AddressSanitizer";
    TTestStore source;
    std::vector<uint32_t> keys;
    FillLarge(source, keys);
    const QByteArray plain = Archive(source);
    const QString path = WriteFile(QStringLiteral("plain.dat"), plain);
    TTestStore store;
    store.LoadArchiveFile(path);
    store.LoadArchiveFile(path);
    const std::size_t held = Datacore::DataObjectArenaUsage().BytesInUse;
    for (int round = 0; round < 3; ++round) {
        store.LoadArchiveFile(path);
        EXPECT_EQ(Datacore::DataObjectArenaUsage().BytesInUse, held) << round;
    }
    EXPECT_EQ(Archive(store), plain);
    EXPECT_EQ(Listed(store, keys), Listed(source, keys));
}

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
