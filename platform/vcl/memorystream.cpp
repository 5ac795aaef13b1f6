/*
 * Fills a memory stream from a file, reading it whole before the stream's own bytes and position
 * are touched.
 */
#include "platform/vcl/memorystream.h"

#include <QFile>

namespace Vcl {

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
