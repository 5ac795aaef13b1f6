#include "xml/xsdlines.h"

#include "platform/os/largepages.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

qsizetype TXsdLines::End(qsizetype index) const
{
    const qsizetype high =
        FWraps.isEmpty() ? 0 : std::upper_bound(FWraps.cbegin(), FWraps.cend(), index) - FWraps.cbegin();
    return (high << 32) | qsizetype(FEnds[index]);
}

QByteArrayView TXsdLines::operator[](qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < Count());
    const qsizetype start = index > 0 ? End(index - 1) : 0;
    return QByteArrayView(FText.constData() + start, End(index) - 2 - start);
}

QList<QByteArray> TXsdLines::ToList() const
{
    QList<QByteArray> lines;
    lines.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        lines.append((*this)[i].toByteArray());
    return lines;
}

namespace {

// From this size on the text is a file of many megabytes in the making.
constexpr qsizetype LargeText = qsizetype(8) << 20;

} // namespace

char* TXsdLines::Grow(qsizetype count)
{
    Settle();
    // Grown by half again at least, so that a file of millions of lines grows a few dozen times.
    const qsizetype wanted = std::max(FSize + count, FText.capacity() + FText.capacity() / 2 + 256);
    if (wanted >= LargeText) {
        // A large file takes its room at once, sixteen times the text so far, in large pages:
        // its bytes otherwise cost a fault for each 4 KiB, more than writing its lines, and a
        // block grown again is moved to where its large pages break up. Room not written takes
        // no memory; a system that will not give the address room grows the text as before.
        try {
            FText.reserve(std::max(wanted, FSize * 16));
            Platform::PreferLargePages(FText.data() + FSize, std::size_t(FText.capacity() - FSize));
            return FText.data() + FSize;
        } catch (const std::bad_alloc&) {
        }
    }
    FText.reserve(wanted);
    return FText.data() + FSize;
}

void TXsdLines::Settle() const
{
    if (FText.size() != FSize)
        FText.resize(FSize);
}

void TXsdLines::AddEndGrowing()
{
    if (FCount == FCapacity) {
        const qsizetype capacity = std::max<qsizetype>(FCapacity * 2, 256);
        void* grown = std::realloc(FEnds.get(), std::size_t(capacity) * sizeof(quint32));
        if (!grown)
            throw std::bad_alloc();
        (void)FEnds.release();
        FEnds.reset(static_cast<quint32*>(grown));
        FCapacity = capacity;
    }
    for (; FWraps.size() < FSize >> 32;)
        FWraps.append(FCount);
    FEnds[FCount++] = quint32(FSize);
}

QByteArray& TXsdLines::OpenLine()
{
    Settle();
    return FText;
}

void TXsdLines::CloseLine()
{
    FSize = FText.size();
    char* out = Room(2);
    out[0] = '\r';
    out[1] = '\n';
    FSize += 2;
    AddEnd();
}

const QByteArray& TXsdLines::Text() const
{
    Settle();
    return FText;
}

QByteArray TXsdLines::TakeText()
{
    Settle();
    FSize = 0;
    FCount = 0;
    FWraps.clear();
    return std::exchange(FText, QByteArray());
}
