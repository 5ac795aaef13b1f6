#include "storage/request.h"

namespace Network {

TRequest::TRequest(const TRequest& other) : FEncodeLineBreaks(other.FEncodeLineBreaks)
{
    FItems.reserve(other.FItems.size());
    for (const auto& item : other.FItems)
        FItems.push_back(std::make_unique<TRequestItem>(*item));
}

TRequest::~TRequest() = default;

void TRequest::Clear() { FItems.clear(); }

unsigned TRequest::GetCount() const { return unsigned(FItems.size()); }

TRequestItem* TRequest::GetItem(unsigned index) const
{
    return index < FItems.size() ? FItems[index].get() : nullptr;
}

void TRequest::Add(const QByteArray& name, const QString& value)
{
    // The names are the protocol's own words and column numbers, never the user's: they are
    // taken as they come.
    FItems.push_back(std::make_unique<TRequestItem>(name, value));
}

void TRequest::WriteToStrings(QList<QByteArray>& lines, int index) const
{
    for (const auto& item : FItems) {
        const QByteArray utf8 = item->GetValueUtf8();
        const QByteArray value = FEncodeLineBreaks ? EncodeRequestValue(utf8) : EncodeHttpPost(utf8);
        QByteArray line;
        if (index > 0)
            line = QByteArray::number(index) + '_';
        line += item->Name();
        line += '=';
        line += value;
        lines.append(line);
    }
}

QByteArray EncodeRequestValue(const QByteArray& utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '%')
            out += "%25";
        else if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
            out += "%0D%0A";
            ++i;
        } else
            out += c;
    }
    return out;
}

QByteArray DecodeRequestLine(const QByteArray& line)
{
    if (!line.contains('%'))
        return line;
    QByteArray out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '%') {
            const QByteArrayView rest = QByteArrayView(line).sliced(i);
            if (rest.startsWith("%0D%0A")) {
                out += "\r\n";
                i += 5;
                continue;
            }
            if (rest.startsWith("%25")) {
                out += '%';
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QByteArray EncodeHttpPost(const QByteArray& bytes)
{
    QByteArray out = bytes.toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    out.replace(' ', '+');
    return out;
}

} // namespace Network
