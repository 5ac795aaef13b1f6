// The store's archive reader (plain or packed) and its table-section reader on arbitrary
// bytes. Whatever the bytes, reading either succeeds or raises ECorruptedStorage, and a
// failed read leaves the store exactly as it was. A read archive written back and read again
// gives the same content.
// Build everything instrumented, e.g.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQM_BUILD_FUZZ=ON \
//     -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
#include "datacore/corruptedstorage.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"
#include "tools/storesample/samplestore.h"

#include <QBuffer>

#include <cstdlib>

namespace {

QByteArray Content(const Storesample::TSampleStore& store)
{
    QBuffer buffer;
    store.WriteArchive(buffer, false);
    return buffer.data().mid(22); // without the sign and save time
}

// The seeded store's archive, read back after every input.
QByteArray& SeedArchive()
{
    static QByteArray bytes;
    return bytes;
}

Storesample::TSampleStore& Seeded()
{
    static Storesample::TSampleStore* store = [] {
        Storesample::UseSampleModel();
        auto* s = new Storesample::TSampleStore();
        Storesample::Generate(*s, 20);
        QBuffer buffer;
        s->WriteArchive(buffer, false);
        SeedArchive() = buffer.data();
        return s;
    }();
    return *store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Storesample::TSampleStore& store = Seeded();
    const QByteArray before = Content(store);
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const bool sectionOnly = (data[0] & 1) != 0;
    try {
        if (sectionOnly) {
            QBuffer stream(&bytes);
            stream.open(QIODevice::ReadOnly);
            store.FindContainer(Storesample::EntryType)->ReadFromStream(stream, "QM120MOR13_BCK");
        } else {
            if (Zipex::IsZipData(bytes))
                bytes = Zipex::UnzipData(bytes);
            QBuffer stream(&bytes);
            stream.open(QIODevice::ReadOnly);
            store.ReadArchive(stream);
            // What was read is written back and reads to the same content.
            QBuffer again;
            store.WriteArchive(again, false);
            const QByteArray written = again.data();
            Storesample::TSampleStore other;
            again.seek(0);
            other.ReadArchive(again);
            if (Content(other) != written.mid(22))
                std::abort();
        }
    } catch (const Dbstorage::ECorruptedStorage&) {
        if (Content(store) != before)
            std::abort(); // a failed read changed the store
    }
    // Back to the seeded content for the next input.
    QBuffer seed(&SeedArchive());
    seed.open(QIODevice::ReadOnly);
    store.ReadArchive(seed);
    return 0;
}
