#include "storage/zipex.h"

#include "datacore/corruptedstorage.h"
#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"
#include "platform/os/clock.h"
#include "storage/crc32.h"

#include <QBuffer>
#include <QDateTime>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Zipex {

namespace {

// minizip reads and writes through a table of file functions; these keep the "file" in a
// QByteArray so that packing and unpacking never touch the disk.
struct MemoryFile {
    QByteArray* Data;
    qint64 Position = 0;
    bool Failed = false;
};

voidpf ZCALLBACK MemOpen(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size)
{
    auto* f = static_cast<MemoryFile*>(stream);
    const qint64 left = f->Data->size() - f->Position;
    const qint64 n = std::clamp<qint64>(left, 0, qint64(size));
    if (n > 0)
        std::memcpy(buf, f->Data->constData() + f->Position, size_t(n));
    f->Position += n;
    return uLong(n);
}

uLong ZCALLBACK MemWrite(voidpf, voidpf stream, const void* buf, uLong size)
{
    auto* f = static_cast<MemoryFile*>(stream);
    const qint64 end = f->Position + qint64(size);
    if (end > f->Data->size())
        f->Data->resize(end);
    std::memcpy(f->Data->data() + f->Position, buf, size);
    f->Position = end;
    return size;
}

ZPOS64_T ZCALLBACK MemTell(voidpf, voidpf stream) { return ZPOS64_T(static_cast<MemoryFile*>(stream)->Position); }

long ZCALLBACK MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* f = static_cast<MemoryFile*>(stream);
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = f->Position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = f->Data->size(); break;
    default: return -1;
    }
    // Offsets come from the archive itself: a crafted one must not wrap or point outside.
    if (offset > ZPOS64_T(INT64_MAX) - ZPOS64_T(base))
        return -1;
    const qint64 target = base + qint64(offset);
    // Past the end a reader gets short reads; a writer extends the data there.
    f->Position = target;
    return 0;
}

int ZCALLBACK MemClose(voidpf, voidpf) { return 0; }
int ZCALLBACK MemError(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->Failed ? 1 : 0; }

zlib_filefunc64_def MemoryFunctions(MemoryFile& file)
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = MemOpen;
    functions.zread_file = MemRead;
    functions.zwrite_file = MemWrite;
    functions.ztell64_file = MemTell;
    functions.zseek64_file = MemSeek;
    functions.zclose_file = MemClose;
    functions.zerror_file = MemError;
    functions.opaque = &file;
    return functions;
}

[[noreturn]] void Corrupted() { throw Dbstorage::ECorruptedStorage(); }

// Deflate never shrinks data by more than about 1:1032; an entry claiming more than that is
// not a real one, and its claimed size must not drive an allocation.
constexpr quint64 MaxDeflateRatio = 1032;

// The output of one inflate call: large enough that zlib works on long runs, small enough that
// the CRC after it finds the bytes still in the cache (a quarter of a megabyte unpacked a
// million-object archive fastest; a megabyte took a third longer).
constexpr qsizetype InflateBlock = qsizetype(1) << 18;

uLong CrcOf(uLong crc, const QByteArray& content, qsizetype from, qsizetype to)
{
    return Crc32(uint32_t(crc), content.constData() + from, std::size_t(to - from));
}

QByteArray ReadAll(QIODevice& source)
{
    if (auto* buffer = qobject_cast<QBuffer*>(&source))
        return buffer->data();
    const qint64 position = source.pos();
    source.seek(0);
    QByteArray content = source.readAll();
    source.seek(position);
    return content;
}

void Replace(QBuffer& stream, const QByteArray& content)
{
    const bool wasOpen = stream.isOpen();
    const auto mode = stream.openMode();
    if (wasOpen)
        stream.close();
    stream.setData(content);
    stream.open(wasOpen ? mode : QIODevice::ReadWrite);
    stream.seek(0);
}

} // namespace

bool IsZipData(const QByteArray& data)
{
    return data.size() >= 4 && data.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

bool IsZipStream(QIODevice& stream)
{
    if (!stream.isOpen())
        return false;
    const qint64 position = stream.pos();
    char head[4];
    bool zip = false;
    if (stream.seek(0) && stream.read(head, 4) == 4)
        zip = std::memcmp(head, "PK\x03\x04", 4) == 0;
    stream.seek(position);
    return zip;
}

QByteArray ZipData(const QByteArray& content)
{
    const QDateTime now = Platform::CurrentDateTime();
    const QByteArray entryName =
        MD5HexString(Platform::StringToAnsi(now.toString(QStringLiteral("ddMMyyyy HHmmsszzz"))));

    QByteArray archive;
    archive.reserve(content.size() < 10000 ? 20000 : content.size() * 2);
    MemoryFile file{&archive};
    zlib_filefunc64_def functions = MemoryFunctions(file);
    zipFile zip = zipOpen2_64(nullptr, APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip)
        throw Exception(QStringLiteral("Cannot create a ZIP archive in memory"));

    zip_fileinfo info{};
    const QDate date = now.date();
    const QTime time = now.time();
    info.tmz_date.tm_year = uInt(date.year());
    info.tmz_date.tm_mon = uInt(date.month() - 1);
    info.tmz_date.tm_mday = uInt(date.day());
    info.tmz_date.tm_hour = uInt(time.hour());
    info.tmz_date.tm_min = uInt(time.minute());
    info.tmz_date.tm_sec = uInt(time.second());
    const int zip64 = quint64(content.size()) >= 0xffffffffull ? 1 : 0;
    bool ok = zipOpenNewFileInZip3_64(zip, entryName.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                      Z_DEFAULT_STRATEGY, nullptr, 0, zip64) == ZIP_OK;
    // zipWriteInFileInZip takes an unsigned length: feed large contents in slices.
    for (qint64 done = 0; ok && done < content.size();) {
        const qint64 n = std::min<qint64>(content.size() - done, 1 << 30);
        ok = zipWriteInFileInZip(zip, content.constData() + done, unsigned(n)) == ZIP_OK;
        done += n;
    }
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok)
        throw Exception(QStringLiteral("Cannot pack the archive"));
    return archive;
}

QByteArray UnzipData(const QByteArray& zip)
{
    QByteArray content;
    UnzipData(zip, content);
    return content;
}

void UnzipData(const QByteArray& zip, QByteArray& content)
{
    content.resize(0);
    TEntryUnpacker(zip, FindEntry(zip), content).Finish();
}

TZipEntry FindEntry(const QByteArray& zip)
{
    QByteArray source = zip; // minizip's reader only reads; the copy keeps the caller's bytes shared
    MemoryFile file{&source};
    zlib_filefunc64_def functions = MemoryFunctions(file);
    unzFile uz = unzOpen2_64(nullptr, &functions);
    if (!uz)
        Corrupted();
    struct Closer {
        unzFile F;
        ~Closer() { unzClose(F); }
    } closer{uz};

    if (unzGoToFirstFile(uz) != UNZ_OK)
        Corrupted();
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(uz, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        Corrupted();
    if ((info.flag & 1) != 0 || (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
        Corrupted();
    const quint64 compressed = info.compressed_size;
    const quint64 size = info.uncompressed_size;
    if (compressed > quint64(zip.size()))
        Corrupted();
    const quint64 limit = info.compression_method == 0 ? compressed : compressed * MaxDeflateRatio + 64;
    if (size > limit || size > quint64(std::numeric_limits<qsizetype>::max() / 2))
        Corrupted();
    if (unzOpenCurrentFile(uz) != UNZ_OK)
        Corrupted();
    // minizip found the entry and checked its headers; its data is inflated by zlib straight
    // into the content, in large blocks: read through minizip, every 16 KiB of it was copied
    // twice on the way.
    const quint64 dataStart = unzGetCurrentFileZStreamPos64(uz);
    unzCloseCurrentFile(uz);
    if (dataStart > quint64(zip.size()) || compressed > quint64(zip.size()) - dataStart)
        Corrupted();
    TZipEntry entry;
    entry.DataStart = qint64(dataStart);
    entry.Compressed = compressed;
    entry.Size = size;
    entry.Crc = uint32_t(info.crc);
    entry.Deflated = info.compression_method != 0;
    return entry;
}

struct TEntryUnpacker::TInflate {
    z_stream Z{};
    ~TInflate() { inflateEnd(&Z); }
};

TEntryUnpacker::TEntryUnpacker(const QByteArray& zip, const TZipEntry& entry, QByteArray& content)
    : FContent(content), FIn(reinterpret_cast<const unsigned char*>(zip.constData() + entry.DataStart)), FEntry(entry),
      FInLeft(entry.Compressed)
{
    if (!entry.Deflated) {
        if (entry.Size != entry.Compressed)
            Corrupted();
        content.resize(qsizetype(entry.Size));
        if (entry.Size)
            std::memcpy(content.data(), FIn, size_t(entry.Size));
        FCrc = uint32_t(CrcOf(FCrc, content, 0, content.size()));
        FDone = content.size();
        FWhole = true;
        return;
    }
    FInflate = std::make_unique<TInflate>();
    if (inflateInit2(&FInflate->Z, -MAX_WBITS) != Z_OK)
        Corrupted(); // inflateEnd of a stream that never started does nothing
    const qsizetype first = qsizetype(std::min<quint64>(entry.Size, entry.Compressed * 8 + 65536));
    if (content.size() < first)
        content.resize(first);
    FWhole = entry.Size == 0;
}

TEntryUnpacker::~TEntryUnpacker() = default;

qsizetype TEntryUnpacker::UnpackTo(qsizetype need)
{
    if (FWhole)
        return FDone;
    const qsizetype size = qsizetype(FEntry.Size);
    z_stream& z = FInflate->Z;
    while (!FWhole && FDone < need) {
        if (FDone == FContent.size())
            FContent.resize(std::min(size, FDone * 2));
        const uInt inNow = uInt(std::min<quint64>(FInLeft, std::numeric_limits<uInt>::max()));
        z.next_in = const_cast<Bytef*>(FIn + (FEntry.Compressed - FInLeft));
        z.avail_in = inNow;
        z.next_out = reinterpret_cast<Bytef*>(FContent.data() + FDone);
        z.avail_out = uInt(std::min<qsizetype>(InflateBlock, FContent.size() - FDone));
        const uInt outNow = z.avail_out;
        const int result = inflate(&z, Z_NO_FLUSH);
        FInLeft -= inNow - z.avail_in;
        const qsizetype made = qsizetype(outNow - z.avail_out);
        FCrc = uint32_t(CrcOf(FCrc, FContent, FDone, FDone + made));
        FDone += made;
        // The stream at its end, or its input spent, with the output still short: cut short.
        if (result != Z_OK && !(result == Z_STREAM_END && FDone == size))
            Corrupted();
        if (result == Z_OK && FInLeft == 0 && z.avail_out != 0)
            Corrupted();
        FWhole = FDone == size;
    }
    return FDone;
}

void TEntryUnpacker::Finish()
{
    UnpackTo(qsizetype(FEntry.Size));
    if (FContent.size() != FDone)
        FContent.resize(FDone);
    if (FCrc != FEntry.Crc)
        Corrupted();
}

void ZipStream(QIODevice& source, QBuffer& destination)
{
    const QByteArray archive = ZipData(ReadAll(source));
    Replace(destination, archive);
}

void ZipStreamInPlace(QBuffer& stream)
{
    ZipStream(stream, stream);
}

void UnzipStreamInPlace(QBuffer& stream)
{
    const QByteArray zip = stream.data();
    Replace(stream, QByteArray());
    Replace(stream, UnzipData(zip));
}

} // namespace Zipex
