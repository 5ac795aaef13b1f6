#pragma once
// One-entry ZIP archives in memory: the store packs its archives with them on request and
// unpacks any archive file that arrives packed; the data-access client unpacks packed replies.
// The container and its deflate compression are the published formats, written and read with
// minizip and zlib.
#include <QByteArray>

#include <cstdint>
#include <memory>

class QBuffer;
class QIODevice;

namespace Zipex {

// True when the stream holds at least 4 bytes and begins with the ZIP local-file-header
// signature "PK" 3 4. The stream's position is restored.
bool IsZipStream(QIODevice& stream);
bool IsZipData(const QByteArray& data);

// Replaces the destination's content by a ZIP archive holding the whole source (read from
// its start, whatever its position) as its only entry, deflated, named by the MD5 digest of
// the current local time. The destination is left at position 0.
void ZipStream(QIODevice& source, QBuffer& destination);
void ZipStreamInPlace(QBuffer& stream);
QByteArray ZipData(const QByteArray& content);

// Replaces a ZIP archive in the stream by the content of its first entry and sets the
// position to 0. A stream that is no readable ZIP archive, an entry that fails to inflate,
// one whose size or CRC does not match its header, or one claiming more than its compressed
// bytes can hold, raises Dbstorage::ECorruptedStorage and leaves the stream empty: a damaged
// backup is never read as if it were whole.
void UnzipStreamInPlace(QBuffer& stream);
QByteArray UnzipData(const QByteArray& zip);
// The same into `content`, whose memory is reused when it is large enough.
void UnzipData(const QByteArray& zip, QByteArray& content);

// UnzipData in steps, for a reader that reads the content while it is unpacked.
// The first entry of a ZIP archive, found and checked as UnzipData checks it (it raises
// ECorruptedStorage where UnzipData does): where its data starts, how it is stored and what
// it must unpack to.
struct TZipEntry {
    qint64 DataStart = 0;
    quint64 Compressed = 0;
    quint64 Size = 0; // as the header gives it
    uint32_t Crc = 0;
    bool Deflated = false;
};
TZipEntry FindEntry(const QByteArray& zip);

// Unpacks the entry into `content` from its start, as UnzipData does, a step at a time: as far
// as its reader needs next. A `content` that already holds the entry's size is written in
// place and never moves; a smaller one is given more only as the data proves to need it, so
// that a size claimed by a crafted header allocates nothing by itself. `zip` and `content`
// must outlive the unpacker. Damage raises ECorruptedStorage where it is met.
class TEntryUnpacker {
public:
    TEntryUnpacker(const QByteArray& zip, const TZipEntry& entry, QByteArray& content);
    ~TEntryUnpacker();
    TEntryUnpacker(const TEntryUnpacker&) = delete;
    TEntryUnpacker& operator=(const TEntryUnpacker&) = delete;

    // Unpacks until at least `need` bytes are unpacked (a block at a time) or the entry is
    // whole; how many bytes are unpacked.
    qsizetype UnpackTo(qsizetype need);
    // Unpacks the rest and checks the whole: its size and its CRC.
    void Finish();

private:
    struct TInflate;
    QByteArray& FContent;
    const unsigned char* FIn;
    TZipEntry FEntry;
    std::unique_ptr<TInflate> FInflate; // for a deflated entry
    quint64 FInLeft = 0;
    qsizetype FDone = 0;
    uint32_t FCrc = 0;
    bool FWhole = false;
};

} // namespace Zipex
