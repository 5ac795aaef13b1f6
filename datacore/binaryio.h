#pragma once
// Little-endian reading and writing of the stored binary forms. Every read is bounded by the
// bytes that remain in the stream, so a damaged or crafted length never leads to a huge
// allocation or a read past the end: it raises Dbstorage::ECorruptedStorage instead.
#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <type_traits>

class QIODevice;

namespace Datacore {

// Bytes that can still be read from the stream.
qint64 BytesLeft(QIODevice& stream);

// Writes all bytes or raises Exception with the device's error text.
void WriteRaw(QIODevice& stream, const void* data, qint64 size);
// Reads exactly size bytes or raises ECorruptedStorage.
void ReadRaw(QIODevice& stream, void* data, qint64 size);
// Reads exactly size bytes into a new array; the size is checked against what remains first.
QByteArray ReadBytes(QIODevice& stream, qint64 size);

template <class T>
void WriteLE(QIODevice& stream, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // x86-64 is little-endian, the byte order of the stored forms.
    WriteRaw(stream, &value, sizeof(T));
}

template <class T>
T ReadLE(QIODevice& stream)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    ReadRaw(stream, &value, sizeof(T));
    return value;
}

} // namespace Datacore
