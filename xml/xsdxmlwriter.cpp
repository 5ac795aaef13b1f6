#include "xml/xsdxmlwriter.h"

#include "xml/xsdtext.h"

#include <cstring>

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

void TXsdXmlWriter::PutXmlValue(QStringView text)
{
    Reserve(text.size() * Xsd::KXmlValueBytesPerChar);
    FSize = Xsd::WriteXmlValueUtf8(FData + FSize, text) - FData;
}

QByteArray TXsdXmlWriter::TakeBytes()
{
    // Cutting the buffer to what was written keeps its block: no copy of a large file.
    FBytes.truncate(FSize);
    QByteArray bytes = std::move(FBytes);
    FBytes = QByteArray();
    FData = nullptr;
    FSize = FCapacity = 0;
    // The names may not outlive what was written: a later tree may have others at their place.
    for (TNameEntry& entry : FNames)
        entry.Size = -1;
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
    // Doubling keeps the copies of a growing file to about its size in all.
    qsizetype capacity = qMax<qsizetype>(FCapacity * 2, 64 * 1024);
    while (capacity < FSize + count)
        capacity *= 2;
    FBytes.resize(capacity);
    FData = FBytes.data();
    FCapacity = capacity;
}
