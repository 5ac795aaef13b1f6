#include "storage/unpackingstream.h"

#include <algorithm>
#include <cstring>

namespace Dbstorage {

namespace {

// An entry given the memory of its whole content at once may claim at most this many times its
// packed bytes: a store's archive packs to a sixth or so, and a header claiming more must not
// take more memory than its data proves to need (UnzipData gives it that as it unpacks).
constexpr quint64 LargestRatioAtOnce = 64;

} // namespace

TUnpackingStream::TUnpackingStream(const QByteArray& packed, QByteArray& content)
{
    const Zipex::TZipEntry entry = Zipex::FindEntry(packed);
    const bool atOnce = entry.Deflated && entry.Size / LargestRatioAtOnce <= entry.Compressed;
    // All its memory at once, written in place as the reader goes: it never moves.
    content.resize(atOnce ? qsizetype(entry.Size) : 0);
    FUnpacker.emplace(packed, entry, content);
    if (!atOnce) {
        FUnpacker->Finish();
        FUnpacker.reset();
    }
    FData = content.constData();
    FSize = qint64(entry.Size);
    FMade = FUnpacker ? 0 : FSize;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

const char* TUnpackingStream::MakeTo(const char* end)
{
    const qint64 need = std::min<qint64>(end - FData, FSize);
    if (FUnpacker && need > FMade)
        FMade = FUnpacker->UnpackTo(qsizetype(need));
    return FData + FMade;
}

void TUnpackingStream::MakeAll()
{
    if (!FUnpacker)
        return;
    FUnpacker->Finish();
    FMade = FSize;
    FUnpacker.reset();
}

qint64 TUnpackingStream::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    qint64 want = std::min(maxSize, FSize - at);
    if (want <= 0)
        return 0;
    try {
        MakeTo(FData + at + want);
    } catch (...) {
        return -1; // damage: the read is short, which its reader refuses
    }
    std::memcpy(data, FData + at, std::size_t(want));
    return want;
}

qint64 TUnpackingStream::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Dbstorage
