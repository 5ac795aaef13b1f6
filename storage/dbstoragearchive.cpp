// The store's archive: reading and writing the whole store as one byte stream.
#include "storage/dbstoragecore.h"

#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/globalcontainer.h"
#include "storage/unpackingstream.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Dbstorage {

namespace {

constexpr qint64 ArchiveSignSize = 14;
constexpr qint64 DataSignSize = 10;
constexpr qint64 ArchiveHeaderSize = 22;
constexpr qint64 ArchiveSectionHeaderSize = 18;

void ReopenEmpty(QBuffer& stream)
{
    if (stream.isOpen())
        stream.close();
    stream.setData(QByteArray());
    stream.open(QIODevice::ReadWrite);
}

} // namespace

void TDBStorageCore::WriteArchiveHeader(QBuffer& stream) const
{
    ReopenEmpty(stream);
    Datacore::WriteRaw(stream, FArchiveSign.constData(), FArchiveSign.size());
    const double now = QDateTimeToDateTime(Platform::CurrentDateTime());
    Datacore::WriteLE<double>(stream, now);
}

void TDBStorageCore::CheckSignsToWrite() const
{
    // Written as they are, signs the reader refuses (or of another length, which shifts every
    // section) would give an archive saved as if sound, over a good one, and never read again:
    // the data would be lost at the next start.
    if (FArchiveSign.size() != ArchiveSignSize || !IsKnownArchiveSign(FArchiveSign))
        throw Exception(QStringLiteral("The archive sign \"%1\" is not one this store reads.")
                            .arg(QString::fromLatin1(FArchiveSign)));
    if (FDataSign.size() != DataSignSize || !TDataObjectFactory::SignatureKnown(FDataSign))
        throw Exception(QStringLiteral("The data sign \"%1\" is not one the current factory knows.")
                            .arg(QString::fromLatin1(FDataSign)));
}

void TDBStorageCore::WriteContainers(QIODevice& stream) const
{
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        if (!FContainers[i]->GetFileName().isEmpty())
            FContainers[i]->WriteToStream(stream);
    }
}

namespace {

// The memory an archive is built in: the size of the previous archive (a store changes little
// between saves) and a little more, enlarged only when it grew beyond that. Walking a million
// scattered objects twice, once to size and once to write, cost more than the write.
qint64 ArchiveCapacity(const TDBStorageCore& store, qint64 previousSize)
{
    qint64 estimate = previousSize;
    if (estimate <= 0) {
        estimate = ArchiveHeaderSize;
        for (unsigned i = 0; i < store.ContainerCount(); ++i)
            estimate += ArchiveSectionHeaderSize + qint64(store.GetContainer(i)->Count()) * 64;
    }
    return estimate + estimate / 64 + 4096;
}

// The whole plain archive in one pass over the objects, into `target` from its start; `target`
// ends holding exactly the archive.
void BuildPlainArchive(const TDBStorageCore& store, QByteArray& target, qint64 capacity)
{
    store.CheckSignsToWrite();
    Datacore::TBinaryWriter out(target, capacity);
    out.WriteRaw(store.GetArchiveSign().constData(), store.GetArchiveSign().size());
    out.WriteLE<double>(QDateTimeToDateTime(Platform::CurrentDateTime()));
    for (unsigned i = 0; i < store.ContainerCount(); ++i) {
        const TGlobalContainer* table = store.GetContainer(i);
        if (!table->GetFileName().isEmpty())
            table->WriteSection(out);
    }
    out.Finish();
}

// The memory the plain archive of a save is built in and a load reads (or inflates) the file
// into, kept from one to the next: fresh memory of an archive's size (tens of megabytes for a
// large store) cost a page fault every 4 KiB of it on every save and every load.
struct TArchiveSaveMemory {
    std::mutex Lock;
    QByteArray Bytes;
    // A packed file's own bytes while a load unpacks them.
    QByteArray Packed;
};

TArchiveSaveMemory& ArchiveSaveMemory()
{
    static TArchiveSaveMemory memory;
    return memory;
}

// A load takes a kept memory (the plain archive's, or a packed file's own bytes) for the time it
// reads and gives it back after, unless the memory kept meanwhile is larger (a save meanwhile
// works in memory of its own). A large store's packed file is tens of megabytes, and fresh memory
// for it on every load was a page fault every 4 KiB of it.
class TKeptBytes {
public:
    using TSlot = QByteArray TArchiveSaveMemory::*;

    explicit TKeptBytes(TSlot slot) : FSlot(slot)
    {
        TArchiveSaveMemory& memory = ArchiveSaveMemory();
        const std::lock_guard<std::mutex> hold(memory.Lock);
        Bytes.swap(memory.*FSlot);
    }
    // Memory the caller took already (a whole archive loaded).
    TKeptBytes(TSlot slot, QByteArray bytes) : Bytes(std::move(bytes)), FSlot(slot) {}
    TKeptBytes(const TKeptBytes&) = delete;
    TKeptBytes& operator=(const TKeptBytes&) = delete;
    ~TKeptBytes()
    {
        TArchiveSaveMemory& memory = ArchiveSaveMemory();
        const std::lock_guard<std::mutex> hold(memory.Lock);
        if (Bytes.isDetached() && Bytes.capacity() > (memory.*FSlot).capacity())
            (memory.*FSlot).swap(Bytes);
    }

    QByteArray Bytes;

private:
    TSlot FSlot;
};

// The whole file into `content`, reusing its memory; what the file gained while it was read
// is read too, as a read to its end would.
void ReadWholeFile(QFile& file, QByteArray& content)
{
    const qint64 size = file.size();
    content.resize(size);
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(content.data() + done, size - done);
        if (n < 0)
            throw Exception(file.errorString());
        if (n == 0)
            break;
        done += n;
    }
    content.resize(done);
    const QByteArray more = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(file.errorString());
    content.append(more);
}

// The archive file's bytes: a packed file's into `packed` (true), a plain one's into `plain`.
bool ReadArchiveFileBytes(const QString& fileName, QByteArray& plain, QByteArray& packed)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    const bool isPacked = Zipex::IsZipData(file.peek(4));
    ReadWholeFile(file, isPacked ? packed : plain);
    return isPacked;
}

} // namespace

QByteArray TDBStorageCore::BuildArchive(bool pack) const
{
    QByteArray archive;
    BuildPlainArchive(*this, archive, ArchiveCapacity(*this, FArchiveSizeHint));
    FArchiveSizeHint = archive.size();
    // The packed form is deflated from it in one pass.
    return pack ? Zipex::ZipData(archive) : archive;
}

void TDBStorageCore::WriteArchive(QBuffer& stream, bool pack) const
{
    const QByteArray archive = BuildArchive(pack);
    if (stream.isOpen())
        stream.close();
    stream.setData(archive);
    stream.open(QIODevice::ReadWrite);
    // As when it was written through the stream: a plain archive leaves the position at its
    // end, a packed one at its start.
    stream.seek(pack ? 0 : archive.size());
}

void TDBStorageCore::SaveArchiveFile(const QString& fileName, bool pack, Platform::FileKind kind) const
{
    TArchiveSaveMemory& memory = ArchiveSaveMemory();
    const std::lock_guard<std::mutex> hold(memory.Lock);
    QByteArray& plain = memory.Bytes;
    BuildPlainArchive(*this, plain, ArchiveCapacity(*this, FArchiveSizeHint));
    FArchiveSizeHint = plain.size();
    // The packed form is deflated from it in one pass.
    const QByteArray packed = pack ? Zipex::ZipData(plain) : QByteArray();
    const QByteArray& archive = pack ? packed : plain;
    // A temporary file beside the archive, synced and renamed over it: whatever fails, the
    // previous archive stays whole. Written in slices straight from the archive's memory.
    Platform::AtomicFileWriter writer(fileName, kind);
    bool ok = writer.Open();
    constexpr qint64 slice = qint64(1) << 20;
    for (qint64 done = 0; ok && done < archive.size(); done += slice)
        ok = writer.Write(archive.constData() + done, std::min(slice, archive.size() - done));
    if (!ok || !writer.Commit())
        throw Exception(writer.Error());
}

void TDBStorageCore::ReadArchiveHeader(QIODevice& stream, TArchiveInformation& information) const
{
    information.Sign.clear();
    information.SaveTime = 0.0;
    if (stream.size() < ArchiveHeaderSize)
        throw ECorruptedStorage();
    if (!stream.seek(0))
        throw ECorruptedStorage();
    const QByteArray sign = Datacore::ReadBytes(stream, ArchiveSignSize);
    if (!IsKnownArchiveSign(sign))
        throw ECorruptedStorage();
    information.Sign = sign;
    information.SaveTime = Datacore::ReadLE<double>(stream);
}

// The plain archive of the file, in the memory kept between saves and loads.
QByteArray TDBStorageCore::LoadWhole(const QString& fileName) const
{
    TKeptBytes content(&TArchiveSaveMemory::Bytes);
    TKeptBytes packed(&TArchiveSaveMemory::Packed);
    if (ReadArchiveFileBytes(fileName, content.Bytes, packed.Bytes))
        Zipex::UnzipData(packed.Bytes, content.Bytes);
    return std::exchange(content.Bytes, QByteArray());
}

void TDBStorageCore::ReadArchiveFileHeader(const QString& fileName, TArchiveInformation& information) const
{
    TKeptBytes content(&TArchiveSaveMemory::Bytes, LoadWhole(fileName));
    QBuffer stream(&content.Bytes);
    stream.open(QIODevice::ReadOnly);
    ReadArchiveHeader(stream, information);
}

void TDBStorageCore::ReadArchive(QIODevice& stream)
{
    if (stream.size() == 0)
        return;
    TArchiveInformation information;
    ReadArchiveHeader(stream, information);
    FArchiveSizeHint = stream.size();

    // Every persisted table is read into a fresh copy; the live tables are replaced only
    // when the last section was read, so any failure leaves them exactly as they were.
    CommonContainer<TGlobalContainer> fresh;
    fresh.SetOwnsItems(true);
    CloneEmptyContainers(fresh);
    // One run of blocks for all sections: a small section does not start a block of its own.
    const Datacore::TDataObjectArenaScope arena;
    for (unsigned i = 0; i < fresh.Count(); ++i) {
        fresh[i]->ReadFromStream(stream, information.Sign);
        AfterContainerRead(*fresh[i]);
    }
    // A packed archive read while it is unpacked: all of it must unpack whole, its CRC
    // included, before a table is replaced.
    if (auto* pending = dynamic_cast<Datacore::TPendingBytes*>(&stream))
        pending->MakeAll();
    fresh.SetOwnsItems(false);
    ReplaceContainers(fresh);
    AfterLoad(information);
}

void TDBStorageCore::LoadArchiveFile(const QString& fileName)
{
    TKeptBytes content(&TArchiveSaveMemory::Bytes);
    TKeptBytes packed(&TArchiveSaveMemory::Packed);
    if (ReadArchiveFileBytes(fileName, content.Bytes, packed.Bytes)) {
        // Its sections are read while it is unpacked.
        TUnpackingStream stream(packed.Bytes, content.Bytes);
        ReadArchive(stream);
        return;
    }
    QBuffer stream(&content.Bytes);
    stream.open(QIODevice::ReadOnly);
    ReadArchive(stream);
}

void TDBStorageCore::CloneEmptyContainers(CommonContainer<TGlobalContainer>& list) const
{
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        const TGlobalContainer* table = FContainers[i];
        if (table->GetFileName().isEmpty())
            continue;
        list.Add(table->CloneEmpty().release());
    }
}

void TDBStorageCore::ReplaceContainers(CommonContainer<TGlobalContainer>& list)
{
    unsigned next = 0;
    for (unsigned i = 0; i < FContainers.Count() && next < list.Count(); ++i) {
        TGlobalContainer* old = FContainers[i];
        if (old->GetFileName().isEmpty())
            continue;
        TGlobalContainer* replacement = list[next++];
        FContainers.SetOwnsItems(false);
        FContainers.Delete(i);
        FContainers.Insert(replacement, i);
        FContainers.SetOwnsItems(true);
        FContainerIndex.Remove(uint32_t(old->GetTypeId()));
        FContainerIndex.Add(uint32_t(replacement->GetTypeId()), replacement);
        delete old;
    }
}

} // namespace Dbstorage
