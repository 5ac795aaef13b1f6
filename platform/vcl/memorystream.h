#pragma once
#include "platform/vcl/stream.h"

#include <QByteArray>
#include <QString>

namespace Vcl {

// A stream held in memory, over a QByteArray.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(const QByteArray& bytes) : FData(bytes) {}

    qint64 Read(void* buffer, qint64 count) override;
    qint64 Write(const void* buffer, qint64 count) override;
    qint64 Size() const override { return FData.size(); }
    bool SetSize(qint64 size) override;

    // The whole content, from the first byte whatever the position.
    const QByteArray& Bytes() const { return FData; }
    QByteArray& Bytes() { return FData; }
    const char* Memory() const { return FData.constData(); }
    void Clear();

    // Replaces the content by the file's bytes; false (content unchanged) when it cannot be read.
    bool LoadFromFile(const QString& path);

private:
    QByteArray FData;
};

} // namespace Vcl
