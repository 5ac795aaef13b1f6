// The store's archive: reading and writing the whole store as one byte stream.
#include "storage/dbstoragecore.h"

#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <memory>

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

void TDBStorageCore::WriteContainers(QIODevice& stream) const
{
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        if (!FContainers[i]->GetFileName().isEmpty())
            FContainers[i]->WriteToStream(stream);
    }
}

void TDBStorageCore::BuildPlainArchive(QByteArray& target, const std::function<void(qint64)>& written) const
{
    // An archive under signs the reader refuses would be saved "successfully" over a good one
    // and never read again.
    if (FArchiveSign.size() != ArchiveSignSize || !IsKnownArchiveSign(FArchiveSign))
        throw Exception(QStringLiteral("The archive sign \"%1\" is not one this store reads.")
                            .arg(QString::fromLatin1(FArchiveSign)));
    if (FDataSign.size() != DataSignSize || !TDataObjectFactory::SignatureKnown(FDataSign))
        throw Exception(QStringLiteral("The data sign \"%1\" is not one the current factory knows.")
                            .arg(QString::fromLatin1(FDataSign)));
    // One pass over the objects, into memory sized from the previous archive (a store changes
    // little between saves), enlarged only when it grew beyond that: walking a million
    // scattered objects twice, once to size and once to write, cost more than the write.
    qint64 estimate = FArchiveSizeHint;
    if (estimate <= 0) {
        estimate = ArchiveHeaderSize;
        for (unsigned i = 0; i < FContainers.Count(); ++i)
            estimate += ArchiveSectionHeaderSize + qint64(FContainers[i]->Count()) * 64;
    }
    Datacore::TBinaryWriter out(target, estimate + estimate / 64 + 4096);
    out.WriteRaw(FArchiveSign.constData(), FArchiveSign.size());
    out.WriteLE<double>(QDateTimeToDateTime(Platform::CurrentDateTime()));
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        if (FContainers[i]->GetFileName().isEmpty())
            continue;
        FContainers[i]->WriteSection(out, written);
        if (written)
            written(out.Position());
    }
    out.Finish();
    FArchiveSizeHint = target.size();
}

void TDBStorageCore::WriteArchive(QBuffer& stream, bool pack) const
{
    // The caller keeps these bytes, so they are built in memory of their own.
    QByteArray archive;
    BuildPlainArchive(archive);
    // The packed form is deflated from it in one pass.
    if (pack)
        archive = Zipex::ZipData(archive);
    if (stream.isOpen())
        stream.close();
    stream.setData(archive);
    stream.open(QIODevice::ReadWrite);
    // As when it was written through the stream: a plain archive leaves the position at its
    // end, a packed one at its start.
    stream.seek(pack ? 0 : archive.size());
}

void TDBStorageCore::SaveArchiveFile(const QString& fileName, bool pack) const
{
    // A temporary file beside the archive, synced and renamed over it: whatever fails, the
    // previous archive stays whole. Written in slices straight from the archive's memory.
    Platform::AtomicFileWriter writer(fileName);
    if (!writer.Open())
        throw Exception(writer.Error());
    qint64 sent = 0;
    const auto send = [&writer, &sent](const QByteArray& bytes, qint64 upTo) {
        constexpr qint64 slice = qint64(1) << 20;
        while (sent < upTo) {
            const qint64 length = std::min(slice, upTo - sent);
            if (!writer.Write(bytes.constData() + sent, length))
                throw Exception(writer.Error());
            sent += length;
        }
    };
    if (pack) {
        BuildPlainArchive(FSaveBuffer);
        const QByteArray packed = Zipex::ZipData(FSaveBuffer);
        send(packed, packed.size());
    } else {
        // The plain archive goes to the file a slice at a time while the rest is still being
        // built, so the disk works while the objects are walked instead of after.
        BuildPlainArchive(FSaveBuffer, [this, &send, &sent](qint64 done) {
            if (done - sent >= (qint64(1) << 20))
                send(FSaveBuffer, done);
        });
        send(FSaveBuffer, FSaveBuffer.size());
    }
    if (!writer.Commit())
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

QByteArray TDBStorageCore::LoadWhole(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(file.errorString());
    if (Zipex::IsZipData(content))
        content = Zipex::UnzipData(content);
    return content;
}

void TDBStorageCore::ReadArchiveFileHeader(const QString& fileName, TArchiveInformation& information) const
{
    QByteArray content = LoadWhole(fileName);
    QBuffer stream(&content);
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
    for (unsigned i = 0; i < fresh.Count(); ++i) {
        fresh[i]->ReadFromStream(stream, information.Sign);
        AfterContainerRead(*fresh[i]);
    }
    fresh.SetOwnsItems(false);
    ReplaceContainers(fresh);
    AfterLoad(information);
}

void TDBStorageCore::LoadArchiveFile(const QString& fileName)
{
    QByteArray content = LoadWhole(fileName);
    // A data file is never written empty: an empty one is a damaged file (a crash while it
    // was written), to be reported and set aside rather than read as "no data".
    if (content.isEmpty())
        throw ECorruptedStorage();
    QBuffer stream(&content);
    stream.open(QIODevice::ReadOnly);
    ReadArchive(stream);
}

void TDBStorageCore::CloneEmptyContainers(CommonContainer<TGlobalContainer>& list) const
{
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        const TGlobalContainer* table = FContainers[i];
        if (table->GetFileName().isEmpty())
            continue;
        auto copy = std::make_unique<TGlobalContainer>(table->GetTypeId(), const_cast<TDBStorageCore*>(this),
                                                       table->GetSinceArchiveSign());
        copy->SetFileName(table->GetFileName());
        copy->SetAddsToDirectory(table->GetAddsToDirectory());
        copy->SetDirectoryType(table->GetDirectoryType());
        copy->SetUniqueColumns(table->GetUniqueColumns());
        for (unsigned k = 0; k < table->IndexCount(); ++k)
            copy->AddIndex(table->GetIndex(k)->GetColumn());
        list.Add(copy.release());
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
