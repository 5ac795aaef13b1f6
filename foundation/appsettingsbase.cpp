#include "foundation/appsettingsbase.h"

#include "foundation/datetime.h"
#include "foundation/dbsafememinifile.h"
#include "foundation/folioviewscrambler.h"
#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/filestream.h"
#include "platform/os/files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

namespace {

constexpr char16_t kPlain[] = {u'\n', u'\r', u' ', u'"'};
constexpr char16_t kStored[] = {0x00FA, 0x0171, 0x00F7, 0x016F};

QString Replace(const QString& text, const char16_t* from, const char16_t* to)
{
    QString result = text;
    for (QChar& c : result) {
        for (int i = 0; i < 4; ++i) {
            if (c.unicode() == from[i]) {
                c = QChar(to[i]);
                break;
            }
        }
    }
    return result;
}

// The key the scrambled values of earlier installations were written with; the setting
// starts from it so that they stay readable.
QByteArray& KeySetting()
{
    static QByteArray key("Qm&Bv#51");
    return key;
}

bool IsValidKey(const QByteArray& key)
{
    if (key.size() != 8)
        return false;
    for (char c : key) {
        if (c < 0x21 || c > 0x7E)
            return false;
    }
    return true;
}

QByteArray TrimBlanksAndControls(const QByteArray& bytes)
{
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= ' ')
        --end;
    return bytes.mid(begin, end - begin);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

TAppSettingsBase::TAppSettingsBase() = default;
TAppSettingsBase::~TAppSettingsBase() = default;

void TAppSettingsBase::LoadFromFile(const QString& path)
{
    if (!Platform::FileExists(path))
        return;
    TDBSafeMemIniFile ini(path);
    DoLoad(ini);
}

void TAppSettingsBase::SaveToFile(const QString& path)
{
    TDBSafeMemIniFile ini(path);
    if (FIncludeHeader)
        DoWriteHeader(ini);
    DoSave(ini);
    ini.UpdateFile();
}

namespace {

// Runs one attempt of a stream transfer up to three times: an error of the platform's
// exception class in the first or second attempt is followed by a pause of one to two
// seconds and a new attempt; the third attempt's error, and any other kind of failure, go to
// the caller.
template <typename Attempt>
void WithRetries(Attempt attempt)
{
    constexpr int kAttempts = 3;
    for (int i = 1;; ++i) {
        try {
            attempt();
            return;
        } catch (const Exception&) {
            if (i >= kAttempts)
                throw;
        }
        QThread::msleep(1000 + QRandomGenerator::global()->bounded(1000));
    }
}

QString NewTempFile(const QString& path)
{
    if (path.isEmpty())
        throw Exception(QStringLiteral("Cannot create a temporary file in %1").arg(Platform::TempFolder()));
    return path;
}

} // namespace

// The stream forms go through a private temporary file, so that they hold exactly what
// SaveToFile writes and LoadFromFile reads.
void TAppSettingsBase::SaveToStream(QByteArray& stream)
{
    WithRetries([&] {
        const QString path = NewTempFile(MakeTempFilePath());
        // The temporary file goes when the attempt ends, also when it failed.
        const auto removed = qScopeGuard([&path] { QFile::remove(path); });
        // The base's own save: a derived class whose SaveToFile first records what to write
        // (a set of sub-groups) has recorded it already in its own stream form.
        TAppSettingsBase::SaveToFile(path);
        stream = ReadStreamFile(path);
    });
}

QByteArray TAppSettingsBase::ReadStreamFile(const QString& path)
{
    return Platform::ReadFileStream(path);
}

void TAppSettingsBase::LoadFromStream(const QByteArray& stream)
{
    WithRetries([&] { LoadStreamThrough(NewTempFile(MakeTempFilePath()), stream); });
}

void TAppSettingsBase::LoadStreamThrough(const QString& path, const QByteArray& stream)
{
    // The temporary file goes when the load ends, also when it failed.
    const auto removed = qScopeGuard([&path] { QFile::remove(path); });
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stream) != stream.size() ||
        !file.flush())
        Platform::RaiseFileCreateError(path, file.errorString());
    file.close();
    LoadFromFile(path);
}

QStringList TAppSettingsBase::AsStrings()
{
    QByteArray stream;
    SaveToStream(stream);
    return StreamLines(stream);
}

// The list reads the stream as a string list reads text: by its byte-order mark, else in the
// ANSI code page; it writes the ANSI code page unless a line holds a character the code page
// lacks, which would turn into "?": then UTF-8 with its mark, as the settings file itself.
QStringList TAppSettingsBase::StreamLines(const QByteArray& stream)
{
    QString text = stream.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(stream.mid(3)) : Platform::AnsiToString(stream);
    // As a string list loads text: nothing gives no line, and the break that ends the last
    // line starts no empty one.
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

void TAppSettingsBase::FromStrings(const QStringList& lines)
{
    const QString text = LinesText(lines);
    QByteArray bytes = Platform::StringToAnsi(text);
    if (Platform::AnsiToString(bytes) != text)
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    LoadFromStream(bytes);
}

QString TAppSettingsBase::AsString()
{
    return LinesText(AsStrings());
}

QString TAppSettingsBase::LinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TAppSettingsBase::FromString(const QString& text)
{
    FromStrings(QStringList{text});
}

QString TAppSettingsBase::EncodeSpecialChars(const QString& text)
{
    return Replace(text, kPlain, kStored);
}

QString TAppSettingsBase::DecodeSpecialChars(const QString& text)
{
    return Replace(text, kStored, kPlain);
}

void TAppSettingsBase::EnsureIntegralRange(qint32& value, qint32 minimum, qint32 maximum)
{
    if (value < minimum || value > maximum)
        value = minimum;
}

void TAppSettingsBase::EnsureIntegralRange(quint32& value, quint32 minimum, quint32 maximum)
{
    if (value < minimum || value > maximum)
        value = minimum;
}

void TAppSettingsBase::EnsureIntegralExponentialRange(qint32& value, qint32 minimum, qint32 maximum)
{
    if (value < minimum || value > maximum || value % 2 != 0)
        value = minimum;
}

void TAppSettingsBase::EnsureIntegralExponentialRange(quint32& value, quint32 minimum, quint32 maximum)
{
    if (value < minimum || value > maximum || value % 2 != 0)
        value = minimum;
}

QByteArray TAppSettingsBase::ScramblerKey()
{
    return KeySetting();
}

bool TAppSettingsBase::SetScramblerKey(const QByteArray& key)
{
    if (!IsValidKey(key))
        return false;
    KeySetting() = key;
    return true;
}

QByteArray TAppSettingsBase::EncodeString(const QByteArray& text)
{
    if (text.isEmpty())
        return QByteArray();
    // Always at least one zero byte of padding: the decoder ends the text at the first zero.
    const qsizetype length = (text.size() / 8 + 1) * 8;
    QByteArray plain = text;
    plain.append(length - text.size(), '\0');
    QByteArray scrambled(length, '\0');
    const Folioviewscrambler::Entries& lib = Folioviewscrambler::ScramblerEntries();
    const QByteArray key = ScramblerKey();
    lib.Folioview_SetKey(key.constData(), int(key.size()));
    lib.Folioview_Encode(plain.constData(), scrambled.data(), int(length));
    return scrambled.toHex().toUpper();
}

QByteArray TAppSettingsBase::DecodeString(const QByteArray& text)
{
    const QByteArray digits = text.toLower();
    if (digits.isEmpty() || digits.size() % 16 != 0)
        return QByteArray();
    QByteArray scrambled(digits.size() / 2, '\0');
    for (qsizetype i = 0; i < scrambled.size(); ++i)
        scrambled[i] = char(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    QByteArray plain(scrambled.size(), '\0');
    const Folioviewscrambler::Entries& lib = Folioviewscrambler::ScramblerEntries();
    const QByteArray key = ScramblerKey();
    lib.Folioview_SetKey(key.constData(), int(key.size()));
    lib.Folioview_Decode(scrambled.constData(), plain.data(), int(plain.size()));
    const qsizetype zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return TrimBlanksAndControls(plain);
}

QString TAppSettingsBase::MakeTempFilePath()
{
    return Platform::CreatePrivateTempFile(QString(), QString());
}

void TAppSettingsBase::DoWriteHeader(TCustomIniFile& ini)
{
    ini.WriteString(QStringLiteral("HEAD"), QStringLiteral("CreationDateTime"),
                    DateTimeToDBStr(QDateTimeToDateTime(Platform::CurrentDateTime())));
}
