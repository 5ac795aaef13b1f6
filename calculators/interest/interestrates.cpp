#include "calculators/interest/interestrates.h"

#include "calculators/shell/rounddecimals.h"
#include "platform/os/files.h"

#include <QFile>

#include <cmath>
#include <memory>
#include <utility>

namespace Mortaxcalc {
namespace {

// Every line and the CR LF after it make one slot of the reader: W + 14 characters.
constexpr int kRateLineFixedChars = 12;

// The number of the leading digits of the text, as the file's fields are read; 0 without any.
qint64 RateFieldNumber(QStringView text)
{
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The rate in millionths as the file holds it: the whole millionths of the rate, cut down. A
// rate that is a whole number of millionths (read from a file, typed with four decimals of a
// percent) is held in binary only nearly, and its product with a million may fall just short
// of that number (0.000249 gives 248.99999999999997), so the product is taken as the whole
// number it lies within the binary error of. Every other product is cut down.
bool RateMillionths(double rate, int width, qint64& millionths)
{
    if (!std::isfinite(rate) || rate < 0)
        return false;
    const double product = rate * 1000000.0;
    double scaled = 0;
    if (!WholeWithinBinaryError(product, scaled))
        scaled = std::floor(product);
    qint64 limit = 1;
    for (int i = 0; i < width; ++i)
        limit *= 10;
    if (scaled >= double(limit))
        return false;
    millionths = static_cast<qint64>(scaled);
    return true;
}

void AppendRateFileUtf16(QByteArray& bytes, const QString& text)
{
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
}

} // namespace

CInterestRatesArray::CInterestRatesArray(int rateWidth)
    : FRateWidth(rateWidth)
{
    SetOwnsItems(true);
}

CInterestRate* CInterestRatesArray::At(int index) const
{
    return index >= 0 && unsigned(index) < Count() ? (*this)[unsigned(index)] : nullptr;
}

bool CInterestRatesArray::RateFits(double rate) const
{
    qint64 ignored;
    return RateMillionths(rate, FRateWidth, ignored);
}

int CInterestRatesArray::RateLimitPercent() const
{
    int limit = 1;
    for (int i = 4; i < FRateWidth; ++i)
        limit *= 10;
    return limit;
}

bool CInterestRatesArray::LoadFromFile(const QString& fileName)
{
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        return LoadFromStream(file);
    } catch (...) {
        return false;
    }
}

bool CInterestRatesArray::LoadFromStream(QIODevice& stream)
{
    char mark[2];
    if (stream.read(mark, 2) != 2 || uchar(mark[0]) != 0xFF || uchar(mark[1]) != 0xFE)
        return false;
    Clear();
    const int lineChars = kRateLineFixedChars + FRateWidth;
    const int slotBytes = 2 * (lineChars + 2);
    QByteArray slot;
    while (!stream.atEnd()) {
        // The reader cuts the stream into slots of one line and its CR LF; it does not look
        // for line breaks, so a line of another length misplaces every later slot.
        slot.fill('\0', slotBytes);
        const qint64 got = stream.read(slot.data(), slotBytes);
        if (got <= 0)
            return false;
        QString text;
        for (int i = 0; i + 1 < slotBytes; i += 2) {
            const char16_t c = char16_t(uchar(slot[i]) | (uchar(slot[i + 1]) << 8));
            if (c == 0)
                break;
            text.append(QChar(c));
        }
        // Blanks and control characters at both ends go, as the CR LF does.
        int from = 0;
        int to = text.size();
        while (from < to && text[from] <= u' ')
            ++from;
        while (to > from && text[to - 1] <= u' ')
            --to;
        const QStringView line = QStringView(text).mid(from, to - from);
        if (line.size() != lineChars)
            return false;

        auto row = std::make_unique<CInterestRate>();
        row->StartDate.Day = static_cast<uint16_t>(RateFieldNumber(line.mid(0, 2)));
        row->StartDate.Month = static_cast<uint16_t>(RateFieldNumber(line.mid(2, 2)));
        row->StartDate.Year = static_cast<uint16_t>(RateFieldNumber(line.mid(4, 4)));
        row->Rate = double(RateFieldNumber(line.mid(9, FRateWidth))) / 1000000.0;
        const QString period = line.mid(10 + FRateWidth, 2).toString().toLower();
        if (period == u"/d")
            row->BasePeriod = kRatePerDay;
        else if (period == u"/y")
            row->BasePeriod = kRatePerYear;
        else
            row->BasePeriod = kRateWithoutPeriod;
        // An impossible date (31 February, month 13) or a row without a period is taken as it
        // stands: the table keeps the user's rows, no computation charges the row without a
        // period, and saving fails, so the file is never replaced by a table the user did not
        // make.
        Add(row.release());
    }
    return true;
}

bool CInterestRatesArray::ToBytes(QByteArray& bytes) const
{
    bytes.clear();
    bytes.append("\xFF\xFE", 2);
    for (unsigned i = 0; i < Count(); ++i) {
        const CInterestRate* row = (*this)[i];
        qint64 millionths = 0;
        if (!row->StartDate.IsValid() || !RateMillionths(row->Rate, FRateWidth, millionths) ||
            (row->BasePeriod != kRatePerDay && row->BasePeriod != kRatePerYear))
            return false;
        if (i > 0)
            AppendRateFileUtf16(bytes, QStringLiteral("\r\n"));
        AppendRateFileUtf16(bytes, QStringLiteral("%1%2%3 %4 %5")
                                 .arg(row->StartDate.Day, 2, 10, QLatin1Char('0'))
                                 .arg(row->StartDate.Month, 2, 10, QLatin1Char('0'))
                                 .arg(row->StartDate.Year, 4, 10, QLatin1Char('0'))
                                 .arg(millionths, FRateWidth, 10, QLatin1Char('0'))
                                 .arg(row->BasePeriod == kRatePerDay ? QStringLiteral("/d") : QStringLiteral("/y")));
    }
    return true;
}

bool CInterestRatesArray::SaveToFile(const QString& fileName)
{
    try {
        QByteArray bytes;
        if (!ToBytes(bytes))
            return false;
        return Platform::WriteFileAtomic(fileName, bytes, Platform::FileKind::Private);
    } catch (...) {
        return false;
    }
}

void CInterestRatesArray::Sort(bool ascending)
{
    // An exchange sort: the rows trade their values and stay in their slots, so the editor's
    // list rows, which point at row objects, see the values that moved there.
    const unsigned n = Count();
    for (unsigned i = 0; i + 1 < n; ++i) {
        for (unsigned j = i + 1; j < n; ++j) {
            CInterestRate* a = (*this)[i];
            CInterestRate* b = (*this)[j];
            if (ascending ? a->StartDate > b->StartDate : a->StartDate < b->StartDate)
                std::swap(*a, *b);
        }
    }
}

void CInterestRatesArray::UpdateEndDates()
{
    Sort(true);
    const unsigned n = Count();
    for (unsigned i = 0; i + 1 < n; ++i)
        (*this)[i]->EndDate = (*this)[i + 1]->StartDate.PreviousDay();
    if (n > 0)
        (*this)[n - 1]->EndDate = CDate(9999, 12, 31);
}

CInterestRatesArray* GetInterestRates(uint8_t kind)
{
    // Created on first use and kept until the process ends.
    static CInterestRatesArray* tables[3] = {};
    if (kind > kDelayInterestTable)
        return nullptr;
    if (!tables[kind])
        tables[kind] = new CInterestRatesArray(kind == kTaxArrearsTable ? 6 : 7);
    return tables[kind];
}

} // namespace Mortaxcalc
