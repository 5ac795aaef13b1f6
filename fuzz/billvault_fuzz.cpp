// What billvault reads of the invoicing program's files, on arbitrary bytes. The first byte
// chooses:
//   0  the database archive ow.dat (plain or packed) into billvault's own store, with the
//      invoice model's object types;
//   1  an object XML text whose type the library is asked for;
//   2  the settings file ow.ini, with its document layouts (the document-template loaders).
// An archive is either read or refused as damaged; a refused one leaves the store empty, and
// one that was read saves, reads back and saves again the same. Settings that were read save,
// load into a new object and save again the same.
#include "billvault/api/appcommons.h"
#include "billvault/api/billvault.h"
#include "billvault/settings/mysettings.h"
#include "billvault/store/dbstorage.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "fuzz/fuzzinput.h"
#include "fuzz/settingsroundtrip.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QDateTime>

#include <cstdlib>

namespace {

void BillvaultFuzzConfigure(Dbstorage::TDBStorage& store)
{
    store.SetDataSign(Appcommons::MyApp()->VersionSign().toLatin1());
    store.SetArchiveSign(Appcommons::MyApp()->ArchiveVersionSign().toLatin1());
}

QByteArray BillvaultFuzzSave(const Dbstorage::TDBStorage& store)
{
    QBuffer buffer;
    store.WriteArchive(buffer, false);
    return buffer.data();
}

// Reads the archive as the library loads ow.dat: a packed one is unpacked first.
void BillvaultFuzzRead(Dbstorage::TDBStorage& store, QByteArray bytes)
{
    if (Zipex::IsZipData(bytes))
        bytes = Zipex::UnzipData(bytes);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    store.ReadArchive(stream);
}

void BillvaultFuzzArchive(const QByteArray& bytes)
{
    Dbstorage::TDBStorage store;
    BillvaultFuzzConfigure(store);
    try {
        BillvaultFuzzRead(store, bytes);
    } catch (const Dbstorage::ECorruptedStorage&) {
        for (unsigned i = 0; i < store.ContainerCount(); ++i)
            if (store.GetContainer(i)->Count() != 0)
                std::abort(); // a failed read changed the store
        return;
    }
    const QByteArray first = BillvaultFuzzSave(store);
    Dbstorage::TDBStorage again;
    BillvaultFuzzConfigure(again);
    try {
        BillvaultFuzzRead(again, first);
    } catch (const Dbstorage::ECorruptedStorage&) {
        std::abort(); // the store does not read what it saved
    }
    if (BillvaultFuzzSave(again) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        // The mail password of the settings is unscrambled through folioview, from the
        // program folder; the settings' save time is fixed, so that two saves compare.
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6)));
        Zoreradarod::TFvDataObjectFactory* factory = Zoreradarod::GetFvDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        return true;
    }();
    (void)ready;
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    switch (input.Selector % 3) {
    case 0: BillvaultFuzzArchive(input.Rest); break;
    case 1: (void)Billvaultapi::Billvault().GetXmlObjectType(input.Rest); break;
    default: FuzzSettingsRoundTrip<Owsettings::TMySettings>(input.Rest, true); break;
    }
    return 0;
}
