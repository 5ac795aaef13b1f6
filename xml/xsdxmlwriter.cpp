#include "xml/xsdxmlwriter.h"

#include "xml/xsdtext.h"

#include <cstring>

void TXsdXmlWriter::PutUtf8(QStringView text)
{
    Reserve(text.size() * 3);
    FSize = Xsd::WriteUtf8(FData + FSize, text) - FData;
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
