// qm's ledger archive (qm.dat and its backups, plain or packed) on arbitrary bytes, read into
// the ledger's own store. Whatever the bytes, reading either succeeds or raises
// ECorruptedStorage, and a failed read leaves the store exactly as it was. A read archive
// saves, reads back into the same store and saves again to the same bytes.
//
// One store serves every input: it is made once per process and reset to a new store's state
// after each input that loaded, so every input starts from the same empty store, and a failed
// read must leave every table empty with no last id.
#include "datacore/corruptedstorage.h"
#include "fuzz/archivefuzzstore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ArchiveFuzz::TArchiveFuzzStore* const state = new ArchiveFuzz::TArchiveFuzzStore;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        state->Read(bytes);
    } catch (const Dbstorage::ECorruptedStorage&) {
        if (!state->IsLikeNew())
            std::abort(); // a failed read changed the store
        return 0;
    }
    const QByteArray first = state->Save();
    try {
        state->Read(first);
    } catch (const Dbstorage::ECorruptedStorage&) {
        std::abort(); // the store does not read what it saved
    }
    if (state->Save() != first)
        std::abort(); // the reloaded archive saves differently
    state->Reset();
    return 0;
}
