// Settings files on arbitrary bytes: the in-memory INI file every settings file goes through
// (encodings, sections, keys, integer, boolean and number readers), and the settings stream a
// settings object loads from. The first byte chooses: even the INI file, odd the stream.
// Reading never fails; a file read, written and read again writes the same bytes (see below
// for the two exceptions); a settings
// object saved and loaded again saves the same.
#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"
#include "foundation/dbsafememinifile.h"
#include "fuzz/settingsroundtrip.h"
#include "platform/os/exception.h"
#include "platform/os/programfolder.h"

#include <cstdlib>

namespace {

void SettingsFuzzReadAll(const TMemIniFile& ini)
{
    for (const QString& section : ini.ReadSections()) {
        for (const QString& key : ini.ReadSection(section)) {
            (void)ini.ReadString(section, key, QString());
            (void)ini.ReadInteger(section, key, -1);
            (void)ini.ReadBool(section, key, false);
            (void)ini.ReadFloat(section, key, 0.5);
        }
    }
}

void SettingsFuzzIni(const QByteArray& bytes)
{
    TDBSafeMemIniFile ini{QString()};
    ini.SetBytes(bytes);
    SettingsFuzzReadAll(ini);
    const QByteArray first = ini.ToBytes();
    // What has no file form is not compared: a zero character, a byte-order mark inside the
    // text, and 8-bit text whose first characters are the bytes of a byte-order mark (it reads
    // back as that mark).
    if (bytes.contains('\0') || ini.ToText().contains(QChar(0xFEFF)))
        return;
    if (ini.Encoding() == TMemIniFile::TEncoding::Ansi
        && (first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF") || first.startsWith("\xEF\xBB\xBF")))
        return;
    TDBSafeMemIniFile again{QString()};
    again.SetBytes(first);
    if (again.ToBytes() != first)
        std::abort();
}

// A settings object with a value of every kind the suite's settings use.
class TSettingsFuzzObject : public TAppSettingsBase {
public:
    QString Text;
    QString Special;
    QByteArray Scrambled;
    qint32 Number = 0;
    quint32 Range = 0;
    bool Flag = false;
    double Amount = 0;

protected:
    void DoLoad(TCustomIniFile& ini) override
    {
        Text = ini.ReadString(QStringLiteral("Main"), QStringLiteral("Text"), QString());
        Special = DecodeSpecialChars(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Special"), QString()));
        try {
            Scrambled = DecodeString(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Secret"), QString()).toLatin1());
        } catch (const Exception&) {
            Scrambled.clear();
        }
        Number = ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Number"), 7);
        Range = quint32(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Range"), 3));
        EnsureIntegralExponentialRange(Range, 1u, 1024u);
        Flag = ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Flag"), true);
        Amount = ini.ReadFloat(QStringLiteral("Options"), QStringLiteral("Amount"), 1.5);
    }
    void DoSave(TCustomIniFile& ini) override
    {
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("Text"), Text);
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("Special"), EncodeSpecialChars(Special));
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("Secret"), QString::fromLatin1(EncodeString(Scrambled)));
        ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("Number"), Number);
        ini.WriteInteger(QStringLiteral("Main"), QStringLiteral("Range"), qint32(Range));
        ini.WriteBool(QStringLiteral("Options"), QStringLiteral("Flag"), Flag);
        ini.WriteFloat(QStringLiteral("Options"), QStringLiteral("Amount"), Amount);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        // The scrambler's library is loaded from the program folder.
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        FuzzSettingsRoundTrip<TSettingsFuzzObject>(bytes, false);
    else
        SettingsFuzzIni(bytes);
    return 0;
}
