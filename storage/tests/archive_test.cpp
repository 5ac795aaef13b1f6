#include "storage/dbstoragecore.h"

#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectarena.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "storage/globalcontainer.h"
#include "storage/unpackingstream.h"
#include "storage/zipex.h"
#include "storemodel.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace Storemodel;
using Dbstorage::ECorruptedStorage;

QByteArray U32(uint32_t v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray EmptySection(uint32_t lastId = 0)
{
    return QByteArray("QM510MOR18") + U32(0) + U32(lastId);
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStoreModel();
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 7, 123)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        Platform::SetAtomicWriteHook(nullptr);
    }

    void Fill(TTestStore& store)
    {
        TEntry entry;
        entry.Name.SetAsString(QStringLiteral("FV 7/2024"));
        entry.Customer->Name.SetAsString(QStringLiteral("Nowak"));
        entry.Items->AddItem(QStringLiteral("a"));
        entry.Items->AddItem(QStringLiteral("b"));
        store.InsertObjectTree(entry);
        TLater later;
        later.Text.SetAsString(QStringLiteral("newer table"));
        store.InsertObject(later);
    }
    QByteArray Archive(const TTestStore& store, bool pack = false)
    {
        QBuffer buffer;
        store.WriteArchive(buffer, pack);
        return buffer.data();
    }
    void Read(TTestStore& store, QByteArray bytes)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        store.ReadArchive(buffer);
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

TEST_F(ArchiveTest, HeaderHoldsSignAndSaveTime)
{
    TTestStore store;
    const QByteArray bytes = Archive(store);
    ASSERT_GE(bytes.size(), 22);
    EXPECT_EQ(bytes.left(14), QByteArray("QM120MOR13_BCK"));
    double saved;
    memcpy(&saved, bytes.constData() + 14, 8);
    // 2024-03-05 14:03:07.123 as a day count from 1899-12-30.
    EXPECT_NEAR(saved, 45356.0 + (14 * 3600 + 3 * 60 + 7.123) / 86400.0, 1e-9);
    // Five empty sections follow, in registration order.
    EXPECT_EQ(bytes.size(), 22 + 5 * 18);
    EXPECT_EQ(bytes.mid(22, 18), EmptySection());
}

TEST_F(ArchiveTest, PlainAndPackedRoundTrip)
{
    TTestStore source;
    Fill(source);
    for (bool pack : {false, true}) {
        TTestStore target;
        QByteArray bytes = Archive(source, pack);
        EXPECT_EQ(Zipex::IsZipData(bytes), pack);
        const QString path = WriteFile(QStringLiteral("qm.dat"), bytes);
        target.LoadArchiveFile(path);
        EXPECT_EQ(Archive(target), Archive(source)) << pack;
        EXPECT_EQ(target.Loads.size(), 1u);
        EXPECT_EQ(target.ContainersRead.size(), 5u);
        Dbstorage::TArchiveInformation info;
        target.ReadArchiveFileHeader(path, info);
        EXPECT_EQ(info.Sign, QByteArray("QM120MOR13_BCK"));
        EXPECT_GT(info.SaveTime, 45356.0);
    }
}

// A load files every object of a table under its link, in table order, as the inserts did.
TEST_F(ArchiveTest, LoadFilesEachObjectInTheLinkIndexAsInsertsDid)
{
    TTestStore source;
    Fill(source);
    TEntry second;
    second.Name.SetAsString(QStringLiteral("FV 8/2024"));
    for (const char* label : {"c", "d", "e"})
        second.Items->AddItem(QString::fromLatin1(label));
    source.InsertObjectTree(second);
    TTestStore target;
    Read(target, Archive(source));
    const auto listed = [](const TTestStore& store) {
        const Dbstorage::TDataObjectsMultiIndex* index = store.FindContainer(ItemType)->FindIndex(2102);
        std::vector<std::vector<uint32_t>> ids;
        for (uint32_t key = 0; key < 4; ++key) {
            ids.emplace_back();
            for (std::size_t k = 0; k < index->Count(key); ++k)
                ids.back().push_back(index->Get(key, k)->GetId());
        }
        return ids;
    };
    EXPECT_EQ(listed(target), listed(source));
    EXPECT_EQ(listed(target), (std::vector<std::vector<uint32_t>>{{}, {1, 2}, {3, 4, 5}, {}}));
}

TEST_F(ArchiveTest, PackedArchiveIsOneZipEntry)
{
    TTestStore store;
    Fill(store);
    const QString plainPath = Dir.filePath(QStringLiteral("plain.dat"));
    const QString packedPath = Dir.filePath(QStringLiteral("packed.bck"));
    store.SaveArchiveFile(plainPath, false, Platform::FileKind::Private);
    store.SaveArchiveFile(packedPath, true, Platform::FileKind::Private);

    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), packedPath});
    ASSERT_TRUE(list.waitForFinished());
    const QList<QByteArray> names = list.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0], QCryptographicHash::hash("05032024 140307123", QCryptographicHash::Md5).toHex().toUpper());

    QProcess extract;
    extract.start(QStringLiteral("unzip"), {QStringLiteral("-p"), packedPath});
    ASSERT_TRUE(extract.waitForFinished());
    QFile plain(plainPath);
    plain.open(QIODevice::ReadOnly);
    EXPECT_EQ(extract.readAllStandardOutput(), plain.readAll());
}

TEST_F(ArchiveTest, OlderArchiveLeavesNewerTablesEmpty)
{
    // An archive of the oldest sign: the "later" table has no section in it.
    QByteArray old = QByteArray("QM100MOR12_BCK") + QByteArray(8, '\0');
    old += QByteArray("QM400MOR17") + U32(1) + U32(3) + U32(3) + char(5) + "Nowak"; // customers
    old += QByteArray("QM400MOR17") + U32(0) + U32(0); // directory
    old += QByteArray("QM400MOR17") + U32(0) + U32(0); // entries
    old += QByteArray("QM400MOR17") + U32(0) + U32(0); // items
    TTestStore store;
    Fill(store);
    Read(store, old);
    EXPECT_EQ(store.ObjectCount(CustomerType), 1u);
    EXPECT_EQ(store.ObjectCount(EntryType), 0u);
    EXPECT_EQ(store.ObjectCount(LaterType), 0u);
    EXPECT_EQ(store.FindContainer(LaterType)->GetLastId(), 0u);
    EXPECT_EQ(store.ContainersRead.size(), 5u); // the hook runs for the skipped table too
    // Written back in the current format.
    const QByteArray again = Archive(store);
    EXPECT_EQ(again.left(14), QByteArray("QM120MOR13_BCK"));
    EXPECT_EQ(again.mid(22, 10), QByteArray("QM510MOR18"));
}

TEST_F(ArchiveTest, DamagedArchivesLeaveTheStoreUnchanged)
{
    TTestStore donor;
    Fill(donor);
    const QByteArray good = Archive(donor);
    QByteArray unknownSign = good;
    unknownSign.replace(0, 14, "QM130MOR14_BCK");
    QByteArray damagedLast = good;
    damagedLast[damagedLast.size() - 1 - 11] = 'X'; // inside the last section's data sign
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"21 bytes", good.left(21)},
        {"unknown archive sign", unknownSign},
        {"cut in the last section", good.left(good.size() - 3)},
        {"damaged last section", damagedLast},
        {"packed and cut", Zipex::ZipData(good).chopped(30)},
    };
    TTestStore store;
    Fill(store);
    TEntry another;
    store.InsertObjectTree(another);
    const QByteArray before = Archive(store);
    for (const Case& c : cases) {
        const QString path = WriteFile(QStringLiteral("bad.dat"), c.bytes);
        EXPECT_THROW(store.LoadArchiveFile(path), ECorruptedStorage) << c.name;
        EXPECT_EQ(Archive(store), before) << c.name;
        EXPECT_TRUE(store.Loads.empty()) << c.name;
    }
}

TEST_F(ArchiveTest, EmptyStreamAndEmptyFileChangeNothing)
{
    TTestStore store;
    Fill(store);
    const QByteArray before = Archive(store);
    Read(store, QByteArray());
    EXPECT_EQ(Archive(store), before);
    EXPECT_TRUE(store.Loads.empty());
    const QString files[] = {WriteFile(QStringLiteral("empty.dat"), QByteArray()),
                             WriteFile(QStringLiteral("emptypacked.dat"), Zipex::ZipData(QByteArray()))};
    for (const QString& file : files) {
        EXPECT_NO_THROW(store.LoadArchiveFile(file)) << file.toStdString();
        EXPECT_EQ(Archive(store), before) << file.toStdString();
        EXPECT_TRUE(store.Loads.empty()) << file.toStdString();
    }
}

TEST_F(ArchiveTest, StoreWithoutPersistedTablesWrites22Bytes)
{
    class TBareStore : public TTestStore {
    public:
        TBareStore() { FContainers.Clear(), FContainerIndex.Clear(); }
    } store;
    const QByteArray bytes = Archive(store);
    EXPECT_EQ(bytes.size(), 22);
    Read(store, bytes);
    EXPECT_EQ(store.Loads.size(), 1u);
}

TEST_F(ArchiveTest, SavesDifferOnlyInTheSaveTime)
{
    TTestStore store;
    Fill(store);
    const QByteArray first = Archive(store);
    Platform::SetFixedDateTime(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    const QByteArray second = Archive(store);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first.mid(14, 8), second.mid(14, 8));
    EXPECT_EQ(first.left(14), second.left(14));
    EXPECT_EQ(first.mid(22), second.mid(22));
}

// The bytes of a file, empty when it cannot be read.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ArchiveTest, FailedSaveKeepsThePreviousArchive)
{
    TTestStore store;
    Fill(store);
    const QString path = Dir.filePath(QStringLiteral("qm.dat"));
    store.SaveArchiveFile(path, false, Platform::FileKind::Private);
    const QByteArray saved = FileBytes(path);

    TEntry more;
    store.InsertObjectTree(more);
    Platform::SetAtomicWriteHook([](qint64, qint64) { return false; }); // the disk fills up
    EXPECT_THROW(store.SaveArchiveFile(path, false, Platform::FileKind::Private), Exception);
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(FileBytes(path), saved);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("qm.dat")});
}

TEST_F(ArchiveTest, SignsTheReaderRefusesAreNotSavedOverAGoodArchive)
{
    TTestStore store;
    Fill(store);
    const QString path = Dir.filePath(QStringLiteral("qm.dat"));
    store.SaveArchiveFile(path, false, Platform::FileKind::Private);
    const QByteArray saved = FileBytes(path);

    const QByteArray archiveSign = store.GetArchiveSign();
    const QByteArray dataSign = store.GetDataSign();
    const struct {
        QByteArray archive;
        QByteArray data;
    } cases[] = {{QByteArray(), dataSign}, {archiveSign.left(10), dataSign}, {archiveSign, QByteArray()},
                 {archiveSign, "XXX999XXX9"}};
    for (const auto& c : cases) {
        store.SetArchiveSign(c.archive);
        store.SetDataSign(c.data);
        EXPECT_THROW(store.SaveArchiveFile(path, false, Platform::FileKind::Private), Exception) << c.archive.constData() << c.data.constData();
        EXPECT_EQ(FileBytes(path), saved);
    }
    store.SetArchiveSign(archiveSign);
    store.SetDataSign(dataSign);
    TTestStore reader;
    reader.LoadArchiveFile(path);
}

} // namespace

// Loads read each file whole into memory kept from the loads and saves before them: a file
// shorter than the one before, a packed one after a plain one, a damaged one in between, and a
// save between two loads each leave exactly the file's own content.
TEST_F(ArchiveTest, EachLoadReadsItsOwnFileWhateverCameBefore)
{
    TTestStore large;
    Fill(large);
    for (int i = 0; i < 3000; ++i) {
        TEntry entry;
        entry.Name.SetAsString(QStringLiteral("FV %1/2024 z długim opisem pozycji księgi").arg(i));
        entry.Items->AddItem(QStringLiteral("pozycja %1").arg(i));
        large.InsertObjectTree(entry);
    }
    TTestStore small;
    Fill(small);
    const QByteArray largeBytes = Archive(large);
    const QByteArray smallBytes = Archive(small);
    ASSERT_GT(largeBytes.size(), 100 * smallBytes.size());
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray content; // empty: the file is refused
    };
    const Case cases[] = {
        {"large plain", largeBytes, largeBytes},
        {"small plain after a large one", smallBytes, smallBytes},
        {"large packed", Zipex::ZipData(largeBytes), largeBytes},
        {"small packed after a large one", Zipex::ZipData(smallBytes), smallBytes},
        {"large plain again", largeBytes, largeBytes},
        {"large plain cut short", largeBytes.left(largeBytes.size() / 2), QByteArray()},
        {"small plain after a refused one", smallBytes, smallBytes},
    };
    TTestStore store;
    QByteArray expected = Archive(store);
    for (const Case& c : cases) {
        const QString path = WriteFile(QStringLiteral("qm.dat"), c.file);
        if (c.content.isEmpty()) {
            EXPECT_THROW(store.LoadArchiveFile(path), ECorruptedStorage) << c.name;
        } else {
            store.LoadArchiveFile(path);
            expected = c.content;
        }
        EXPECT_EQ(Archive(store), expected) << c.name;
        // A save in between works in the same kept memory.
        const QString saved = Dir.filePath(QStringLiteral("saved.dat"));
        store.SaveArchiveFile(saved, false, Platform::FileKind::Private);
        EXPECT_EQ(FileBytes(saved), expected) << c.name;
    }
}

namespace {

// A large archive's load: a packed one is read while it is unpacked, each section's indexes
// are built whole from the keys of its objects, and the store it replaces is freed whole. Each
// must give what the plain archive and the inserts gave, and a damaged file must be refused as
// it always was.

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

// Items stored one by one under the given links, labelled so that they pack as a store's
// texts do (a few times smaller, not a thousand).
void AddItems(TTestStore& store, const std::vector<uint32_t>& links)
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
// A store whose archive is megabytes: its items spread over a few hundred entries, taking
// turns, as the book's entries of a year take turns among its months. Made once, with the keys
// its items are listed under and its two archives.
struct TLargeStore {
    TTestStore Store;
    std::vector<uint32_t> Keys;
    QByteArray Plain;
    QByteArray Packed;
};

const TLargeStore& LargeStore()
{
    static const TLargeStore* large = [] {
        auto* made = new TLargeStore;
        std::vector<uint32_t> links;
        for (uint32_t i = 0; i < 60000; ++i)
            links.push_back(1 + (i * 7919u) % 300);
        AddItems(made->Store, links);
        for (uint32_t key = 0; key <= 301; ++key)
            made->Keys.push_back(key);
        for (const bool pack : {false, true}) {
            QBuffer buffer;
            made->Store.WriteArchive(buffer, pack);
            (pack ? made->Packed : made->Plain) = buffer.data();
        }
        return made;
    }();
    return *large;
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

} // namespace

// The packed archive of a large store is unpacked as its sections are read and loads to what
// its plain archive loads to, indexes and all.
TEST_F(ArchiveTest, PackedArchiveReadWhileUnpackedLoadsAsThePlainOne)
{
    const TLargeStore& large = LargeStore();
    const QByteArray& plain = large.Plain;
    const QByteArray& packed = large.Packed;
    ASSERT_GT(plain.size(), 2 << 20);
    {
        // Nothing is unpacked before it is read, the header's bytes no more than a block.
        QByteArray content;
        Dbstorage::TUnpackingStream stream(packed, content);
        EXPECT_EQ(stream.Unpacked(), 0);
        char sign[14];
        ASSERT_EQ(stream.read(sign, sizeof(sign)), qint64(sizeof(sign)));
        EXPECT_GE(stream.Unpacked(), qint64(sizeof(sign)));
        EXPECT_LT(stream.Unpacked(), plain.size() / 2);
        EXPECT_EQ(QByteArray(sign, sizeof(sign)), plain.left(sizeof(sign)));
    }
    TTestStore fromPlain;
    fromPlain.LoadArchiveFile(WriteFile(QStringLiteral("plain.dat"), plain));
    TTestStore fromPacked;
    fromPacked.LoadArchiveFile(WriteFile(QStringLiteral("packed.dat"), packed));
    EXPECT_EQ(Archive(fromPacked), plain);
    EXPECT_EQ(Archive(fromPlain), plain);
    EXPECT_EQ(Listed(fromPacked, large.Keys), Listed(large.Store, large.Keys));
    EXPECT_EQ(fromPacked.Loads.size(), 1u);
    // Loaded again over itself, as a restored backup is.
    fromPacked.LoadArchiveFile(WriteFile(QStringLiteral("packed.dat"), packed));
    EXPECT_EQ(Archive(fromPacked), plain);
    EXPECT_EQ(fromPacked.Loads.size(), 2u);
}

// Whatever part of a large packed file is damaged, its load raises ECorruptedStorage and leaves
// the store as it was: damage met in the middle of the reading, damage met after the last
// section, and a CRC that fails only once every section was read whole.
TEST_F(ArchiveTest, DamagedLargePackedArchivesAreRefusedAndChangeNothing)
{
    const QByteArray& plain = LargeStore().Plain;
    const QByteArray& good = LargeStore().Packed;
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
    // whole: it unpacks soundly, the reader refuses it.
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
            EXPECT_THROW(Read(store, Zipex::UnzipData(c.bytes)), ECorruptedStorage) << c.name;
        }
    }
    store.LoadArchiveFile(WriteFile(QStringLiteral("good.bck"), good));
    EXPECT_EQ(Archive(store), plain);
}

// A large store replaced by a load is freed whole: loaded over itself again and again, the
// store holds the load's blocks it held after the first reload, and reads back as it was.
TEST_F(ArchiveTest, AReplacedLargeStoreIsFreedWhole)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "everything comes from the heap under AddressSanitizer";
    const TLargeStore& large = LargeStore();
    const QString path = WriteFile(QStringLiteral("plain.dat"), large.Plain);
    TTestStore store;
    store.LoadArchiveFile(path);
    store.LoadArchiveFile(path);
    const std::size_t held = Datacore::DataObjectArenaUsage().BytesInUse;
    for (int round = 0; round < 3; ++round) {
        store.LoadArchiveFile(path);
        EXPECT_EQ(Datacore::DataObjectArenaUsage().BytesInUse, held) << round;
    }
    EXPECT_EQ(Archive(store), large.Plain);
    EXPECT_EQ(Listed(store, large.Keys), Listed(large.Store, large.Keys));
}

// A section's link index, built whole when the section is read, lists each key's objects in
// table order as inserting them one by one did: keys taking turns, keys far apart (where no
// room is counted out beforehand), items without a link (key 0) and an item added after a
// load.
TEST_F(ArchiveTest, IndexBuiltWholeListsAsTheInsertsDid)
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
        Read(target, Archive(source));
        EXPECT_EQ(Listed(target, keys), Listed(source, keys));
        AddItems(source, {links[0], 4});
        AddItems(target, {links[0], 4});
        EXPECT_EQ(Listed(target, keys), Listed(source, keys));
        EXPECT_EQ(Archive(target), Archive(source));
    }
}
