/*
 * Turns request lines into two parallel lists, names and values, and answers typed look-ups from
 * them. Each load ends in LoadFromStrings, which decodes a line and splits it; each look-up goes
 * through IndexOf, a linear search for the first match. The typed getters convert the raw bytes at
 * every call, so nothing is checked while loading.
 */
#include "storage/postarray.h"

#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <QIODevice>

namespace Network {

TPostArray::~TPostArray() = default;

void TPostArray::LoadFromStream(QIODevice& stream)
{
    stream.seek(0);
    // Lines are split before they are decoded, so a "%0D%0A" inside a value becomes a line break
    // in that value and does not start a new field.
    LoadFromStrings(TextToLines(stream.readAll()));
}

void TPostArray::LoadFromStrings(const QList<QByteArray>& lines)
{
    FNames.clear();
    FValues.clear();
    FNames.reserve(lines.size());
    FValues.reserve(lines.size());
    for (const QByteArray& raw : lines) {
        // The whole line is decoded first; decoding never makes an "=", so the first "=" of
        // the decoded line still parts the name from the value.
        const QByteArray line = DecodeRequestLine(raw);
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) {
            // A line without "=" still takes a place in both lists, which keeps their indexes in
            // step and Count equal to the number of lines.
            FNames.append(QByteArray());
            FValues.append(QByteArray());
            continue;
        }
        // "Note=a=b" gives the name "note" and the value "a=b": later "=" signs belong to the
        // value. IndexOf lower-cases its key the same way, so the two must change together.
        FNames.append(Platform::AnsiLower(line.left(eq)));
        FValues.append(line.mid(eq + 1));
    }
}

void TPostArray::LoadFromText(const QByteArray& text) { LoadFromStrings(TextToLines(text)); }

qsizetype TPostArray::IndexOf(const QByteArray& name) const
{
    const QByteArray key = Platform::AnsiLower(name);
    for (qsizetype i = 0; i < FNames.size(); ++i)
        if (FNames[i] == key)
            return i;
    return -1;
}

bool TPostArray::HasField(const QByteArray& name) const { return IndexOf(name) >= 0; }

QByteArray TPostArray::GetRawText(const QByteArray& name) const
{
    const qsizetype i = IndexOf(name);
    // A missing field and one with an empty value look the same here; HasField tells them apart.
    return i < 0 ? QByteArray() : FValues[i];
}

QString TPostArray::GetText(const QByteArray& name) const { return QString::fromUtf8(GetRawText(name)); }

namespace {

// Numbers and dates are ASCII; reading the bytes through the code page keeps every byte one
// character, as the conversion routines expect.
QString AsText(const QByteArray& raw) { return Platform::AnsiToString(raw); }

} // namespace

int32_t TPostArray::GetInt(const QByteArray& name) const
{
    return static_cast<int32_t>(GetUInt(name));
}

uint32_t TPostArray::GetUInt(const QByteArray& name) const
{
    return static_cast<uint32_t>(TextToInt(AsText(GetRawText(name))));
}

double TPostArray::GetDouble(const QByteArray& name) const { return DBStrToFloat(AsText(GetRawText(name))); }

// Tested after the cut to 32 bits: "-1" is true, while "4294967296" becomes 0 and is false.
bool TPostArray::GetBool(const QByteArray& name) const { return GetUInt(name) != 0; }

TDateTime TPostArray::GetDate(const QByteArray& name) const { return DBStrToDate(AsText(GetRawText(name))); }

TDateTime TPostArray::GetTime(const QByteArray& name) const { return DBStrToTime(AsText(GetRawText(name))); }

TDateTime TPostArray::GetDateTime(const QByteArray& name) const
{
    return DBStrToDateTime(AsText(GetRawText(name)));
}

} // namespace Network
