#pragma once
// The ledger store the archive target reads its inputs into: made once per process and
// brought back to what a new store holds after every input, so that a run spends its time on
// the archive code rather than on setting up a store, and nothing of one input reaches the
// next.
#include "datacore/dataobjectfactory.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/clock.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/unpackingstream.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>

namespace ArchiveFuzz {

// What every store of the target stands on, once per process: the ledger's object factory,
// the data layer's links and a fixed clock (the save time in an archive's header is then the
// same at every save).
inline void SetUpArchiveFuzzProcess()
{
    static const bool done = [] {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 15), QTime(12, 0)));
        return true;
    }();
    (void)done;
}

// A ledger store under the signs qm writes.
inline void ConfigureArchiveFuzzStore(Dbstorage::TDBStorage& store)
{
    store.SetDataSign(Qmdataspace::CurrentContainerSign());
    store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
}

inline QByteArray SaveArchiveFuzzStore(const Dbstorage::TDBStorage& store)
{
    QBuffer buffer;
    store.WriteArchive(buffer, false);
    return buffer.data();
}

// Reads a plain or packed archive as start-up does (a packed one read while it is unpacked);
// a damaged one raises ECorruptedStorage.
inline void ReadArchiveFuzzStore(Dbstorage::TDBStorage& store, QByteArray bytes)
{
    if (Zipex::IsZipData(bytes)) {
        QByteArray content;
        Dbstorage::TUnpackingStream stream(bytes, content);
        store.ReadArchive(stream);
        return;
    }
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    store.ReadArchive(stream);
}

class TArchiveFuzzStore {
public:
    TArchiveFuzzStore()
    {
        SetUpArchiveFuzzProcess();
        ConfigureArchiveFuzzStore(FStore);
        FEmpty = SaveArchiveFuzzStore(FStore);
    }

    Dbstorage::TDBStorage& Store() { return FStore; }
    // The archive of the store as it was made: what it saves after Reset, and after a
    // failed read that followed one.
    const QByteArray& EmptyArchive() const { return FEmpty; }

    void Read(const QByteArray& bytes) { ReadArchiveFuzzStore(FStore, bytes); }
    QByteArray Save() const { return SaveArchiveFuzzStore(FStore); }

    // Back to what a new store holds: the store reads its own empty archive, which replaces
    // every table by an empty one with no last id, through the same road as any read.
    void Reset() { Read(FEmpty); }

    // Whether every table is as in a new store: empty, with no last id. All a new store's
    // archive holds besides its signs, checked without building the archive.
    bool IsLikeNew() const
    {
        for (unsigned i = 0; i < FStore.ContainerCount(); ++i) {
            const Dbstorage::TGlobalContainer* table = FStore.GetContainer(i);
            if (table->Count() != 0 || table->GetLastId() != 0)
                return false;
        }
        return true;
    }

private:
    Dbstorage::TDBStorage FStore;
    QByteArray FEmpty;
};

} // namespace ArchiveFuzz
