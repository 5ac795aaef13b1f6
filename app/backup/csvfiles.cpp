#include "app/backup/csvfiles.h"

#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "storage/csvexchangeitem.h"

void WriteCsvExport(const Dataexchange::TCsvExchangeItem& item, const QString& fileName)
{
    QList<QByteArray> lines;
    item.ExportCsv(lines);
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray content;
    content.reserve(size);
    for (const QByteArray& line : lines) {
        content += line;
        content += "\r\n";
    }
    QString error;
    if (!Platform::WriteFileAtomic(fileName, content, Platform::FileKind::UserNamed, &error))
        throw Exception(error);
}

QList<QByteArray> SplitCsvImportLines(QByteArray bytes)
{
    if (bytes.size() > 3 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines << bytes.mid(start);
    return lines;
}
