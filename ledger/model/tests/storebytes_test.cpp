// The bytes of the ledger's data archive are what every earlier and later qm reads: whatever
// makes saving and loading cheaper must leave them exactly as they were. The expected digests
// below were taken from the archives the store wrote before its save and load were reworked.
#include "datacore/binaryio.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/dbstorage.h"
#include "ledgertest.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>
#include <memory>

namespace {

using Dbstorage::TDBStorage;
using Dbstorage::TGlobalContainer;

QByteArray StoreBytesDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24);
}

void StoreBytesConfigure(TDBStorage& store)
{
    store.SetDataSign(Qmdataspace::CurrentContainerSign());
    store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
}

// Gives every property of the object a value of its own kind, varying with `seed`: numbers,
// dates, texts with Polish letters, blobs from hexadecimal digits.
void StoreBytesFillValues(TBasicDataObject& object, uint32_t seed)
{
    for (unsigned p = 0; p < object.GetPropertyCount(); ++p) {
        TObjectProperty* property = object.GetProperty(p);
        const uint32_t v = seed * 31 + p * 7;
        switch (property->GetTypeCode()) {
        case 7: // date-time
        case 8: // date
        case 9: // time
            property->SetAsString(QStringLiteral("%1-%2-%3")
                                      .arg(2015 + v % 10)
                                      .arg(1 + v % 12, 2, 10, QChar(u'0'))
                                      .arg(1 + v % 28, 2, 10, QChar(u'0')));
            break;
        default:
            if (dynamic_cast<TPlainTextProperty*>(property))
                property->SetAsString(QString::number(v % 100000) + (v % 3 == 0 ? QStringLiteral(".25") : QString()));
            else
                property->SetAsString(QStringLiteral("Zażółć gęślą jaźń %1").arg(v).left(int(1 + v % 40)));
        }
    }
}

// `perType` objects of every persisted type (or only of `onlyType`), in table order.
void StoreBytesFill(TDBStorage& store, unsigned perType, int onlyType = -1)
{
    uint32_t seed = 1;
    for (unsigned i = 0; i < store.ContainerCount(); ++i) {
        TGlobalContainer* table = store.GetContainer(i);
        if (table->GetFileName().isEmpty() || (onlyType >= 0 && table->GetTypeId() != onlyType))
            continue;
        // Values repeat after a while: a large store takes copies of a few filled objects.
        std::vector<std::unique_ptr<TBasicDataObject>> patterns;
        for (unsigned n = 0; n < perType; ++n) {
            std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(table->GetTypeId()), true));
            ASSERT_TRUE(object) << table->GetTypeId();
            if (n < 101) {
                StoreBytesFillValues(*object, seed++);
                patterns.emplace_back(TDataObjectFactory::CreateByType(uint16_t(table->GetTypeId()), true));
                patterns.back()->AssignValues(*object, false, true);
            } else {
                object->AssignValues(*patterns[n % patterns.size()], false, true);
            }
            table->Insert(object.release());
        }
    }
}

QByteArray StoreBytesArchive(const TDBStorage& store, bool pack)
{
    QBuffer buffer;
    store.WriteArchive(buffer, pack);
    return buffer.data();
}

// The archive an older qm wrote: its archive sign, and sections under an older data sign that
// hold only the tables and columns that version had.
QByteArray StoreBytesOldArchive(const TDBStorage& store, const QByteArray& archiveSign, const QByteArray& dataSign)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    Datacore::WriteRaw(out, archiveSign.constData(), archiveSign.size());
    Datacore::WriteLE<double>(out, 43000.5);
    for (unsigned i = 0; i < store.ContainerCount(); ++i) {
        const TGlobalContainer* table = store.GetContainer(i);
        if (table->GetFileName().isEmpty()
            || !store.IsArchiveSignNotOlder(table->GetSinceArchiveSign(), archiveSign))
            continue;
        Datacore::WriteRaw(out, dataSign.constData(), dataSign.size());
        Datacore::WriteLE<uint32_t>(out, table->Count());
        Datacore::WriteLE<uint32_t>(out, table->GetLastId());
        for (unsigned k = 0; k < table->Count(); ++k) {
            const QByteArray record = Ledgertest::BinaryOf(*table->GetObject(k), dataSign);
            Datacore::WriteRaw(out, record.constData(), record.size());
        }
    }
    return bytes;
}

QByteArray StoreBytesReadAndSave(const QByteArray& archive, bool pack)
{
    TDBStorage store;
    StoreBytesConfigure(store);
    QByteArray copy = Zipex::IsZipData(archive) ? Zipex::UnzipData(archive) : archive;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    store.ReadArchive(in);
    return StoreBytesArchive(store, pack);
}

class StoreBytesTest : public Ledgertest::LedgerTest {};

struct TStoreBytesCase {
    const char* Name;
    std::function<QByteArray()> Make;
    const char* Digest;
};

TEST_F(StoreBytesTest, ArchivesKeepTheirBytes)
{
    const int bookItemType = Qmdataspace::TBookItem().GetTypeId();
    auto filled = [](unsigned perType, int onlyType, bool pack) {
        TDBStorage store;
        StoreBytesConfigure(store);
        StoreBytesFill(store, perType, onlyType);
        return StoreBytesArchive(store, pack);
    };
    // Every older archive sign with every older data sign, read and saved again anew.
    auto older = [](const QByteArray& archiveSign) {
        TDBStorage source;
        StoreBytesConfigure(source);
        StoreBytesFill(source, 3);
        QByteArray all;
        for (const QByteArray& dataSign : Qmdataspace::ContainerSigns())
            all += StoreBytesReadAndSave(StoreBytesOldArchive(source, archiveSign, dataSign), false);
        return all;
    };
    const TStoreBytesCase cases[] = {
        {"empty", [&] { return filled(0, -1, false); }, "cc8da1e44bd9a9796bf56dd9"},
        {"empty packed", [&] { return filled(0, -1, true); }, "17910ed126f73186c5036585"},
        {"one type", [&] { return filled(50, bookItemType, false); }, "9266ee104acfe38cdec07fee"},
        {"every type", [&] { return filled(7, -1, false); }, "e4fdacdd17b4e03030644344"},
        {"every type packed", [&] { return filled(7, -1, true); }, "7b7232bbd4fb2dd9cd1a9b3b"},
        {"every type read back", [&] { return StoreBytesReadAndSave(filled(7, -1, false), false); }, "e4fdacdd17b4e03030644344"},
        {"packed read back", [&] { return StoreBytesReadAndSave(filled(7, -1, true), true); }, "7b7232bbd4fb2dd9cd1a9b3b"},
        {"archive sign 1", [&] { return older(Qmdataspace::ArchiveSigns()[0]); }, "ae3aaa5cbe9c9fa6ed7ade3b"},
        {"archive sign 2", [&] { return older(Qmdataspace::ArchiveSigns()[1]); }, "aba9223da81d6db1165c7592"},
        {"archive sign 3", [&] { return older(Qmdataspace::ArchiveSigns()[2]); }, "603fc403450d010f7d133749"},
    };
    for (const TStoreBytesCase& c : cases) {
        QByteArray bytes;
        try {
            bytes = c.Make();
        } catch (const Exception& e) {
            ADD_FAILURE() << c.Name << ": " << typeid(e).name() << " " << e.Message().toStdString();
        }
        EXPECT_EQ(StoreBytesDigest(bytes).toStdString(), std::string(c.Digest)) << c.Name << " (" << bytes.size() << " bytes)";
    }
}

TEST_F(StoreBytesTest, LoadThenSaveOfALargeArchiveGivesTheSameBytes)
{
    TDBStorage source;
    StoreBytesConfigure(source);
    StoreBytesFill(source, 3);
    const int bookItemType = Qmdataspace::TBookItem().GetTypeId();
    StoreBytesFill(source, 100000, bookItemType);
    for (const bool pack : {false, true}) {
        const QByteArray archive = StoreBytesArchive(source, pack);
        EXPECT_EQ(StoreBytesReadAndSave(archive, pack), archive) << "packed " << pack;
    }
}

// A save is sized from the previous one: a store that grew well beyond its last save (and
// one that shrank) still writes exactly the bytes of a store saved for the first time.
TEST_F(StoreBytesTest, SavesAfterTheStoreGrewOrShrankKeepTheirBytes)
{
    const int bookItemType = Qmdataspace::TBookItem().GetTypeId();
    TDBStorage changed;
    TDBStorage fresh;
    StoreBytesConfigure(changed);
    StoreBytesConfigure(fresh);
    StoreBytesFill(changed, 1);
    StoreBytesFill(fresh, 1);
    StoreBytesArchive(changed, false);
    StoreBytesFill(changed, 2000, bookItemType);
    StoreBytesFill(fresh, 2000, bookItemType);
    // The header's save time may differ between two saves; everything after it may not.
    const QByteArray grown = StoreBytesArchive(changed, false);
    EXPECT_EQ(grown.mid(22), StoreBytesArchive(fresh, false).mid(22));
    changed.FindContainer(bookItemType)->Clear();
    fresh.FindContainer(bookItemType)->Clear();
    const QByteArray shrunk = StoreBytesArchive(changed, false);
    EXPECT_LT(shrunk.size(), grown.size());
    EXPECT_EQ(shrunk.mid(22), StoreBytesArchive(fresh, false).mid(22));
}

QByteArray StoreBytesFileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved file holds the archive's bytes (after the header's save time) whatever the save
// before it was: the first save, one after the store grew several times over, one after it
// shrank, packed or plain, and one after a save that failed half way.
TEST_F(StoreBytesTest, SavedFilesHoldTheArchivesBytes)
{
    const int bookItemType = Qmdataspace::TBookItem().GetTypeId();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("qm.dat"));
    TDBStorage store;
    StoreBytesConfigure(store);
    StoreBytesFill(store, 3);
    auto savesItsArchive = [&](const char* step) {
        for (const bool pack : {true, false}) {
            store.SaveArchiveFile(path, pack, Platform::FileKind::Private);
            QByteArray saved = StoreBytesFileContent(path);
            EXPECT_EQ(Zipex::IsZipData(saved), pack) << step;
            if (pack)
                saved = Zipex::UnzipData(saved);
            const QByteArray expected = StoreBytesArchive(store, false);
            EXPECT_EQ(saved.size(), expected.size()) << step << " packed " << pack;
            EXPECT_TRUE(saved.mid(22) == expected.mid(22)) << step << " packed " << pack;
        }
    };
    savesItsArchive("small");
    StoreBytesFill(store, 30000, bookItemType);
    savesItsArchive("grown");
    StoreBytesFill(store, 60000, bookItemType);
    savesItsArchive("grown again");

    // The disk fills up after the first slices reached the temporary file.
    const QByteArray before = StoreBytesFileContent(path);
    ASSERT_GT(before.size(), qint64(6) << 20);
    Platform::SetAtomicWriteHook([](qint64 written, qint64) { return written < (qint64(3) << 20); });
    StoreBytesFill(store, 1000, bookItemType);
    EXPECT_THROW(store.SaveArchiveFile(path, false, Platform::FileKind::Private), Exception);
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_TRUE(StoreBytesFileContent(path) == before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("qm.dat")});
    savesItsArchive("after a failed save");

    store.FindContainer(bookItemType)->Clear();
    savesItsArchive("shrunk");
}

} // namespace
