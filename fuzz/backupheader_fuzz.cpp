// A file chosen on the restore page of the local backup, on arbitrary bytes: the first byte's
// bit 0 names it as a settings backup (".ini") or a store archive (".bck"), the rest is the
// file. The page reads the archive's creation time (the head of a store archive, packed or
// not, or the "CreationDateTime" line of settings) and shows it. A store archive is either
// read or refused as damaged, never otherwise, and every time read is shown as some text.
#include "app/backup/backupwnd.h"
#include "datacore/corruptedstorage.h"
#include "fuzz/archivefuzzstore.h"
#include "fuzz/fuzzinput.h"

#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder; // removed with its files when the run ends
    static const bool ready = [] {
        ArchiveFuzz::SetUpArchiveFuzzProcess();
        ArchiveFuzz::ConfigureArchiveFuzzStore(*Dbstorage::GetDBStorage());
        return true;
    }();
    (void)ready;
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    const bool settings = (input.Selector & 1) != 0;
    const QString path = folder.filePath(settings ? QStringLiteral("ustawienia.ini") : QStringLiteral("kopia.bck"));
    FuzzWriteFile(path, input.Rest);
    TDateTime created;
    try {
        created = TBackupWnd::ReadArchiveCreationTime(path, settings ? 2 : 1);
    } catch (const Dbstorage::ECorruptedStorage&) {
        if (settings)
            std::abort(); // a settings file is scanned, never refused
        return 0;
    }
    if (TBackupWnd::ArchiveDateTimeText(created).isEmpty())
        std::abort();
    return 0;
}
