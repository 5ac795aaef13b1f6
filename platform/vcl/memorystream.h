#pragma once
#include "platform/vcl/stream.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace Vcl {

// A stream held in memory, over a QByteArray. Its stream operations are defined here (see
// TStream): a library that only builds a stream for glossa needs nothing else of the layer.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(const QByteArray& bytes) : FData(bytes) {}

    qint64 Read(void* buffer, qint64 count) override
    {
        if (count <= 0 || FPosition >= FData.size())
            return 0;
        const qint64 n = qMin(count, FData.size() - FPosition);
        std::memcpy(buffer, FData.constData() + FPosition, size_t(n));
        FPosition += n;
        return n;
    }
    qint64 Write(const void* buffer, qint64 count) override
    {
        if (count <= 0)
            return 0;
        if (FPosition + count > FData.size())
            FData.resize(FPosition + count, '\0');
        std::memcpy(FData.data() + FPosition, buffer, size_t(count));
        FPosition += count;
        return count;
    }
    qint64 Size() const override { return FData.size(); }
    bool SetSize(qint64 size) override
    {
        if (size < 0)
            return false;
        FData.resize(size, '\0');
        if (FPosition > size)
            FPosition = size;
        return true;
    }

    // The whole content, from the first byte whatever the position.
    const QByteArray& Bytes() const { return FData; }
    QByteArray& Bytes() { return FData; }
    const char* Memory() const { return FData.constData(); }
    void Clear()
    {
        FData.clear();
        FPosition = 0;
    }

    // Replaces the content by the file's bytes; false (content unchanged) when it cannot be read.
    bool LoadFromFile(const QString& path);

private:
    QByteArray FData;
};

} // namespace Vcl
