#include "datacore/binaryio.h"

#include "datacore/corruptedstorage.h"

#include <QBuffer>

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace Datacore {

qint64 BytesLeft(QIODevice& stream)
{
    if (stream.isSequential())
        return stream.bytesAvailable();
    return qMax<qint64>(0, stream.size() - stream.pos());
}

void WriteRaw(QIODevice& stream, const void* data, qint64 size)
{
    if (size <= 0)
        return;
    if (stream.write(static_cast<const char*>(data), size) != size)
        throw Exception(stream.errorString());
}

void ReadRaw(QIODevice& stream, void* data, qint64 size)
{
    if (size <= 0)
        return;
    if (size > BytesLeft(stream) || stream.read(static_cast<char*>(data), size) != size)
        throw Dbstorage::ECorruptedStorage();
}

QByteArray ReadBytes(QIODevice& stream, qint64 size)
{
    if (size < 0 || size > BytesLeft(stream))
        throw Dbstorage::ECorruptedStorage();
    QByteArray bytes(size, Qt::Uninitialized);
    ReadRaw(stream, bytes.data(), size);
    return bytes;
}

QByteArray PeekRest(QIODevice& stream)
{
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        const QByteArray& data = buffer->data();
        const qint64 start = qBound<qint64>(0, buffer->pos(), data.size());
        return QByteArray::fromRawData(data.constData() + start, data.size() - start);
    }
    return stream.peek(BytesLeft(stream));
}

void SkipRead(QIODevice& stream, qint64 start, qint64 count)
{
    const bool moved = stream.isSequential() ? stream.skip(count) == count : stream.seek(start + count);
    if (!moved)
        throw Dbstorage::ECorruptedStorage();
}

namespace {

// The first block of a table's texts is small (a table of a few objects holds little), the
// next ones twice the last, up to this; a text too long for a quarter of one is held alone.
constexpr qsizetype FirstTextBlock = 4096;
constexpr qsizetype LargestTextBlock = 65536;
// Far above the texts a block can hold (two bytes each at least), far below the count's limit.
constexpr int OpenBlockBias = 1 << 30;

// The largest blocks, kept from one load to the next. A reload of a large store lays its texts
// (tens of megabytes) while the store it replaces still holds its own, and fresh heap memory
// for them cost a page fault every 4 KiB at every reload. The pool holds every block it made;
// a block that only the pool holds has no text left and is free for the next load.
struct TTextBlockPool {
    std::mutex Lock;
    std::vector<QByteArray> Blocks;
    // Whether a block's memory was offered back to the system and not written since: offered
    // once, a block is not offered again at each load that leaves it free.
    std::vector<bool> Offered;
};

TTextBlockPool& TextBlockPool()
{
    // Never destroyed: texts of static stores are given up at exit, after other statics.
    static TTextBlockPool* pool = new TTextBlockPool;
    return *pool;
}

bool HeldByPoolAlone(QByteArray& block)
{
    return block.data_ptr().d_ptr()->ref_.loadAcquire() == 1;
}

// Offers the memory of a free block back to the system, which takes it only when it runs short
// (its first page, which holds the array's count, stays).
void OfferFreeBlock(QByteArray& block)
{
    const auto page = std::uintptr_t(4096);
    const auto start = (reinterpret_cast<std::uintptr_t>(block.constData()) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block.constData()) + std::uintptr_t(block.size())) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_FREE);
}

} // namespace

QByteArray TTextBlocks::TakeLargestBlock()
{
    TTextBlockPool& pool = TextBlockPool();
    if (!FSpareAsked) {
        // Every free block at once, for the section being read: the pool is looked through once.
        FSpareAsked = true;
        const std::lock_guard<std::mutex> hold(pool.Lock);
        for (std::size_t at = 0; at < pool.Blocks.size(); ++at)
            if (HeldByPoolAlone(pool.Blocks[at]))
                FSpare.push_back({pool.Blocks[at], at});
    }
    if (!FSpare.empty()) {
        TSpareBlock spare = std::move(FSpare.back());
        FSpare.pop_back();
        const std::lock_guard<std::mutex> hold(pool.Lock);
        pool.Offered[spare.At] = false;
        return std::move(spare.Block);
    }
    QByteArray block(LargestTextBlock, Qt::Uninitialized);
    const std::lock_guard<std::mutex> hold(pool.Lock);
    pool.Blocks.push_back(block);
    pool.Offered.push_back(false);
    return block;
}

TTextBlocks::~TTextBlocks()
{
    Close();
    if (FSpare.empty())
        return;
    // The free blocks this section did not need go back to the pool. As many free blocks as
    // there are blocks holding texts stay backed, so that a reload beside a store of the same
    // size finds its memory ready; only those beyond are offered back to the system (a store
    // that shrank for good does not keep its old size), each once until it is written again.
    // An offer is a system call and a flush of the address translations: offering every spare
    // block at the end of every section took a fifth of a reload of 100,000 objects.
    TTextBlockPool& pool = TextBlockPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    std::size_t free = FSpare.size(); // held by this section, not by texts
    for (QByteArray& block : pool.Blocks)
        if (HeldByPoolAlone(block))
            ++free;
    const std::size_t holdingTexts = pool.Blocks.size() - free;
    for (std::size_t i = 0; i < FSpare.size() && free > holdingTexts; ++i, --free)
        if (!pool.Offered[FSpare[i].At]) {
            OfferFreeBlock(FSpare[i].Block);
            pool.Offered[FSpare[i].At] = true;
        }
}

QByteArray TTextBlocks::TakeOther(const char* data, qsizetype size)
{
    if (size == 0) {
        // The usual empty array, made once: its copies share no count.
        if (FEmpty.isNull())
            FEmpty = QByteArray(data, 0);
        return FEmpty;
    }
    const qsizetype need = size + 1;
    if (need > LargestTextBlock / 4)
        return QByteArray(data, size);
    const qsizetype next = FBlock.isEmpty() ? FirstTextBlock : qMin(2 * FBlock.size(), LargestTextBlock);
    QByteArray block = next == LargestTextBlock ? TakeLargestBlock() : QByteArray(qMax(next, need), Qt::Uninitialized);
    Close();
    FBlock.swap(block);
    // Written through the block's own pointer: the texts handed out share the block, and data()
    // would copy it.
    QByteArray::DataPointer& memory = FBlock.data_ptr();
    FHeader = memory.d_ptr();
    FHeader->ref_.fetchAndAddRelaxed(OpenBlockBias);
    FNext = memory.data();
    FEnd = FNext + FBlock.size();
    FHanded = 0;
    return Take(data, size);
}

void TTextBlocks::Close() noexcept
{
    if (!FHeader)
        return;
    // The block itself still holds one count, so this never reaches zero.
    FHeader->ref_.fetchAndSubOrdered(OpenBlockBias - FHanded);
    FHeader = nullptr;
    FNext = FEnd = nullptr;
}

void TBinaryReader::Make(qint64 size)
{
    if (size < 0 || size > BytesLeft())
        RaiseShort();
    if (FPending)
        FMade = FPending->MakeTo(FPosition + size);
    if (size > FMade - FPosition)
        RaiseShort();
}

void TBinaryReader::RaiseShort()
{
    throw Dbstorage::ECorruptedStorage();
}

TBinaryReader ReaderOfRest(QIODevice& stream, QByteArray& rest)
{
    auto* pending = dynamic_cast<TPendingBytes*>(&stream);
    if (!pending) {
        rest = PeekRest(stream);
        return TBinaryReader(rest.constData(), rest.size());
    }
    const qint64 size = stream.size();
    const qint64 start = qBound<qint64>(0, stream.pos(), size);
    rest = QByteArray::fromRawData(pending->PendingData() + start, size - start);
    TBinaryReader in(rest.constData(), rest.size());
    in.SetPending(pending);
    return in;
}

TBinaryWriter::TBinaryWriter(QByteArray& target, qint64 capacity) : FTarget(&target)
{
    target.resize(qMax<qint64>(capacity, 64));
    FData = FPosition = target.data();
    FEnd = FData + target.size();
}

void TBinaryWriter::Grow(qint64 size)
{
    if (!FTarget)
        throw Exception(QStringLiteral("A record was longer than its computed size."));
    const qint64 used = Position();
    FTarget->resize(qMax(used + size, 2 * FTarget->size()));
    FData = FTarget->data();
    FPosition = FData + used;
    FEnd = FData + FTarget->size();
}

void TBinaryWriter::Finish()
{
    if (FTarget)
        FTarget->resize(Position());
}

} // namespace Datacore
