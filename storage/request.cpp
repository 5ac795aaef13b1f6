/*
 * Builds the request's field list and writes it as "name=value" lines. WriteToStrings picks one of
 * two encodings for the values by the request's mode. EncodeRequestValue is undone by
 * DecodeRequestLine, so a change to one needs the same change in the other.
 */
#include "storage/request.h"

namespace Network {

TRequest::TRequest(const TRequest& other) : CommonContainer<TRequestItem>(), FEncodeLineBreaks(other.FEncodeLineBreaks)
{
    const unsigned count = other.GetCount();
    // Each field is cloned, since both requests delete their own.
    for (unsigned i = 0; i < count; ++i)
        CommonContainer::Add(new TRequestItem(*other.GetItem(i)));
}

TRequest::~TRequest() = default;

void TRequest::Clear() { CommonContainer<TRequestItem>::Clear(); }

unsigned TRequest::GetCount() const { return Count(); }

TRequestItem* TRequest::GetItem(unsigned index) const
{
    return index < GetCount() ? (*this)[index] : nullptr;
}

void TRequest::Add(const QByteArray& name, const QString& value)
{
    // The names are the protocol's own words and column numbers, never the user's: they are
    // taken as they come.
    CommonContainer::Add(new TRequestItem(name, value));
}

void TRequest::WriteToStrings(QList<QByteArray>& lines, int index) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRequestItem* item = GetItem(i);
        const QByteArray utf8 = item->GetValueUtf8();
        const QByteArray value = FEncodeLineBreaks ? EncodeRequestValue(utf8) : EncodeHttpPost(utf8);
        QByteArray line;
        // With index 2, a field "Id" holding 7 is written "2_Id=7".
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
            // Both bytes are consumed, so a pair gives one escape: "50%\r\n" becomes
            // "50%25%0D%0A".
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
    // One pass, and output is not scanned again: "%250D%250A" gives the text "%0D%0A", not a line
    // break. Replacing "%25" first and line breaks afterwards would lose that difference.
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
    // Spaces are left raw here so that the next line can turn them into "+". A real "+" is already
    // "%2B" by then: "a b+c" becomes "a+b%2Bc".
    QByteArray out = bytes.toPercentEncoding(QByteArrayLiteral(" *"), QByteArrayLiteral("~"));
    out.replace(' ', '+');
    return out;
}

} // namespace Network
