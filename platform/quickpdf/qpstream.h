#pragma once
// Documents the kit writes into their file page by page while the pages are made, so that a run
// of hundreds of pages keeps none of them in memory: drawn pages go through Qt's PDF writer,
// image pages through a small writer of our own that takes images already compressed on the
// threads that made them. The file is written beside its target and appears whole at Finish,
// or not at all.
#include "platform/os/files.h"

#include <QByteArray>
#include <QIODevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QPdfWriter;

namespace Quickpdf {

// The resolution of every drawn page the kit writes: fine enough that placing a page or a
// drawing made at any usual resolution loses nothing.
constexpr int kQpWriterDpi = 1200;

// Sets the next page of Qt's writer to the size in millimetres, without margins.
void QpSetPageLayout(QPdfWriter& writer, double widthMm, double heightMm);
// The size in points of a page of that size in millimetres, as Qt's writer gives it.
QSize QpPageSizePoints(double widthMm, double heightMm);

// A number of a PDF file, to `decimals` places (0 to 6) at most, never an exponent: appended
// without a text of its own, as a page's content writes thousands of them.
void QpPutNumber(QByteArray& out, double value, int decimals = 3);
void QpPutNumber(std::string& out, double value, int decimals = 3);
// Four hexadecimal digits, upper case: a glyph or a UTF-16 unit.
void QpPutHex4(QByteArray& out, quint32 value);
void QpPutHex4(std::string& out, quint32 value);

// The bytes compressed with Flate at the level (zlib's format, as a PDF stream holds them).
QByteArray QpDeflate(const QByteArray& data, int level);

// A page image ready for the file: gray in four shades (black, two grays, white), four pixels
// a byte, each row starting on a byte, compressed with Flate. Black text on white keeps its
// smoothed edges and the forms their shaded fields at a small share of the bytes of full gray.
struct QpPreparedImage {
    int Width = 0;
    int Height = 0;
    QByteArray Data;
};

// Takes any image (it is turned to gray first); needs nothing shared, so any thread may prepare
// images at once. Null for an empty image.
std::unique_ptr<QpPreparedImage> QpPrepareImage(const QImage& image);

// The file being written: bytes gathered into large writes.
class QpFileOutput : public QIODevice {
public:
    explicit QpFileOutput(const QString& target);
    ~QpFileOutput() override;

    bool OpenFile();
    bool isSequential() const override { return true; }
    // Writes what is gathered and puts the file in the target's place; false when any write
    // failed (the target is then untouched).
    bool Commit();
    QString Target() const { return FFile.Target(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool Flush();

    Platform::AtomicFileWriter FFile;
    QByteArray FBuffer;
    bool FFailed = false;
};

// A PDF file written object after object as its pages are made: objects 1 to 3 are the
// catalogue, the pages tree and the document information, written last with the table of
// objects.
class QpPdfFile {
public:
    explicit QpPdfFile(QIODevice& out);

    int NewObject();
    void BeginObject(int object);
    void Write(const QByteArray& bytes);
    // A stream object: the entries of its dictionary but the length, and its bytes.
    void WriteStream(int object, const QByteArray& entries, const QByteArray& data);
    // The page object is the document's next page.
    void AddPage(int object) { FPages.push_back(object); }
    std::size_t PageCount() const { return FPages.size(); }
    // The pages tree, the catalogue, the document information and the table of objects; false
    // when the file has no page or a write failed. `info` holds the information keys by name
    // (Title, Creator, ...).
    bool Finish(const std::vector<std::pair<QByteArray, QString>>& info);

private:
    QIODevice& FOut;
    qint64 FWritten = 0;
    std::vector<qint64> FOffsets; // by object number - 1
    std::vector<int> FPages;
    bool FFailed = false;
};

// The pages of a document made of placed images, written as they are finished.
class QpImagePdf {
public:
    explicit QpImagePdf(QpFileOutput& out);

    // Starts the next page of the size in points; the previous one must be finished.
    void BeginPage(double widthPt, double heightPt);
    // Places the image in the rectangle of the page (points, origin at the bottom left). The
    // image's bytes are written the first time it is placed and may be dropped after.
    void PlaceImage(int id, const QpPreparedImage& image, const QRectF& rectPt);
    // Whether the image with that id is in the file already.
    bool Written(int id) const { return FImageObjects.count(id) != 0; }
    void EndPage();
    bool Finish(const std::vector<std::pair<QByteArray, QString>>& info);

private:
    QpPdfFile FFile;
    std::map<int, int> FImageObjects;
    QByteArray FContent;
    QByteArray FResources;
    double FPageWidth = 0;
    double FPageHeight = 0;
    bool FPageOpen = false;
};

// A drawn document's writer: Qt's PDF writer over the file, one page after the other.
class QpDrawnPdf {
public:
    QpDrawnPdf(QIODevice& out, const QString& title, const QString& creator);
    ~QpDrawnPdf();

    // The canvas of page `page` (from 1, never one before the last started) of the size in
    // millimetres, in pixels of `dpi`: the pages before it are finished, pages left out are
    // blank.
    QPainter* Canvas(int page, double widthMm, double heightMm, double dpi);
    int Pages() const { return FPages; }
    bool Finish();

private:
    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
    int FPages = 0;
};

// Pages of a drawn document made on a thread of their own, kept in memory until the document
// takes them after the pages before them: several threads draw a long document at once.
class QpDrawnPart {
public:
    QpDrawnPart(double dpi, const QString& title, const QString& creator);
    ~QpDrawnPart();

    // Starts the part's next page of the size in millimetres; its canvas, in pixels of the
    // part's resolution.
    QPainter* NextPage(double widthMm, double heightMm);
    // Finishes the part on its thread: the fonts it drew with belong to that thread.
    bool Finish();
    bool Finished() const { return FFinished; }
    // The part's file once it is finished; empty before, or when it has no page or failed.
    QByteArray Take();

private:
    QByteArray FBytes;
    bool FFinished = false;
    std::unique_ptr<QIODevice> FBuffer;
    std::unique_ptr<QpDrawnPdf> FPdf;
    double FDpi;
    Qt::HANDLE FThread;
};

} // namespace Quickpdf
