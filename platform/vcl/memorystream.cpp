#include "platform/vcl/memorystream.h"

#include <QFile>

#include <cstring>

namespace Vcl {

TStream::~TStream() = default;

qint64 TMemoryStream::Read(void* buffer, qint64 count)
{
    if (count <= 0 || FPosition >= FData.size())
        return 0;
    const qint64 n = qMin(count, FData.size() - FPosition);
    std::memcpy(buffer, FData.constData() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

qint64 TMemoryStream::Write(const void* buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    if (FPosition + count > FData.size())
        FData.resize(FPosition + count, '\0');
    std::memcpy(FData.data() + FPosition, buffer, size_t(count));
    FPosition += count;
    return count;
}

bool TMemoryStream::SetSize(qint64 size)
{
    if (size < 0)
        return false;
    FData.resize(size, '\0');
    if (FPosition > size)
        FPosition = size;
    return true;
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

bool TMemoryStream::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    FData = bytes;
    FPosition = 0;
    return true;
}

} // namespace Vcl
