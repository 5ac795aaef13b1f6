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

#include <memory>

namespace Dbstorage {

namespace {

constexpr qint64 ArchiveSignSize = 14;
constexpr qint64 DataSignSize = 10;
constexpr qint64 ArchiveHeaderSize = 22;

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

void TDBStorageCore::WriteArchive(QBuffer& stream, bool pack) const
{
    // An archive under signs the reader refuses would be saved "successfully" over a good one
    // and never read again.
    if (FArchiveSign.size() != ArchiveSignSize || !IsKnownArchiveSign(FArchiveSign))
        throw Exception(QStringLiteral("The archive sign \"%1\" is not one this store reads.")
                            .arg(QString::fromLatin1(FArchiveSign)));
    if (FDataSign.size() != DataSignSize || !TDataObjectFactory::SignatureKnown(FDataSign))
        throw Exception(QStringLiteral("The data sign \"%1\" is not one the current factory knows.")
                            .arg(QString::fromLatin1(FDataSign)));
    WriteArchiveHeader(stream);
    WriteContainers(stream);
    if (pack)
        Zipex::ZipStreamInPlace(stream);
}

void TDBStorageCore::SaveArchiveFile(const QString& fileName, bool pack) const
{
    QBuffer stream;
    WriteArchive(stream, pack);
    // A temporary file beside the archive, synced and renamed over it: whatever fails, the
    // previous archive stays whole.
    QString error;
    if (!Platform::WriteFileAtomic(fileName, stream.data(), &error))
        throw Exception(error);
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
