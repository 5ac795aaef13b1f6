#include "datacore/binaryio.h"

#include "datacore/corruptedstorage.h"

#include <QBuffer>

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
