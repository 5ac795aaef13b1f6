// The online backup service's listing of the remote folder and its retrieved archives, on
// arbitrary bytes, as the backup reads a verified reply body. The first byte chooses:
//   0  the rest is a listing ("remotefolder" with its items and folder structure);
//   1  the rest is the reply to a retrieval (an "archive" with its Base64 "contents");
//   2  the rest is a retrieved archive's bytes, sent as the service sends them (Base64 in a
//      retrieval reply), so that the unpacking of a packed archive is reached as well.
// A reply is either read or refused with the service's invalid-reply error; an archive that
// was sent comes back byte for byte; a packed archive either unpacks or is refused as damaged
// and left empty.
#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackup/remotefolder.h"
#include "datacore/corruptedstorage.h"
#include "foundation/textmorphlib.h"
#include "fuzz/fuzzinput.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/databaseerror.h"
#include "storage/zipex.h"

#include <QBuffer>

#include <cstdlib>

namespace {

void RemoteArchivesFuzzListing(const QByteArray& reply)
{
    Onlinebackup::TRemoteFolder folder;
    try {
        Onlinebackup::ReadArchiveListReply(reply, folder);
    } catch (const Network::EDatabaseError&) {
        return;
    }
    for (int i = 0; i < folder.GetArchiveCount(); ++i)
        if (!folder.GetArchive(i))
            std::abort();
    const Onlinebackup::TRemoteFolderStructure& structure = folder.Structure();
    for (int i = 0; i < structure.GetSubfolderCount(); ++i)
        if (!structure.GetSubfolder(i))
            std::abort();
    (void)structure.GetAllArchivesEntry();
}

// The retrieved bytes as the backup goes on with them: a packed archive is unpacked in place.
void RemoteArchivesFuzzUnpack(QByteArray bytes)
{
    QBuffer contents(&bytes);
    contents.open(QIODevice::ReadWrite);
    if (!Zipex::IsZipStream(contents))
        return;
    try {
        Zipex::UnzipStreamInPlace(contents);
    } catch (const Dbstorage::ECorruptedStorage&) {
        if (contents.size() != 0)
            std::abort(); // a damaged archive must never be read in part
    }
}

void RemoteArchivesFuzzRetrieval(const QByteArray& reply)
{
    QByteArray bytes;
    try {
        bytes = Onlinebackup::ReadArchiveReply(reply);
    } catch (const Network::EDatabaseError&) {
        return;
    }
    RemoteArchivesFuzzUnpack(bytes);
}

void RemoteArchivesFuzzSent(const QByteArray& archive)
{
    const QByteArray reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<archive><contents>"
        + Textmorph::Textmorph_Base64Encode_2(archive) + "</contents></archive>\r\n";
    QByteArray bytes;
    try {
        bytes = Onlinebackup::ReadArchiveReply(reply);
    } catch (const Network::EDatabaseError&) {
        if (!archive.isEmpty())
            std::abort(); // a whole archive, sent correctly, must come through
        return;
    }
    if (bytes != archive)
        std::abort();
    RemoteArchivesFuzzUnpack(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        return true;
    }();
    (void)ready;
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    switch (input.Selector % 3) {
    case 0: RemoteArchivesFuzzListing(input.Rest); break;
    case 1: RemoteArchivesFuzzRetrieval(input.Rest); break;
    default: RemoteArchivesFuzzSent(input.Rest); break;
    }
    return 0;
}
