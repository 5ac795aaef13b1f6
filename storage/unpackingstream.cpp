#include "storage/unpackingstream.h"

#include "datacore/corruptedstorage.h"
#include "storage/zipex.h"

#include <algorithm>
#include <cstring>

namespace Dbstorage {

namespace {

// Below this an entry unpacks in less time than a worker takes to start and be waited for.
constexpr quint64 SmallestUnpackedAside = quint64(1) << 20;
// An entry given the memory of its whole content at once may claim at most this many times its
// packed bytes: a store's archive packs to a sixth or so, and a header claiming more must not
// take more memory than its data proves to need (UnzipData gives it that as it unpacks).
constexpr quint64 LargestRatioAside = 64;

bool UnpacksAside(const Zipex::TZipEntry& entry)
{
    return entry.Deflated && entry.Size >= SmallestUnpackedAside &&
           entry.Size / LargestRatioAside <= entry.Compressed;
}

} // namespace

TUnpackingStream::TUnpackingStream(const QByteArray& packed, QByteArray& content)
{
    const Zipex::TZipEntry entry = Zipex::FindEntry(packed);
    if (UnpacksAside(entry)) {
        // All its memory at once, written in place by the worker while the reader reads what
        // has arrived: it never moves.
        content.resize(qsizetype(entry.Size));
        FData = content.data();
        FSize = content.size();
        try {
            FWorker = std::thread([this, &packed, entry, &content] {
                std::exception_ptr failure;
                try {
                    Zipex::UnpackEntry(packed, entry, content,
                                       [this](qsizetype unpacked) { return Arrived(unpacked); });
                } catch (...) {
                    failure = std::current_exception();
                }
                {
                    const std::lock_guard<std::mutex> hold(FLock);
                    FFailure = failure;
                    FFinished = true;
                }
                FChanged.notify_all();
            });
        } catch (...) {
            // No thread to be had: unpacked whole here, as a small entry is.
        }
    }
    if (!FWorker.joinable()) {
        content.resize(0);
        Zipex::UnpackEntry(packed, entry, content);
        FData = content.constData();
        FSize = content.size();
        FArrived = FSize;
        FFinished = true;
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

TUnpackingStream::~TUnpackingStream()
{
    {
        const std::lock_guard<std::mutex> hold(FLock);
        FStop = true;
    }
    if (FWorker.joinable())
        FWorker.join();
    close();
}

bool TUnpackingStream::Arrived(qsizetype unpacked)
{
    bool stop;
    {
        const std::lock_guard<std::mutex> hold(FLock);
        FArrived = unpacked;
        stop = FStop;
    }
    FChanged.notify_all();
    return !stop;
}

qint64 TUnpackingStream::WaitForBytes(qint64 need)
{
    std::unique_lock<std::mutex> hold(FLock);
    FChanged.wait(hold, [&] { return FArrived >= need || FFinished; });
    if (FArrived < need && FFailure)
        std::rethrow_exception(FFailure);
    return FArrived;
}

const char* TUnpackingStream::WaitFor(const char* end)
{
    return FData + WaitForBytes(std::min<qint64>(end - FData, FSize));
}

void TUnpackingStream::WaitForAll()
{
    std::unique_lock<std::mutex> hold(FLock);
    FChanged.wait(hold, [&] { return FFinished; });
    if (FFailure)
        std::rethrow_exception(FFailure);
    if (FArrived != FSize)
        throw ECorruptedStorage();
}

qint64 TUnpackingStream::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    qint64 want = std::min(maxSize, FSize - at);
    if (want <= 0)
        return 0;
    qint64 arrived;
    try {
        arrived = WaitForBytes(at + want);
    } catch (...) {
        return -1; // damage: the read is short, which its reader refuses
    }
    want = std::min(want, arrived - at);
    if (want <= 0)
        return -1;
    std::memcpy(data, FData + at, std::size_t(want));
    return want;
}

qint64 TUnpackingStream::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Dbstorage
