#include "platform/quickpdf/qpstream.h"

#include "platform/os/clock.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <zlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Quickpdf {

namespace {

// Gathered bytes go to the file in writes of this size.
constexpr qint64 kQpWriteChunk = 1 << 20;

// A gray level (0 black .. 255 white) as one of the four shades, rounded to the nearest.
constexpr std::array<quint8, 256> QpShades()
{
    std::array<quint8, 256> shades{};
    for (int v = 0; v < 256; ++v)
        shades[std::size_t(v)] = quint8((v * 3 + 127) / 255);
    return shades;
}
constexpr std::array<quint8, 256> kQpShades = QpShades();

// Two neighbouring pixels (the first in the low byte) as their two shades, the first in the
// high bits: a page is packed two pixels a look-up.
const std::array<quint8, 65536>& QpPairShades()
{
    static const std::array<quint8, 65536> pairs = [] {
        std::array<quint8, 65536> table{};
        for (int pair = 0; pair < 65536; ++pair)
            table[std::size_t(pair)] = quint8(kQpShades[std::size_t(pair & 0xFF)] << 2 | kQpShades[std::size_t(pair >> 8)]);
        return table;
    }();
    return pairs;
}

// What a thread keeps from one page to the next: a run prepares hundreds of pages of megabytes
// each, and fresh memory for every one costs more than the packing.
struct QpScratch {
    QByteArray Packed;
    QByteArray Compressed;
    z_stream Stream{};
    bool StreamReady = false;
    ~QpScratch()
    {
        if (StreamReady)
            deflateEnd(&Stream);
    }
};

QByteArray QpNumber(double value)
{
    QByteArray text;
    QpPutNumber(text, value, 4);
    return text;
}

// A text of the document information: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray QpInfoText(const QString& text)
{
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        QpPutHex4(bytes, c.unicode());
    return bytes + '>';
}

// A date of the document information: local time and its offset from UTC.
QByteArray QpDate(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc() / 60;
    const int minutes = offset < 0 ? -offset : offset;
    QByteArray zone = "Z";
    if (offset != 0)
        zone = QByteArray(offset > 0 ? "+" : "-") + QByteArray::number(minutes / 60).rightJustified(2, '0') + '\'' +
               QByteArray::number(minutes % 60).rightJustified(2, '0') + '\'';
    return "(D:" + moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone + ')';
}


} // namespace

namespace {

QPageLayout QpPageLayout(double widthMm, double heightMm)
{
    return QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void QpSetPageLayout(QPdfWriter& writer, double widthMm, double heightMm)
{
    writer.setPageLayout(QpPageLayout(widthMm, heightMm));
}

QSize QpPageSizePoints(double widthMm, double heightMm)
{
    return QpPageLayout(widthMm, heightMm).fullRectPoints().size();
}

namespace {

// The digits of a number to `Decimals` places into `buffer` (32 bytes); their count. The places
// are fixed for each writer, so that the divisions are by constants: a page's content writes
// thousands of numbers.
template <int Decimals>
qsizetype QpFixedDigits(char* buffer, double value)
{
    constexpr qint64 kScale = [] {
        qint64 scale = 1;
        for (int i = 0; i < Decimals; ++i)
            scale *= 10;
        return scale;
    }();
    double scaled = std::round(value * double(kScale));
    if (!std::isfinite(scaled) || std::abs(scaled) > 9e15)
        scaled = 0;
    auto n = qint64(scaled);
    char* end = buffer;
    if (n < 0) {
        *end++ = '-';
        n = -n;
    }
    end = std::to_chars(end, buffer + 32, n / kScale).ptr;
    if constexpr (Decimals > 0) {
        qint64 fraction = n % kScale;
        if (fraction != 0) {
            char digits[Decimals];
            for (int i = Decimals - 1; i >= 0; --i) {
                digits[i] = char('0' + fraction % 10);
                fraction /= 10;
            }
            int places = Decimals;
            while (digits[places - 1] == '0')
                --places;
            *end++ = '.';
            std::memcpy(end, digits, std::size_t(places));
            end += places;
        }
    }
    return end - buffer;
}

qsizetype QpNumberDigits(char* buffer, double value, int decimals)
{
    switch (decimals) {
    case 0: return QpFixedDigits<0>(buffer, value);
    case 1: return QpFixedDigits<1>(buffer, value);
    case 2: return QpFixedDigits<2>(buffer, value);
    case 3: return QpFixedDigits<3>(buffer, value);
    case 4: return QpFixedDigits<4>(buffer, value);
    case 5: return QpFixedDigits<5>(buffer, value);
    default: return QpFixedDigits<6>(buffer, value);
    }
}

void QpHexDigits(char* text, quint32 value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text[0] = kDigits[(value >> 12) & 15];
    text[1] = kDigits[(value >> 8) & 15];
    text[2] = kDigits[(value >> 4) & 15];
    text[3] = kDigits[value & 15];
}

} // namespace

void QpPutNumber(QByteArray& out, double value, int decimals)
{
    char buffer[32];
    out.append(buffer, QpNumberDigits(buffer, value, decimals));
}

void QpPutNumber(std::string& out, double value, int decimals)
{
    char buffer[32];
    out.append(buffer, std::size_t(QpNumberDigits(buffer, value, decimals)));
}

void QpPutHex4(QByteArray& out, quint32 value)
{
    char text[4];
    QpHexDigits(text, value);
    out.append(text, 4);
}

void QpPutHex4(std::string& out, quint32 value)
{
    char text[4];
    QpHexDigits(text, value);
    out.append(text, 4);
}

QByteArray QpDeflate(const QByteArray& data, int level)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), level) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

std::unique_ptr<QpPreparedImage> QpPrepareImage(const QImage& source)
{
    if (source.isNull())
        return nullptr;
    const QImage gray = source.format() == QImage::Format_Grayscale8 ? source
                                                                      : source.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int height = gray.height();
    const qsizetype rowBytes = (qsizetype(width) + 3) / 4;
    thread_local QpScratch scratch;
    QByteArray& packed = scratch.Packed;
    packed.resize(rowBytes * height);
    const std::array<quint8, 65536>& pairs = QpPairShades();
    for (int y = 0; y < height; ++y) {
        const uchar* in = gray.constScanLine(y);
        auto* out = reinterpret_cast<quint8*>(packed.data() + rowBytes * y);
        int x = 0;
        while (x + 4 <= width) {
            // Most of a page is white paper: sixteen white pixels at a time.
            if (x + 16 <= width) {
                quint64 a, b;
                std::memcpy(&a, in + x, 8);
                std::memcpy(&b, in + x + 8, 8);
                if ((a & b) == ~quint64(0)) {
                    std::memset(out, 0xFF, 4);
                    out += 4;
                    x += 16;
                    continue;
                }
            }
            *out++ = quint8(pairs[std::size_t(in[x] | in[x + 1] << 8)] << 4 | pairs[std::size_t(in[x + 2] | in[x + 3] << 8)]);
            x += 4;
        }
        if (x < width) {
            quint8 last = 0;
            for (int shift = 6; x < width; ++x, shift -= 2)
                last |= quint8(kQpShades[in[x]] << shift);
            *out = last;
        }
    }
    // A quick level: a page is a few megabytes of mostly white, and this is most of a run's work;
    // the default level makes pages a seventh smaller in twice the time.
    z_stream& z = scratch.Stream;
    if (!scratch.StreamReady) {
        if (deflateInit(&z, 3) != Z_OK)
            return nullptr;
        scratch.StreamReady = true;
    } else if (deflateReset(&z) != Z_OK) {
        return nullptr;
    }
    QByteArray& compressed = scratch.Compressed;
    compressed.resize(qsizetype(deflateBound(&z, uLong(packed.size()))));
    z.next_in = reinterpret_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(compressed.data());
    z.avail_out = uInt(compressed.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        return nullptr;
    auto image = std::make_unique<QpPreparedImage>();
    image->Width = width;
    image->Height = height;
    image->Data = QByteArray(compressed.constData(), qsizetype(z.total_out));
    return image;
}

// ---- the file ----

// The library writes the file its caller names as a plain write would: the caller's file.
QpFileOutput::QpFileOutput(const QString& target) : FFile(target, Platform::FileKind::UserNamed) {}

QpFileOutput::~QpFileOutput() = default;

bool QpFileOutput::OpenFile()
{
    if (!FFile.Open())
        return false;
    FBuffer.reserve(kQpWriteChunk);
    return open(QIODevice::WriteOnly);
}

qint64 QpFileOutput::writeData(const char* data, qint64 length)
{
    FBuffer.append(data, length);
    if (FBuffer.size() >= kQpWriteChunk && !Flush())
        return -1;
    return length;
}

bool QpFileOutput::Flush()
{
    if (!FBuffer.isEmpty() && !FFile.Write(FBuffer))
        FFailed = true;
    FBuffer.truncate(0);
    return !FFailed;
}

bool QpFileOutput::Commit()
{
    const bool flushed = Flush();
    close();
    return flushed && FFile.Commit();
}

// ---- pages of images ----

QpPdfFile::QpPdfFile(QIODevice& out) : FOut(out)
{
    // Objects 1 to 3 are the catalogue, the pages tree and the information, written last.
    FOffsets.assign(3, 0);
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int QpPdfFile::NewObject()
{
    FOffsets.push_back(0);
    return int(FOffsets.size());
}

void QpPdfFile::BeginObject(int object)
{
    FOffsets[std::size_t(object) - 1] = FWritten;
    Write(QByteArray::number(object) + " 0 obj\n");
}

void QpPdfFile::Write(const QByteArray& bytes)
{
    if (FOut.write(bytes) != bytes.size())
        FFailed = true;
    FWritten += bytes.size();
}

void QpPdfFile::WriteStream(int object, const QByteArray& entries, const QByteArray& data)
{
    BeginObject(object);
    Write("<< " + entries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n");
    Write(data);
    Write("\nendstream\nendobj\n");
}

bool QpPdfFile::Finish(const std::vector<std::pair<QByteArray, QString>>& info)
{
    BeginObject(2);
    QByteArray kids;
    for (const int page : FPages)
        kids += QByteArray::number(page) + " 0 R ";
    Write("<< /Type /Pages /Kids [ " + kids + "] /Count " + QByteArray::number(qsizetype(FPages.size())) +
          " >>\nendobj\n");
    BeginObject(1);
    Write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    BeginObject(3);
    QByteArray entries;
    for (const auto& [key, text] : info)
        entries += '/' + key + ' ' + QpInfoText(text) + ' ';
    Write("<< " + entries + "/CreationDate " + QpDate(Platform::CurrentDateTime()) + " >>\nendobj\n");
    const qint64 table = FWritten;
    QByteArray xref = "xref\n0 " + QByteArray::number(qsizetype(FOffsets.size()) + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : FOffsets)
        xref += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    Write(xref);
    Write("trailer\n<< /Size " + QByteArray::number(qsizetype(FOffsets.size()) + 1) +
          " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
    return !FFailed && !FPages.empty();
}

// ---- pages of images ----

QpImagePdf::QpImagePdf(QpFileOutput& out) : FFile(out) {}

void QpImagePdf::BeginPage(double widthPt, double heightPt)
{
    FPageWidth = widthPt;
    FPageHeight = heightPt;
    FContent.clear();
    FResources.clear();
    FPageOpen = true;
}

void QpImagePdf::PlaceImage(int id, const QpPreparedImage& image, const QRectF& rectPt)
{
    auto it = FImageObjects.find(id);
    if (it == FImageObjects.end()) {
        const int object = FFile.NewObject();
        FFile.WriteStream(object,
                          "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.Width) + " /Height " +
                              QByteArray::number(image.Height) +
                              " /ColorSpace /DeviceGray /BitsPerComponent 2 /Filter /FlateDecode",
                          image.Data);
        it = FImageObjects.emplace(id, object).first;
    }
    const QByteArray name = "/Im" + QByteArray::number(it->second);
    if (!FResources.contains(name + ' '))
        FResources += name + ' ' + QByteArray::number(it->second) + " 0 R ";
    FContent += "q " + QpNumber(rectPt.width()) + " 0 0 " + QpNumber(rectPt.height()) + ' ' + QpNumber(rectPt.x()) +
                ' ' + QpNumber(rectPt.y()) + " cm " + name + " Do Q\n";
}

void QpImagePdf::EndPage()
{
    if (!FPageOpen)
        return;
    FPageOpen = false;
    const int content = FFile.NewObject();
    FFile.WriteStream(content, QByteArray(), FContent);
    const int page = FFile.NewObject();
    FFile.BeginObject(page);
    FFile.Write("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QpNumber(FPageWidth) + ' ' + QpNumber(FPageHeight) +
                "] /Resources << /XObject << " + FResources + ">> >> /Contents " + QByteArray::number(content) +
                " 0 R >>\nendobj\n");
    FFile.AddPage(page);
}

bool QpImagePdf::Finish(const std::vector<std::pair<QByteArray, QString>>& info)
{
    EndPage();
    return FFile.Finish(info);
}

// ---- drawn pages ----

QpDrawnPdf::QpDrawnPdf(QIODevice& out, const QString& title, const QString& creator)
    : FWriter(std::make_unique<QPdfWriter>(&out)), FPainter(std::make_unique<QPainter>())
{
    FWriter->setResolution(kQpWriterDpi);
    FWriter->setCreator(creator);
    FWriter->setTitle(title);
}

QpDrawnPdf::~QpDrawnPdf()
{
    if (FPainter->isActive())
        FPainter->end();
}

QPainter* QpDrawnPdf::Canvas(int page, double widthMm, double heightMm, double dpi)
{
    if (page < FPages || page < 1 || dpi <= 0)
        return nullptr;
    // Pages left out before this one are blank pages of its size.
    for (; FPages < page; ++FPages) {
        QpSetPageLayout(*FWriter, widthMm, heightMm);
        if (FPages == 0 ? !FPainter->begin(FWriter.get()) : !FWriter->newPage())
            return nullptr;
    }
    // The canvas counts in the run's pixels; the writer in its own finer ones.
    FPainter->resetTransform();
    FPainter->scale(kQpWriterDpi / dpi, kQpWriterDpi / dpi);
    return FPainter.get();
}

bool QpDrawnPdf::Finish()
{
    return FPainter->isActive() && FPainter->end();
}

QpDrawnPart::QpDrawnPart(double dpi, const QString& title, const QString& creator)
    : FBuffer(std::make_unique<QBuffer>(&FBytes)), FDpi(dpi), FThread(QThread::currentThreadId())
{
    FBuffer->open(QIODevice::WriteOnly);
    FPdf = std::make_unique<QpDrawnPdf>(*FBuffer, title, creator);
}

QpDrawnPart::~QpDrawnPart()
{
    // An unfinished part would write the fonts it drew with, and they went with the thread it
    // was drawn on: its writer is let go unwritten rather than read what is gone.
    if (FPdf && FThread != QThread::currentThreadId()) {
        (void)FPdf.release();
        (void)FBuffer.release();
    }
}

QPainter* QpDrawnPart::NextPage(double widthMm, double heightMm)
{
    return FPdf->Canvas(FPdf->Pages() + 1, widthMm, heightMm, FDpi);
}

bool QpDrawnPart::Finish()
{
    if (!FPdf || FPdf->Pages() == 0 || !FPdf->Finish())
        return false;
    FPdf.reset();
    FBuffer.reset();
    FFinished = true;
    return true;
}

QByteArray QpDrawnPart::Take()
{
    return FFinished ? std::move(FBytes) : QByteArray();
}

} // namespace Quickpdf
