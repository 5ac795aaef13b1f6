// qmarchive: a small command-line tool for tests and maintainers.
//   qmarchive info <archive>             archive sign, save time and each section's data
//                                        sign, object count and last id
//   qmarchive generate <archive> <n> [--pack]
//                                        writes a store of n generated ledger-sized entries
// Sections are walked with the sample model (book entries and customers); the ledger's own
// model takes its place once its types exist.
#include "datacore/corruptedstorage.h"
#include "foundation/datetime.h"
#include "storage/archiveinformation.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"
#include "tools/storesample/samplestore.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <cstdio>

namespace {

// Exit code 2 marks a wrong command line; Info and Generate return 1 when the work itself fails,
// so a script can tell the two apart.
int Usage()
{
    std::fprintf(stderr, "usage: qmarchive info <archive>\n"
                         "       qmarchive generate <archive> <count> [--pack]\n");
    return 2;
}

// Loads the whole file into memory, unpacks it if it is a ZIP, then prints the header and one line
// for each section the store has registered. Messages about opening the file go to stderr, the
// report and the word on damage to stdout.
int Info(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qmarchive: %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    QByteArray content = file.readAll();
    // Remembered now because content is replaced by the unpacked bytes below; the size printed
    // later is therefore the unpacked size.
    const bool packed = Zipex::IsZipData(content);
    Storesample::UseSampleModel();
    Storesample::TSampleStore store;
    try {
        // Inside the try, so that an ECorruptedStorage raised while unpacking is also reported as
        // damage.
        if (packed)
            content = Zipex::UnzipData(content);
        // The buffer reads content in place through its pointer, so content must have its final
        // bytes before this and stay unchanged while the stream is in use.
        QBuffer stream(&content);
        stream.open(QIODevice::ReadOnly);
        Dbstorage::TArchiveInformation information;
        // The header is read and printed before the sections, so an archive damaged further on
        // still shows its signs and save time.
        store.ReadArchiveHeader(stream, information);
        std::printf("archive: %s\npacked: %s\nsize: %lld bytes\nsign: %s\nsaved: %s\n", qPrintable(path),
                    packed ? "yes" : "no", static_cast<long long>(content.size()), information.Sign.constData(),
                    qPrintable(DateTimeToQDateTime(information.SaveTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
        store.ReadArchive(stream);
    } catch (const Dbstorage::ECorruptedStorage&) {
        std::printf("damaged: the archive cannot be read\n");
        return 1;
    }
    for (unsigned i = 0; i < store.ContainerCount(); ++i) {
        const Dbstorage::TGlobalContainer* table = store.GetContainer(i);
        const Dbstorage::TContainerInformation& section = table->GetContainerInformation();
        std::printf("section %u: type %d, %s, sign %s, %u objects, last id %u\n", i + 1, table->GetTypeId(),
                    qPrintable(table->GetFileName()), section.Sign.isEmpty() ? "(none)" : section.Sign.constData(),
                    section.Count, section.LastId);
    }
    return 0;
}

// Builds the whole store in memory before anything is written, so a large count costs memory
// first.
int Generate(const QString& path, const QString& countText, bool pack)
{
    bool ok = false;
    const uint count = countText.toUInt(&ok);
    // Text that is not a plain unsigned number, such as "-1" or "12x", ends in the usage message.
    // Zero is accepted and gives a store with one customer and no entries.
    if (!ok)
        return Usage();
    Storesample::UseSampleModel();
    Storesample::TSampleStore store;
    Storesample::Generate(store, count);
    try {
        store.SaveArchiveFile(path, pack, Platform::FileKind::UserNamed);
    } catch (const Exception& e) {
        std::fprintf(stderr, "qmarchive: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The count of arguments is checked before argv is indexed. The --pack switch counts only
    // directly after the number.
    if (argc >= 3 && QByteArray(argv[1]) == "info")
        return Info(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && QByteArray(argv[1]) == "generate")
        return Generate(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        argc >= 5 && QByteArray(argv[4]) == "--pack");
    return Usage();
}
