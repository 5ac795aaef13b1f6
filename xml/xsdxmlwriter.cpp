#include "xml/xsdxmlwriter.h"

#include "xml/xsdtext.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mman.h>

namespace {

// The cores this process may run on, for the threads that write parts of a file; a few are
// enough for the writing to keep up with joining the parts.
int XsdWritingThreads()
{
    constexpr int kMostThreads = 8;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores)
                                                                       : int(std::thread::hardware_concurrency());
    return std::clamp(count, 1, kMostThreads);
}

} // namespace

void TXsdXmlWriter::PutUtf8(QStringView text)
{
    Reserve(text.size() * 3);
    FSize = Xsd::WriteUtf8(FData + FSize, text) - FData;
}

void TXsdXmlWriter::PutName(const QString& name)
{
    const QChar* characters = name.constData();
    const qsizetype size = name.size();
    if (size * 3 > KNameBytes) {
        PutUtf8(name);
        return;
    }
    TNameEntry& entry = FNames[(reinterpret_cast<quintptr>(characters) >> 3 ^ quintptr(size)) % KNameEntries];
    if (entry.Characters != characters || entry.Size != size) {
        entry.Length = quint8(Xsd::WriteUtf8(entry.Bytes, name) - entry.Bytes);
        entry.Characters = characters;
        entry.Size = size;
    }
    Put(entry.Bytes, entry.Length);
}

bool TXsdXmlWriter::PutDateTime(const QString& format, double value)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    // Days differ only in the upper bits of their value: a multiplicative hash carries those to
    // its top bits, which pick the entry.
    static_assert(KDateEntries == 64);
    const quint64 key = (bits ^ quint64(format.size())) * 0x9E3779B97F4A7C15ull;
    TDateEntry& entry = FDates[key >> 58];
    if (!entry.Used || std::memcmp(&entry.Value, &value, sizeof value) != 0 || entry.Format != format) {
        const int written = Xsd::WriteDateTime(entry.Bytes, format, value);
        if (written <= 0) {
            entry.Used = false;
            return false;
        }
        entry.Length = quint8(written);
        entry.Format = format;
        entry.Value = value;
        entry.Used = true;
    }
    Put(entry.Bytes, entry.Length);
    return true;
}

void TXsdXmlWriter::PutXmlValue(QStringView text)
{
    Reserve(text.size() * Xsd::KXmlValueBytesPerChar);
    FSize = Xsd::WriteXmlValueUtf8(FData + FSize, text) - FData;
}

void TXsdXmlWriter::PutHeldXmlValue(const QString& text)
{
    const qsizetype size = text.size();
    // A text held by one value alone is written once: nothing to remember it for.
    if (size == 0 || size > KHeldTextBytes || !text.data_ptr().isShared()) {
        PutXmlValue(text);
        return;
    }
    if (!FHeldTexts)
        FHeldTexts = std::make_unique<THeldTextEntry[]>(KHeldTextEntries);
    const QChar* characters = text.constData();
    const quint64 key = (quint64(reinterpret_cast<quintptr>(characters)) ^ quint64(size)) * 0x9E3779B97F4A7C15ull;
    static_assert(KHeldTextEntries == 4096);
    THeldTextEntry& entry = FHeldTexts[key >> 52];
    if (entry.Characters == characters && entry.Size == size) {
        Put(entry.Bytes, entry.Length);
        return;
    }
    const qsizetype from = FSize;
    PutXmlValue(text);
    const qsizetype length = FSize - from;
    if (length > KHeldTextBytes) {
        entry.Size = -1;
        return;
    }
    std::memcpy(entry.Bytes, FData + from, size_t(length));
    entry.Length = quint8(length);
    entry.Characters = characters;
    entry.Size = size;
}

void TXsdXmlWriter::WriteParts(qsizetype count, const std::function<void(TXsdXmlWriter&, qsizetype)>& write)
{
    const int threads = int(std::min<qsizetype>(XsdWritingThreads(), count));
    if (threads <= 1) {
        for (qsizetype part = 0; part < count; ++part)
            write(*this, part);
        return;
    }
    std::mutex mutex;
    std::condition_variable turn;
    qsizetype joined = 0; // the parts already in this buffer
    std::exception_ptr failure;
    std::atomic<qsizetype> next{0}; // the first part no thread has taken
    const auto work = [&] {
        // A thread's own buffer, and the bytes of names and shared texts it has made, serve
        // for every part it writes.
        TXsdXmlWriter own;
        for (;;) {
            const qsizetype part = next.fetch_add(1);
            if (part >= count)
                return;
            try {
                own.FSize = 0;
                write(own, part);
                {
                    // Each part waits for the one before it: a thread holds at most one part.
                    std::unique_lock<std::mutex> lock(mutex);
                    turn.wait(lock, [&] { return joined == part || failure; });
                    if (failure)
                        return;
                }
                Put(own.FData, own.FSize);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                turn.notify_all();
                return;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++joined;
            }
            turn.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(std::size_t(threads - 1));
    // A thread the system refuses leaves its parts to the others.
    try {
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

QByteArray TXsdXmlWriter::TakeBytes()
{
    // Cutting the buffer to what was written keeps its block: no copy of a large file.
    FBytes.truncate(FSize);
    QByteArray bytes = std::move(FBytes);
    FBytes = QByteArray();
    FData = nullptr;
    FSize = FCapacity = FMapped = 0;
    // The names may not outlive what was written: a later tree may have others at their place.
    for (TNameEntry& entry : FNames)
        entry.Size = -1;
    for (TDateEntry& entry : FDates)
        entry.Used = false;
    FHeldTexts.reset();
    return bytes;
}

QList<QByteArray> TXsdXmlWriter::Lines() const
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < FSize) {
        const char* end = static_cast<const char*>(std::memchr(FData + from, '\r', size_t(FSize - from)));
        const qsizetype to = end ? end - FData : FSize;
        lines.append(QByteArray(FData + from, to - from));
        from = to + 2; // values carry their line breaks as references: every CR ends a line
    }
    return lines;
}

void TXsdXmlWriter::Grow(qsizetype count)
{
    bool grown = false;
    if (FSize + count > FCapacity) {
        grown = true;
        // Doubling keeps the copies of a growing file to about its size in all.
        qsizetype capacity = qMax<qsizetype>(FCapacity * 2, 64 * 1024);
        while (capacity < FSize + count)
            capacity *= 2;
        FBytes.resize(capacity);
        // The array may have taken more than asked for: all of it is the buffer.
        if (FBytes.capacity() > capacity) {
            capacity = FBytes.capacity();
            FBytes.resize(capacity);
        }
        FData = FBytes.data();
        FCapacity = capacity;
    }
    // A large file is written into fresh memory, and each fresh page costs a fault (on a
    // virtual machine far more than the writing it allows): a large buffer is backed by huge
    // pages where the system has them, and the next stretch is mapped in one call. Whole pages
    // inside the buffer only; where the system cannot, the pages come as they are touched.
    constexpr qsizetype kStretch = 4 * 1024 * 1024;
    const qsizetype mapped = qMin(FCapacity, FSize + count + kStretch);
    constexpr quintptr kPage = 4096;
    if (FCapacity >= kStretch) {
#ifdef MADV_HUGEPAGE
        if (grown) {
            const auto first = reinterpret_cast<quintptr>(FData) & ~(kPage - 1);
            const auto last = (reinterpret_cast<quintptr>(FData + FCapacity) + kPage) & ~(kPage - 1);
            if (last > first)
                madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        }
#endif
#ifdef MADV_POPULATE_WRITE
        const auto begin = (reinterpret_cast<quintptr>(FData + FSize) + kPage - 1) & ~(kPage - 1);
        const auto end = reinterpret_cast<quintptr>(FData + mapped) & ~(kPage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
    }
    FMapped = mapped;
}
