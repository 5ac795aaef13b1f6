#include "datacore/binaryio.h"

#include "datacore/corruptedstorage.h"

#include <QBuffer>

#include <cstring>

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

} // namespace

QByteArray TTextBlocks::Take(const char* data, qsizetype size)
{
    if (size == 0)
        return QByteArray(data, 0);
    const qsizetype need = size + 1;
    if (need > LargestTextBlock / 4)
        return QByteArray(data, size);
    if (FBlock.size() - FUsed < need) {
        const qsizetype next = FBlock.isEmpty() ? FirstTextBlock : qMin(2 * FBlock.size(), LargestTextBlock);
        FBlock = QByteArray(qMax(next, need), Qt::Uninitialized);
        FUsed = 0;
    }
    // Written through the block's own pointer: the texts already handed out share the block, and
    // data() would copy it; these bytes lie beyond every one of them.
    QByteArray::DataPointer& block = FBlock.data_ptr();
    char* text = block.data() + FUsed;
    std::memcpy(text, data, std::size_t(size));
    text[size] = '\0';
    FUsed += need;
    block.d_ptr()->ref();
    return QByteArray(QByteArray::DataPointer(block.d_ptr(), text, size));
}

void TBinaryReader::RaiseShort()
{
    throw Dbstorage::ECorruptedStorage();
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
