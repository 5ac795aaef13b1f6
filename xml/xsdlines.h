#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <memory>

// The ordered list of text lines that a typed document writes itself into, and the file they
// make. A file of a hundred thousand rows is millions of short lines: each kept as a byte array
// of its own would cost an allocation and a list entry of more bytes than the line holds, and
// the file would then copy them all once more. So the lines are kept as the file itself, one
// buffer in which every line is followed by CR LF, with where each line ends: the file is
// there as soon as the last line is, and a line is still reached by its index.
class TXsdLines {
public:
    TXsdLines() = default;
    TXsdLines(const TXsdLines&) = delete;
    TXsdLines& operator=(const TXsdLines&) = delete;

    qsizetype Count() const { return FCount; }
    bool IsEmpty() const { return FCount == 0; }
    // The line's bytes without its CR LF; valid until the list next changes.
    QByteArrayView operator[](qsizetype index) const;
    // The lines as byte arrays of their own, for a caller that keeps or compares them one by one.
    QList<QByteArray> ToList() const;

    void Append(QByteArrayView line)
    {
        char* out = Room(line.size() + 2);
        if (!line.isEmpty())
            std::memcpy(out, line.data(), std::size_t(line.size()));
        out[line.size()] = '\r';
        out[line.size() + 1] = '\n';
        FSize += line.size() + 2;
        AddEnd();
    }
    // A line put together in place: the bytes appended to what OpenLine returns make the new
    // line, which CloseLine ends. Nothing else is appended or read between the two, and the bytes
    // already there are left as they are.
    QByteArray& OpenLine();
    void CloseLine();

    // Every line followed by CR LF, the last one too: the XML file.
    const QByteArray& Text() const;
    // The same bytes taken out of the list, which is then empty.
    QByteArray TakeText();

private:
    // Where `count` more bytes go at the end of the text, in room the text already has. Written
    // into only while the array is its own: a copy of the text that someone keeps shares it
    // until then.
    char* Room(qsizetype count)
    {
        if (FText.capacity() - FSize >= count && FText.isDetached())
            return FText.data() + FSize;
        return Grow(count);
    }
    char* Grow(qsizetype count);
    // The array's size made the text's.
    void Settle() const;
    // The end of the text recorded as the end of a new line.
    void AddEnd()
    {
        if (FCount < FCapacity && FSize >> 32 == FWraps.size())
            FEnds[FCount++] = quint32(FSize);
        else
            AddEndGrowing();
    }
    void AddEndGrowing();
    // Where the line ends in the text, after its CR LF; the next line starts there.
    qsizetype End(qsizetype index) const;

    // The text is FSize bytes long. A whole line goes into the array's room past its size
    // without the array being resized for each: the size follows when the array itself is
    // used (a line put together in place, the text asked for).
    mutable QByteArray FText;
    qsizetype FSize = 0;
    // The low 32 bits of each line's end, grown in place (a block this large is remapped, not
    // copied): half the room of whole offsets, for a list of millions of lines.
    struct TFree {
        void operator()(quint32* ends) const { std::free(ends); }
    };
    std::unique_ptr<quint32[], TFree> FEnds;
    qsizetype FCount = 0;
    qsizetype FCapacity = 0;
    // The lines whose end passed into a further 4 GiB of text, once for each it passed: the
    // high bits of a line's end are the number of these up to that line. Empty for any file of
    // less.
    QList<qsizetype> FWraps;
};
