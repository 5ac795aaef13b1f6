#include "datacore/binaryio.h"

#include "datacore/corruptedstorage.h"

#include <QIODevice>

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

} // namespace Datacore
