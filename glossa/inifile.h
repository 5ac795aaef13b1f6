#pragma once
// The in-memory model of an INI-like text: keys (sections) with named values and comments.
// glossa's build keeps values in UTF-16 and only reads; feecalc's build keeps 8-bit values
// and also writes its parameter file back.
#include <QByteArray>
#include <QList>
#include <QString>

namespace Vcl {
class TMemoryStream;
}

namespace Guiglossa {

template <class Value>
class BasicIniFile {
public:
    // The contents of one key.
    struct key {
        QList<QByteArray> valueNames;
        QList<Value> values; // parallel to valueNames
        QList<QByteArray> comments;
    };

    explicit BasicIniFile(const QByteArray& fileName = QByteArray());
    virtual ~BasicIniFile();

    void SetFileName(const QByteArray& fileName) { this->fileName = fileName; }

    // Reads a text into the model (added after what it holds). glossa's build reads the
    // stream from position 0, or the file when there is no stream; feecalc's build reads
    // only its file. False when the text cannot be read, a line breaks the first-character
    // rule (the lines before it stay), or the model holds no key afterwards.
    bool LoadText(Vcl::TMemoryStream* stream = nullptr);

    QByteArray FoldCase(const QByteArray& text) const;
    int IndexOfKey(const QByteArray& name) const;
    int IndexOfValue(unsigned keyPos, const QByteArray& name) const;
    int AppendKey(const QByteArray& name);
    unsigned KeyCount() const { return unsigned(keyNames.size()); }
    QByteArray KeyNameAt(unsigned keyPos) const;
    unsigned ValueCount(unsigned keyPos) const;
    QByteArray ValueNameAt(unsigned keyPos, unsigned valuePos) const;
    bool WriteValue(const QByteArray& keyName, const QByteArray& valueName, const Value& value, bool create);
    Value ValueAt(unsigned keyPos, unsigned valuePos, const Value& fallback) const;
    Value ReadValue(const QByteArray& keyName, const QByteArray& valueName, const Value& fallback) const;
    void AddHeaderComment(const QByteArray& comment) { headerComments.append(comment); }
    bool AddKeyComment(unsigned keyPos, const QByteArray& comment);
    bool AddKeyComment(const QByteArray& keyName, const QByteArray& comment);
    static void TrimBlanks(QByteArray& text);

    // feecalc's build only.
    int ReadIntValue(const QByteArray& keyName, const QByteArray& valueName, int fallback) const;
    double ReadFloatValue(const QByteArray& keyName, const QByteArray& valueName, double fallback) const;
    bool WriteIntValue(const QByteArray& keyName, const QByteArray& valueName, int value);
    bool WriteFloatValue(const QByteArray& keyName, const QByteArray& valueName, double value);
    // Writes the whole model to fileName with CR LF lines, atomically: false when the file
    // cannot be written, flushed or put in place (the old file then stays as it was).
    bool WriteToFile() const;

    bool ignoreCase = true;
    QByteArray fileName;
    QList<key> keys;
    QList<QByteArray> keyNames; // parallel to keys
    QList<QByteArray> headerComments;

private:
    bool LoadUnicodeText(Vcl::TMemoryStream* stream);
    bool LoadAnsiText();
    void Store(QByteArray& currentKey, char what, const QByteArray& name, const QByteArray& comment,
               const Value& value);
};

// glossa's build.
using CIniFile = BasicIniFile<QString>;
// feecalc's build: 8-bit values, its own reader and the writer.
using CIniFileAnsi = BasicIniFile<QByteArray>;

extern template class BasicIniFile<QString>;
extern template class BasicIniFile<QByteArray>;

} // namespace Guiglossa
