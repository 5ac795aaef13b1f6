#pragma once
// The base of every settings object of the suite. A derived class maps its values to INI
// keys in DoLoad and DoSave; the base persists them to a file, a memory stream, a list of
// lines or one text, always through a TDBSafeMemIniFile held in memory.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TCustomIniFile;

class TAppSettingsBase {
public:
    TAppSettingsBase();
    virtual ~TAppSettingsBase();
    TAppSettingsBase(const TAppSettingsBase&) = delete;
    TAppSettingsBase& operator=(const TAppSettingsBase&) = delete;

    // Kept for a registry persistence. This platform's registry stand-in is read-only and no
    // settings class of the suite maps itself to registry values (every such call ended in
    // the abstract-method error), so the registry load and save are not offered here.
    bool LazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool value) { FLazyWrite = value; }
    // Whether SaveToFile and SaveToStream write the [HEAD] section first.
    bool IncludeHeader() const { return FIncludeHeader; }
    void SetIncludeHeader(bool value) { FIncludeHeader = value; }

    // A file that does not exist leaves every value as it is; one that cannot be read raises
    // Exception.
    virtual void LoadFromFile(const QString& path);
    // Merges into the file: keys that DoSave does not write stay as they were. The file is
    // replaced in one atomic step; a failure raises Exception and leaves the old file.
    virtual void SaveToFile(const QString& path);
    // The settings as INI text (Windows-1250 bytes): what SaveToFile writes into a new empty
    // temporary file, and what LoadFromFile reads from one holding the stream. The file is
    // private and deleted afterwards; a failure is tried again twice, after a pause of one to
    // two seconds, before it reaches the caller.
    virtual void LoadFromStream(const QByteArray& stream);
    virtual void SaveToStream(QByteArray& stream);
    virtual QStringList AsStrings();
    virtual void FromStrings(const QStringList& lines);
    virtual QString AsString();
    virtual void FromString(const QString& text);

    // A text with line breaks, spaces or double quotes stored on one INI line: LF, CR, space
    // and '"' become U+00FA, U+0171, U+00F7 and U+016F (bytes 0xFA, 0xFB, 0xF7 and 0xF9 in
    // Windows-1250), one character for one. A text that already holds one of the four
    // replacements comes back changed.
    static QString EncodeSpecialChars(const QString& text);
    static QString DecodeSpecialChars(const QString& text);

    // A value below the minimum or above the maximum becomes the minimum, not the nearest
    // bound. The unsigned form compares as unsigned, so a stored -1 is out of any range.
    static void EnsureIntegralRange(qint32& value, qint32 minimum, qint32 maximum);
    static void EnsureIntegralRange(quint32& value, quint32 minimum, quint32 maximum);
    // As EnsureIntegralRange, and an odd value becomes the minimum too.
    static void EnsureIntegralExponentialRange(qint32& value, qint32 minimum, qint32 maximum);
    static void EnsureIntegralExponentialRange(quint32& value, quint32 minimum, quint32 maximum);

    // Scrambles an 8-bit text into upper-case hexadecimal digits through folioview's block
    // transformation, and back. This keeps a value from standing readable in a file; it is no
    // protection for a secret, whose key would lie beside it. Raise Exception when folioview
    // cannot be loaded.
    static QByteArray EncodeString(const QByteArray& text);
    static QByteArray DecodeString(const QByteArray& text);
    // The scrambler's key: 8 printable ASCII characters, the same for every deliverable that
    // reads the scrambled values. SetScramblerKey refuses any other text and returns false.
    static QByteArray ScramblerKey();
    static bool SetScramblerKey(const QByteArray& key);

protected:
    virtual void DoLoad(TCustomIniFile& ini) = 0;
    virtual void DoSave(TCustomIniFile& ini) = 0;
    // A new, empty, private temporary file in the system's temporary folder.
    virtual QString MakeTempFilePath();
    // The whole of the file a stream form wrote; raises Exception naming the file when it
    // cannot be read.
    static QByteArray ReadStreamFile(const QString& path);
    // One load of the stream through the file at the path (written, loaded, then deleted also
    // when the load failed); a failure raises at once.
    void LoadStreamThrough(const QString& path, const QByteArray& stream);
    // The lines of a stream as AsStrings gives them, and lines joined as AsString joins them.
    static QStringList StreamLines(const QByteArray& stream);
    static QString LinesText(const QStringList& lines);
    // [HEAD] CreationDateTime, the local time of writing as "yyyy-mm-dd hh:nn:ss".
    virtual void DoWriteHeader(TCustomIniFile& ini);

private:
    bool FLazyWrite = true;
    bool FIncludeHeader = true;
};
