#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>
#include <functional>
#include <memory>

// The bytes of a typed document as the file holds them, written in one buffer: UTF-8 without a
// byte-order mark, one construct a line, every line ended by CR LF. A file of a hundred
// thousand rows is millions of lines; one buffer instead of a byte array each keeps writing it
// to a copy of the text.
class TXsdXmlWriter {
public:
    TXsdXmlWriter() = default;
    TXsdXmlWriter(const TXsdXmlWriter&) = delete;
    TXsdXmlWriter& operator=(const TXsdXmlWriter&) = delete;

    void Put(char c)
    {
        Reserve(1);
        FData[FSize++] = c;
    }
    void Put(const char* bytes, qsizetype count)
    {
        Reserve(count);
        std::memcpy(FData + FSize, bytes, size_t(count));
        FSize += count;
    }
    template <qsizetype N>
    void PutLiteral(const char (&text)[N])
    {
        Put(text, N - 1);
    }
    void Put(const QByteArray& bytes) { Put(bytes.constData(), bytes.size()); }
    // The text in UTF-8, as QString::toUtf8 gives it (names, fixed declarations).
    void PutUtf8(QStringView text);
    // The name of a node being written, in UTF-8 as PutUtf8 writes it. A file writes the same
    // few names millions of times, and the nodes share each name's characters: the bytes of a
    // name are made once and copied after. Only for names that stay alive and unchanged while
    // this writer is in use (the nodes of the tree being written).
    void PutName(const QString& name);
    // A date or moment in the format, as Xsd::WriteDateTime writes it; false, with nothing
    // written, for a text that needs the general way. The dates of a file are few and written
    // again and again: each is made once and copied after.
    bool PutDateTime(const QString& format, double value);
    // A value's text: markup characters as entity references, line breaks and tabs as
    // character references, characters XML cannot carry dropped (see Xsd::XmlValueUtf8).
    void PutXmlValue(QStringView text);
    // The same for the text a node's value holds. The texts of a file's rows are mostly shared
    // by many rows (a contractor's name, an address), and the values share their characters:
    // the bytes of a shared text are made once and copied after. Only for texts that stay alive
    // and unchanged while this writer is in use (those of the tree being written).
    void PutHeldXmlValue(const QString& text);
    // CR LF: the end of the line being written.
    void EndLine() { PutLiteral("\r\n"); }

    // Room for `count` more bytes at Tail(); Advance says how many were written there.
    void Reserve(qsizetype count)
    {
        if (FSize + count > FMapped)
            Grow(count);
    }
    char* Tail() { return FData + FSize; }
    void Advance(qsizetype count) { FSize += count; }

    qsizetype Size() const { return FSize; }

    // Writes `count` parts in order after what the writer holds, part i by `write` with i. A
    // file's rows are independent of each other: on a machine of several cores the parts are
    // written by several threads at once, each into a small buffer of its own that is joined
    // to this one in turn, so that the bytes are those of writing one part after the other.
    // `write` must then only read what it writes, and write into the writer it is given. An
    // exception thrown by `write` comes out of here once every thread has stopped.
    void WriteParts(qsizetype count, const std::function<void(TXsdXmlWriter& out, qsizetype part)>& write);
    // The file bytes written so far; the writer is left empty.
    QByteArray TakeBytes();
    // The lines written so far, without their line ends (for a look at single lines).
    QList<QByteArray> Lines() const;

private:
    // Room for `count` more bytes: a larger buffer when it is full, and the next stretch of it
    // mapped ahead of the writing.
    void Grow(qsizetype count);

    // The bytes once written for the characters at one place, found again by that place.
    template <int Capacity>
    struct TBytesEntry {
        const QChar* Characters = nullptr;
        qsizetype Size = -1;
        quint8 Length = 0;
        char Bytes[Capacity];
    };

    // The names already written, found by where their characters are: a name's characters
    // are at one place for as long as its nodes live.
    // Longer names are written as they come (the statutory files' longest is 22 characters).
    static constexpr int KNameBytes = 94;
    using TNameEntry = TBytesEntry<KNameBytes>;
    static constexpr int KNameEntries = 128;
    TNameEntry FNames[KNameEntries];

    // The shared texts already written, found by where their characters are, as the names are.
    // A text whose bytes do not fit is written as it comes.
    static constexpr int KHeldTextBytes = 110;
    using THeldTextEntry = TBytesEntry<KHeldTextBytes>;
    static constexpr int KHeldTextEntries = 4096;
    // Made with the first shared text: a small file does without it.
    std::unique_ptr<THeldTextEntry[]> FHeldTexts;

    // The dates already written, by their value and format (each value holds its own copy of
    // the format's characters).
    struct TDateEntry {
        QString Format;
        bool Used = false;
        double Value = 0;
        quint8 Length = 0;
        char Bytes[32];
    };
    static constexpr int KDateEntries = 64;
    TDateEntry FDates[KDateEntries];

    QByteArray FBytes; // its size is the capacity; FSize bytes of it are written
    char* FData = nullptr;
    qsizetype FSize = 0;
    qsizetype FCapacity = 0;
    // The bytes from the start that are known to be mapped: at most the capacity.
    qsizetype FMapped = 0;
};
