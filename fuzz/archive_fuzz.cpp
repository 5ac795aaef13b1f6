// qm's ledger archive (qm.dat and its backups, plain or packed) on arbitrary bytes, read into
// the ledger's own store. Whatever the bytes, reading either succeeds or raises
// ECorruptedStorage, and a failed read leaves the store exactly as it was. A read archive
// saves, reads back and saves again to the same bytes. One store serves every input: each
// read replaces the whole store, so no input needs a fresh one.
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/clock.h"
#include "storage/localdataserverlink.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QDateTime>

#include <cstdlib>

namespace {

struct TArchiveFuzzState {
    Dbstorage::TDBStorage Store;
    QByteArray Saved; // what the store holds, as it saves it
};

QByteArray ArchiveFuzzSave(const Dbstorage::TDBStorage& store)
{
    QBuffer buffer;
    store.WriteArchive(buffer, false);
    return buffer.data();
}

void ArchiveFuzzRead(Dbstorage::TDBStorage& store, QByteArray bytes)
{
    if (Zipex::IsZipData(bytes))
        bytes = Zipex::UnzipData(bytes);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    store.ReadArchive(stream);
}

TArchiveFuzzState& ArchiveFuzzStore()
{
    static TArchiveFuzzState* state = [] {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        // A fixed clock: the save time in the header is then the same at every save.
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 15), QTime(12, 0)));
        auto* s = new TArchiveFuzzState;
        s->Store.SetDataSign(Qmdataspace::CurrentContainerSign());
        s->Store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        s->Saved = ArchiveFuzzSave(s->Store);
        return s;
    }();
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TArchiveFuzzState& state = ArchiveFuzzStore();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        ArchiveFuzzRead(state.Store, bytes);
    } catch (const Dbstorage::ECorruptedStorage&) {
        if (ArchiveFuzzSave(state.Store) != state.Saved)
            std::abort(); // a failed read changed the store
        return 0;
    }
    const QByteArray first = ArchiveFuzzSave(state.Store);
    try {
        ArchiveFuzzRead(state.Store, first);
    } catch (const Dbstorage::ECorruptedStorage&) {
        std::abort(); // the store does not read what it saved
    }
    state.Saved = ArchiveFuzzSave(state.Store);
    if (state.Saved != first)
        std::abort(); // the reloaded archive saves differently
    return 0;
}
