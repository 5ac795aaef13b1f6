#include "storage/dbstoragecore.h"

#include "datacore/corruptedstorage.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "storage/globalcontainer.h"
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
