#include "platform/quickpdf/quickpdf.h"

#include "platform/os/files.h"
#include "platform/quickpdf/qpcanvas.h"
#include "platform/quickpdf/qpfont.h"
#include "platform/quickpdf/qpstream.h"
#include "platform/quickpdf/qpvector.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <set>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <zlib.h>
#include <unistd.h>

namespace {

constexpr double kQpMmPerPoint = 25.4 / 72.0;

struct QpItem {
    std::shared_ptr<Quickpdf::QpDrawing> Drawing; // a page drawn on a canvas, at DrawingDpi
    double DrawingDpi = 0;
    QString ImageFile;                 // or an image placed in RectMm (top-left origin)
    std::int32_t Prepared = 0;         // or a prepared image of a document written as it is made
    QRectF RectMm;
};

struct QpPage {
    double WidthMm = 210;
    double HeightMm = 297;
    std::vector<QpItem> Items;
};

// A document written into its file as it is made: its finished pages are in the file, and only
// the images of the page being made are held.
struct QpStreamed {
    QString File;
    std::unique_ptr<Quickpdf::QpFileOutput> Out;
    std::unique_ptr<Quickpdf::QpDrawnPdf> Drawn;
    std::unique_ptr<Quickpdf::QpImagePdf> Images;
    std::map<std::int32_t, std::unique_ptr<Quickpdf::QpPreparedImage>> Prepared;
    std::size_t Finished = 0; // pages of images written
    // Or pages drawn in parts on several threads, joined in this order when it is saved.
    std::vector<std::unique_ptr<Quickpdf::QpDrawnPart>> Parts;
};

struct QpDocument {
    std::int32_t Id = 0;
    std::vector<QpPage> Pages{QpPage{}};
    std::size_t Page = 0; // the selected page, from 0
    std::map<std::int32_t, QString> Information;
    std::map<std::int32_t, QString> Images;
    std::int32_t Image = 0;
    int Units = 0;
    std::unique_ptr<QpStreamed> Streamed;
};

// The kit's whole state; the program drives it from one thread.
struct QpState {
    std::vector<std::unique_ptr<QpDocument>> Documents;
    QpDocument* Current = nullptr;
    std::int32_t NextId = 1;
    std::int32_t NextImage = 1;
    std::unique_ptr<Quickpdf::QpCanvas> Canvas;
    QHash<QString, QStringList> Lists;
    QString TempDir;

    // The run folder goes with the program when the runs have emptied it; nothing in it is
    // removed here.
    ~QpState()
    {
        if (!TempDir.isEmpty())
            ::rmdir(QFile::encodeName(TempDir).constData());
    }
};

QpState& Qp()
{
    static QpState state;
    return state;
}

QString QpText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::uint32_t QpCopyOut(const QString& text, char* buffer, std::uint32_t size)
{
    const QByteArray bytes = text.toUtf8();
    if (!buffer || size == 0 || std::uint32_t(bytes.size()) >= size)
        return 0;
    std::memcpy(buffer, bytes.constData(), std::size_t(bytes.size()));
    buffer[bytes.size()] = 0;
    return std::uint32_t(bytes.size());
}

double QpToMm(const QpDocument& doc, double value)
{
    return doc.Units == 1 ? value : value * kQpMmPerPoint;
}

QpPage* QpCurrentPage()
{
    QpDocument* doc = Qp().Current;
    return doc && doc->Page < doc->Pages.size() ? &doc->Pages[doc->Page] : nullptr;
}

// qpdf's output into the file being written.
class QpDevicePipeline : public Pipeline {
public:
    explicit QpDevicePipeline(QIODevice& device) : Pipeline("file", nullptr), FDevice(device) {}
    void write(unsigned char const* data, size_t length) override
    {
        if (FDevice.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
            FFailed = true;
    }
    void finish() override {}
    bool Failed() const { return FFailed; }

private:
    QIODevice& FDevice;
    bool FFailed = false;
};

QByteArray QpStreamBytes(QPDFObjectHandle stream)
{
    if (!stream.isStream())
        return {};
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return QByteArray(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
}

QPDFObjectHandle QpNewStream(QPDF& pdf, const QByteArray& data)
{
    const QByteArray packed = Quickpdf::QpDeflate(data, Z_DEFAULT_COMPRESSION);
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf);
    stream.replaceStreamData(std::string(packed.constData(), std::size_t(packed.size())),
                             QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
    return stream;
}

// The glyphs a CID font's /W array gives widths of.
void QpWidthGlyphs(QPDFObjectHandle widths, std::vector<quint32>& glyphs)
{
    const int n = widths.isArray() ? widths.getArrayNItems() : 0;
    for (int i = 0; i + 1 < n;) {
        QPDFObjectHandle first = widths.getArrayItem(i), next = widths.getArrayItem(i + 1);
        if (!first.isInteger())
            return;
        if (next.isArray()) {
            for (int k = 0; k < next.getArrayNItems(); ++k)
                glyphs.push_back(quint32(first.getIntValue() + k));
            i += 2;
        } else if (next.isInteger() && i + 2 < n) {
            for (long long g = first.getIntValue(); g <= next.getIntValue(); ++g)
                glyphs.push_back(quint32(g));
            i += 3;
        } else {
            return;
        }
    }
}

// The descendant of a composite font, or null for any other font.
QPDFObjectHandle QpDescendant(QPDFObjectHandle font)
{
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    return descendants.isArray() && descendants.getArrayNItems() == 1 && descendants.getArrayItem(0).isDictionary()
               ? descendants.getArrayItem(0)
               : QPDFObjectHandle::newNull();
}

// A page's font dictionary, or null.
QPDFObjectHandle QpPageFonts(QPDFObjectHandle page)
{
    QPDFObjectHandle resources = page.getKey("/Resources");
    return resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull();
}

// The face key of a font the kit embedded; not a string for any other font.
QPDFObjectHandle QpFaceKey(QPDFObjectHandle font)
{
    QPDFObjectHandle cid = QpDescendant(font);
    QPDFObjectHandle descriptor = cid.isDictionary() ? cid.getKey("/FontDescriptor") : QPDFObjectHandle::newNull();
    return descriptor.isDictionary() ? descriptor.getKey("/QmFace") : QPDFObjectHandle::newNull();
}

// The fonts the kit wrote of one face in the page files become one font of every glyph they
// hold, packed: the merged file carries each face once, not once a page. The pages take the
// united font in place of their own before they are copied, so that copying a page leaves the
// fonts the merged file does without behind. A group whose fonts cannot be read stays as it was.
class QpFaceUnion {
public:
    explicit QpFaceUnion(QPDF& merged) : FMerged(merged) {}

    // Finds the kit's fonts on the sources' pages, numbered in merge order from 0, unites each
    // face's and takes them off the pages that the united fonts replace.
    void Take(const std::vector<std::unique_ptr<QPDF>>& sources)
    {
        std::size_t page = 0;
        std::set<std::pair<std::size_t, QPDFObjGen>> seen;
        for (std::size_t s = 0; s < sources.size(); ++s) {
            // As copying a page does: what a page inherits from its tree becomes its own.
            sources[s]->pushInheritedAttributesToPage();
            for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(*sources[s]).getAllPages()) {
                QPDFObjectHandle fonts = QpPageFonts(p.getObjectHandle());
                if (fonts.isDictionary())
                    for (const std::string& key : fonts.getKeys()) {
                        QPDFObjectHandle font = fonts.getKey(key);
                        if (!font.isIndirect() || !font.isDictionary())
                            continue;
                        QPDFObjectHandle face = QpFaceKey(font);
                        if (!face.isString())
                            continue;
                        auto [group, added] = FFaces.emplace(face.getStringValue(), FGroups.size());
                        if (added)
                            FGroups.emplace_back();
                        if (seen.emplace(s, font.getObjGen()).second)
                            FGroups[group->second].Fonts.push_back(font);
                        FUses.push_back({page, key, group->second, fonts});
                    }
                ++page;
            }
        }
        for (Group& group : FGroups)
            group.United = Unite(group.Fonts);
        for (Use& use : FUses)
            if (FGroups[use.Group].United.isIndirect())
                use.Fonts.removeKey(use.Key);
    }

    // Puts the united fonts on the merged file's pages, once they are copied.
    void Give()
    {
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(FMerged).getAllPages();
        for (const Use& use : FUses) {
            const QPDFObjectHandle& united = FGroups[use.Group].United;
            if (!united.isIndirect() || use.Page >= pages.size())
                continue;
            QPDFObjectHandle fonts = QpPageFonts(pages[use.Page].getObjectHandle());
            if (fonts.isDictionary())
                fonts.replaceKey(use.Key, united);
        }
    }

private:
    struct Group {
        std::vector<QPDFObjectHandle> Fonts; // in the sources, each once
        QPDFObjectHandle United;            // in the merged file; null when the fonts cannot be read
    };
    // A font a page names, by its key in the page's fonts.
    struct Use {
        std::size_t Page;
        std::string Key;
        std::size_t Group;
        QPDFObjectHandle Fonts;
    };

    QPDFObjectHandle Unite(const std::vector<QPDFObjectHandle>& fonts)
    {
        Quickpdf::QpFontUnion fontUnion;
        std::map<quint32, char16_t> characters;
        std::vector<quint32> glyphs;
        // The pages of a run mostly use the same glyphs: a font or a map read already adds nothing.
        std::set<QByteArray> files, maps;
        for (QPDFObjectHandle member : fonts) {
            QPDFObjectHandle cid = QpDescendant(member);
            const QByteArray file = QpStreamBytes(cid.getKey("/FontDescriptor").getKey("/FontFile2"));
            if (files.insert(file).second && !fontUnion.Add(file))
                return QPDFObjectHandle::newNull();
            QpWidthGlyphs(cid.getKey("/W"), glyphs);
            const QByteArray map = QpStreamBytes(member.getKey("/ToUnicode"));
            if (maps.insert(map).second)
                Quickpdf::QpReadToUnicode(map, characters);
        }
        const QByteArray file = fontUnion.Font();
        Quickpdf::QpTrueType font;
        if (!font.Read(file))
            return QPDFObjectHandle::newNull();
        std::sort(glyphs.begin(), glyphs.end());
        glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());

        QPDFObjectHandle first = FMerged.copyForeignObject(fonts.front());
        QPDFObjectHandle fontFile = QpNewStream(FMerged, file);
        fontFile.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(file.size()));
        QPDFObjectHandle descriptor = QpDescendant(first).getKey("/FontDescriptor").shallowCopy();
        descriptor.replaceKey("/FontFile2", FMerged.makeIndirectObject(fontFile));
        QPDFObjectHandle cid = QpDescendant(first).shallowCopy();
        cid.replaceKey("/FontDescriptor", FMerged.makeIndirectObject(descriptor));
        cid.replaceKey("/W", QPDFObjectHandle::parse("[" + Quickpdf::QpWidths(font, glyphs).toStdString() + "]"));
        QPDFObjectHandle type0 = first.shallowCopy();
        type0.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray({FMerged.makeIndirectObject(cid)}));
        type0.replaceKey("/ToUnicode", FMerged.makeIndirectObject(QpNewStream(FMerged, Quickpdf::QpToUnicode(characters))));
        return FMerged.makeIndirectObject(type0);
    }

    QPDF& FMerged;
    std::map<std::string, std::size_t> FFaces; // group by face key
    std::vector<Group> FGroups;
    std::vector<Use> FUses;
};

// One PDF of every page of the sources in order, with the first one's document information.
// The sources stay open until the merged file is written: its pages refer to them.
bool QpMerge(const std::vector<std::unique_ptr<QPDF>>& sources, QIODevice& out)
{
    QPDF merged;
    merged.emptyPDF();
    QpFaceUnion faces(merged);
    faces.Take(sources);
    QPDFPageDocumentHelper pages(merged);
    for (const auto& source : sources) {
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages())
            pages.addPage(page, false);
        if (source == sources.front()) {
            QPDFObjectHandle info = source->getTrailer().getKey("/Info");
            if (info.isDictionary() && info.isIndirect())
                merged.getTrailer().replaceKey("/Info", merged.copyForeignObject(info));
        }
    }
    faces.Give();
    QpDevicePipeline pipeline(out);
    QPDFWriter writer(merged);
    writer.setOutputPipeline(&pipeline);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
    return !pipeline.Failed();
}

void QpSetPage(QPdfWriter& writer, const QpPage& page)
{
    Quickpdf::QpSetPageLayout(writer, page.WidthMm, page.HeightMm);
}

bool QpPaintPage(QPainter& painter, const QpPage& page)
{
    const double dotsPerMm = Quickpdf::kQpWriterDpi / 25.4;
    for (const QpItem& item : page.Items) {
        if (item.Drawing) {
            // The drawing's dots map to the page at DrawingDpi.
            painter.save();
            painter.scale(Quickpdf::kQpWriterDpi / item.DrawingDpi, Quickpdf::kQpWriterDpi / item.DrawingDpi);
            item.Drawing->Replay(painter);
            painter.restore();
        } else {
            // One image is read at a time, when its page is written.
            const QImage image(item.ImageFile);
            if (image.isNull())
                return false;
            const QRectF& r = item.RectMm;
            painter.drawImage(QRectF(r.x() * dotsPerMm, r.y() * dotsPerMm, r.width() * dotsPerMm,
                                     r.height() * dotsPerMm),
                              image);
        }
    }
    return true;
}

bool QpInTempDir(const QString& path);

bool QpWrite(const QpDocument& doc, QIODevice& device)
{
    bool ok = true;
    {
        QPdfWriter writer(&device);
        writer.setResolution(Quickpdf::kQpWriterDpi);
        writer.setCreator(QStringLiteral("qm"));
        auto info = doc.Information.find(2);
        if (info != doc.Information.end())
            writer.setTitle(info->second);
        QpSetPage(writer, doc.Pages.front());
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (std::size_t i = 0; i < doc.Pages.size() && ok; ++i) {
            if (i > 0) {
                QpSetPage(writer, doc.Pages[i]);
                writer.newPage();
            }
            ok = QpPaintPage(painter, doc.Pages[i]);
        }
        ok = painter.end() && ok;
    }
    return ok;
}

QString QpTitle(const QpDocument& doc);

// Whether every page holds placed image files alone (one at least): a document of page images.
bool QpOnlyImageFiles(const QpDocument& doc)
{
    bool any = false;
    for (const QpPage& page : doc.Pages)
        for (const QpItem& item : page.Items) {
            if (item.Drawing || item.ImageFile.isEmpty())
                return false;
            any = true;
        }
    return any;
}

// A document of page images goes through the kit's own image writer, each image read from its
// file when its page is written and kept in four shades of gray: Qt's writer would take
// seconds a page over full-colour images of whole pages.
bool QpWriteImageFiles(const QpDocument& doc, Quickpdf::QpFileOutput& out)
{
    Quickpdf::QpImagePdf pdf(out);
    int next = 1;
    for (const QpPage& page : doc.Pages) {
        // Whole points, as Qt's writer gives a page; millimetres are scaled to them, so that an
        // image placed over the whole page fills it.
        const double widthPt = std::round(page.WidthMm / kQpMmPerPoint);
        const double heightPt = std::round(page.HeightMm / kQpMmPerPoint);
        const double sx = widthPt / page.WidthMm, sy = heightPt / page.HeightMm;
        pdf.BeginPage(widthPt, heightPt);
        for (const QpItem& item : page.Items) {
            const std::unique_ptr<Quickpdf::QpPreparedImage> prepared = Quickpdf::QpPrepareImage(QImage(item.ImageFile));
            if (!prepared)
                return false;
            pdf.PlaceImage(next++, *prepared,
                           QRectF(item.RectMm.x() * sx, heightPt - item.RectMm.bottom() * sy,
                                  item.RectMm.width() * sx, item.RectMm.height() * sy));
        }
        pdf.EndPage();
    }
    return pdf.Finish({{"Title", QpTitle(doc)}, {"Creator", QStringLiteral("qm")}});
}

// A document of drawn pages alone, as the kit's own writer makes it; empty when a page holds
// anything else or what that writer does not draw, for Qt's writer to take.
QByteArray QpWriteDrawn(const QpDocument& doc, bool forMerge)
{
    Quickpdf::QpVectorPdf pdf;
    for (const QpPage& page : doc.Pages) {
        if (page.Items.size() != 1 || !page.Items.front().Drawing)
            return {};
        const QpItem& item = page.Items.front();
        if (!pdf.AddPage(page.WidthMm, page.HeightMm, *item.Drawing, item.DrawingDpi))
            return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return pdf.Write(buffer, QpTitle(doc), QStringLiteral("qm"), forMerge) ? bytes : QByteArray();
}

bool QpSave(const QpDocument& doc, const QString& target)
{
    // A page of a run goes to its own fresh file in the kit's private folder: it needs no
    // replace-on-success, nor a sync to disk, since it only lives until the merge.
    const bool temporary = QpInTempDir(target);
    const QByteArray drawn = QpWriteDrawn(doc, temporary);
    if (temporary) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool ok = drawn.isEmpty() ? QpWrite(doc, file) : file.write(drawn) == drawn.size();
        file.close();
        return ok && file.error() == QFileDevice::NoError;
    }
    // Through the atomic writer, so a failed save leaves no broken file.
    Quickpdf::QpFileOutput out(target);
    if (!out.OpenFile())
        return false;
    const bool written = !drawn.isEmpty()          ? out.write(drawn) == drawn.size()
                         : QpOnlyImageFiles(doc) ? QpWriteImageFiles(doc, out)
                                                 : QpWrite(doc, out);
    return written && out.Commit();
}

QpDocument* QpFind(std::int32_t id)
{
    for (auto& doc : Qp().Documents)
        if (doc->Id == id)
            return doc.get();
    return nullptr;
}

QpDocument* QpAdd(QpPage page)
{
    auto doc = std::make_unique<QpDocument>();
    doc->Id = Qp().NextId++;
    doc->Pages = {std::move(page)};
    Qp().Current = doc.get();
    Qp().Documents.push_back(std::move(doc));
    return Qp().Current;
}

bool QpInTempDir(const QString& path)
{
    const QString dir = Qp().TempDir;
    if (dir.isEmpty())
        return false;
    const QFileInfo info(path);
    // The entry itself is not resolved (it may be a link); its folder must be the kit's own.
    return QFileInfo(info.absolutePath()).canonicalFilePath() == QFileInfo(dir).canonicalFilePath()
           && info.fileName() != QLatin1String(".") && info.fileName() != QLatin1String("..");
}

QString QpTitle(const QpDocument& doc)
{
    auto it = doc.Information.find(2);
    return it != doc.Information.end() ? it->second : QString();
}

// Writes the pages of images of a document written as it is made, up to the page at `end`
// (from 0, not included). An image placed is in the file, and its bytes go.
void QpWriteImagePages(QpDocument& doc, std::size_t end)
{
    QpStreamed& streamed = *doc.Streamed;
    if (!streamed.Images)
        streamed.Images = std::make_unique<Quickpdf::QpImagePdf>(*streamed.Out);
    for (; streamed.Finished < end && streamed.Finished < doc.Pages.size(); ++streamed.Finished) {
        QpPage& page = doc.Pages[streamed.Finished];
        // Whole points, as Qt's writer gives a page; millimetres are scaled to them, so that an
        // image placed over the whole page fills it.
        const double widthPt = std::round(page.WidthMm / kQpMmPerPoint);
        const double heightPt = std::round(page.HeightMm / kQpMmPerPoint);
        const double sx = widthPt / page.WidthMm, sy = heightPt / page.HeightMm;
        streamed.Images->BeginPage(widthPt, heightPt);
        for (const QpItem& item : page.Items) {
            auto image = streamed.Prepared.find(item.Prepared);
            if (image != streamed.Prepared.end() || streamed.Images->Written(item.Prepared))
                streamed.Images->PlaceImage(item.Prepared,
                                            image != streamed.Prepared.end() ? *image->second
                                                                             : Quickpdf::QpPreparedImage{},
                                            QRectF(item.RectMm.x() * sx, heightPt - item.RectMm.bottom() * sy,
                                                   item.RectMm.width() * sx, item.RectMm.height() * sy));
        }
        streamed.Images->EndPage();
        page.Items.clear();
    }
    for (auto it = streamed.Prepared.begin(); it != streamed.Prepared.end();)
        it = streamed.Images->Written(it->first) ? streamed.Prepared.erase(it) : std::next(it);
}

// Finishes a document written as it is made and puts its file in place.
bool QpFinishStreamed(QpDocument& doc)
{
    QpStreamed& streamed = *doc.Streamed;
    bool ok = false;
    if (!streamed.Parts.empty()) {
        std::vector<QByteArray> files;
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const auto& part : streamed.Parts) {
            files.push_back(part->Take());
            if (files.back().isEmpty())
                return false;
            sources.push_back(std::make_unique<QPDF>());
            sources.back()->processMemoryFile("part", files.back().constData(), size_t(files.back().size()));
        }
        ok = QpMerge(sources, *streamed.Out);
    } else if (streamed.Drawn) {
        // Pages added after the last one drawn are blank.
        const QpPage& last = doc.Pages.back();
        ok = streamed.Drawn->Canvas(int(doc.Pages.size()), last.WidthMm, last.HeightMm, 72) &&
             streamed.Drawn->Finish();
    } else {
        QpWriteImagePages(doc, doc.Pages.size());
        ok = streamed.Images->Finish({{"Title", QpTitle(doc)}, {"Creator", QStringLiteral("qm")}});
    }
    return streamed.Out->Commit() && ok;
}

} // namespace

QUICKPDF_API std::uint32_t QuickPDF_GetTempPath(char* buffer, std::uint32_t size)
{
    QpState& s = Qp();
    if (s.TempDir.isEmpty()) {
        // mkdtemp makes the folder for this user alone (0700) under a name no one can foresee.
        QByteArray pattern = QFile::encodeName(QDir(Platform::TempFolder()).filePath(QStringLiteral("qmpdf-XXXXXX")));
        if (!mkdtemp(pattern.data()))
            return 0;
        s.TempDir = QFile::decodeName(pattern);
    }
    return QpCopyOut(s.TempDir, buffer, size);
}

QUICKPDF_API std::uint32_t QuickPDF_GetTempFile(const char* prefix, char* buffer, std::uint32_t size)
{
    if (Qp().TempDir.isEmpty() && QuickPDF_GetTempPath(nullptr, 0) == 0 && Qp().TempDir.isEmpty())
        return 0;
    const QString file = Platform::CreatePrivateTempFile(Qp().TempDir, QpText(prefix));
    if (file.isEmpty())
        return 0;
    const std::uint32_t n = QpCopyOut(file, buffer, size);
    if (n == 0)
        ::unlink(QFile::encodeName(file).constData());
    return n;
}

QUICKPDF_API std::int32_t QuickPDF_DeleteTempFile(const char* path)
{
    const QString file = QpText(path);
    if (!QpInTempDir(file))
        return 0;
    const QByteArray native = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(native.constData()) == 0 ? 1 : 0;
    return ::unlink(native.constData()) == 0 ? 1 : 0;
}

QUICKPDF_API std::int32_t QuickPDF_NewDocument()
{
    return QpAdd(QpPage{})->Id;
}

QUICKPDF_API std::int32_t QuickPDF_DocumentCount()
{
    return std::int32_t(Qp().Documents.size());
}

QUICKPDF_API std::int32_t QuickPDF_GetDocumentID(std::int32_t index)
{
    auto& docs = Qp().Documents;
    return index >= 1 && std::size_t(index) <= docs.size() ? docs[std::size_t(index) - 1]->Id : 0;
}

QUICKPDF_API std::int32_t QuickPDF_SelectDocument(std::int32_t id)
{
    QpDocument* doc = QpFind(id);
    if (!doc)
        return 0;
    Qp().Current = doc;
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_RemoveDocument(std::int32_t id)
{
    auto& docs = Qp().Documents;
    auto it = std::find_if(docs.begin(), docs.end(), [id](const auto& d) { return d->Id == id; });
    if (it == docs.end())
        return 0;
    if (Qp().Current == it->get())
        Qp().Current = nullptr;
    docs.erase(it);
    if (!Qp().Current && !docs.empty())
        Qp().Current = docs.back().get();
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_SelectPage(std::int32_t page)
{
    QpDocument* doc = Qp().Current;
    if (!doc || page < 1 || std::size_t(page) > doc->Pages.size())
        return 0;
    doc->Page = std::size_t(page) - 1;
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_PageCount()
{
    return Qp().Current ? std::int32_t(Qp().Current->Pages.size()) : 0;
}

QUICKPDF_API std::int32_t QuickPDF_NewPage()
{
    QpDocument* doc = Qp().Current;
    if (!doc)
        return 0;
    QpPage page;
    page.WidthMm = doc->Pages[doc->Page].WidthMm;
    page.HeightMm = doc->Pages[doc->Page].HeightMm;
    doc->Pages.push_back(std::move(page));
    doc->Page = doc->Pages.size() - 1;
    // The pages before it are done: a document written as it is made lets them go.
    if (doc->Streamed && doc->Streamed->Out && !doc->Streamed->Drawn) {
        try {
            QpWriteImagePages(*doc, doc->Page);
        } catch (...) {
            return 0;
        }
    }
    return std::int32_t(doc->Pages.size());
}

QUICKPDF_API std::int32_t QuickPDF_SetMeasurementUnits(std::int32_t units)
{
    if (!Qp().Current || (units != 0 && units != 1))
        return 0;
    Qp().Current->Units = units;
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_SetPageDimensions(double width, double height)
{
    QpPage* page = QpCurrentPage();
    if (!page || width <= 0 || height <= 0)
        return 0;
    page->WidthMm = QpToMm(*Qp().Current, width);
    page->HeightMm = QpToMm(*Qp().Current, height);
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_AddImageFromFile(const char* file, std::int32_t)
{
    QpDocument* doc = Qp().Current;
    const QString path = QpText(file);
    if (!doc || path.isEmpty())
        return 0;
    QImageReader reader(path);
    if (!reader.canRead())
        return 0;
    const std::int32_t id = Qp().NextImage++;
    doc->Images[id] = QFileInfo(path).absoluteFilePath();
    doc->Image = id;
    return id;
}

QUICKPDF_API std::int32_t QuickPDF_SelectImage(std::int32_t id)
{
    QpDocument* doc = Qp().Current;
    if (!doc || !(doc->Images.count(id) || (doc->Streamed && (doc->Streamed->Prepared.count(id) ||
                                                               (doc->Streamed->Images &&
                                                                doc->Streamed->Images->Written(id))))))
        return 0;
    doc->Image = id;
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_DrawImage(double left, double top, double width, double height)
{
    QpDocument* doc = Qp().Current;
    QpPage* page = QpCurrentPage();
    if (!doc || !page || width <= 0 || height <= 0)
        return 0;
    QpItem item;
    if (doc->Streamed) {
        QpStreamed& streamed = *doc->Streamed;
        if (streamed.Drawn || !(streamed.Prepared.count(doc->Image) ||
                                (streamed.Images && streamed.Images->Written(doc->Image))))
            return 0;
        item.Prepared = doc->Image;
    } else if (doc->Images.count(doc->Image)) {
        item.ImageFile = doc->Images[doc->Image];
    } else {
        return 0;
    }
    item.RectMm = QRectF(QpToMm(*doc, left), page->HeightMm - QpToMm(*doc, top), QpToMm(*doc, width),
                         QpToMm(*doc, height));
    page->Items.push_back(std::move(item));
    return 1;
}

QUICKPDF_API void* QuickPDF_GetCanvasDC(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    std::unique_ptr<Quickpdf::QpCanvas>& canvas = Qp().Canvas;
    canvas.reset();
    canvas = std::make_unique<Quickpdf::QpCanvas>(width, height);
    if (!canvas->Painter())
        canvas.reset();
    return canvas ? canvas->Painter() : nullptr;
}

QUICKPDF_API std::int32_t QuickPDF_LoadFromCanvasDC(double dpi, std::int32_t)
{
    std::unique_ptr<Quickpdf::QpCanvas> canvas = std::move(Qp().Canvas);
    if (!canvas || dpi <= 0)
        return 0;
    QpPage page;
    page.WidthMm = canvas->Width() * 25.4 / dpi;
    page.HeightMm = canvas->Height() * 25.4 / dpi;
    QpItem item;
    item.Drawing = canvas->Finish();
    item.DrawingDpi = dpi;
    page.Items.push_back(std::move(item));
    return QpAdd(std::move(page))->Id;
}

QUICKPDF_API std::int32_t QuickPDF_SetInformation(std::int32_t key, const char* text)
{
    if (!Qp().Current || key < 0 || key > 6)
        return 0;
    Qp().Current->Information[key] = QpText(text);
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_SaveToFile(const char* file)
{
    const QString target = QpText(file);
    QpDocument* doc = Qp().Current;
    if (!doc || target.isEmpty())
        return 0;
    try {
        if (!doc->Streamed)
            return QpSave(*doc, target) ? 1 : 0;
        if (!doc->Streamed->Out || QFileInfo(target).absoluteFilePath() != QFileInfo(doc->Streamed->File).absoluteFilePath())
            return 0;
        const bool saved = QpFinishStreamed(*doc);
        // Saved or not, the document is done with its file: a failure leaves none.
        doc->Streamed = std::make_unique<QpStreamed>();
        return saved ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

QUICKPDF_API std::int32_t QuickPDF_NewDocumentToFile(const char* file)
{
    const QString target = QpText(file);
    if (target.isEmpty())
        return 0;
    try {
        auto streamed = std::make_unique<QpStreamed>();
        streamed->File = target;
        streamed->Out = std::make_unique<Quickpdf::QpFileOutput>(target);
        if (!streamed->Out->OpenFile())
            return 0;
        QpDocument* doc = QpAdd(QpPage{});
        doc->Streamed = std::move(streamed);
        return doc->Id;
    } catch (...) {
        return 0;
    }
}

QUICKPDF_API void* QuickPDF_GetPageCanvas(double dpi)
{
    QpDocument* doc = Qp().Current;
    QpPage* page = QpCurrentPage();
    if (!doc || !page || !doc->Streamed || !doc->Streamed->Out || doc->Streamed->Images ||
        !doc->Streamed->Prepared.empty() || !doc->Streamed->Parts.empty() || dpi <= 0)
        return nullptr;
    try {
        QpStreamed& streamed = *doc->Streamed;
        if (!streamed.Drawn)
            streamed.Drawn = std::make_unique<Quickpdf::QpDrawnPdf>(*streamed.Out, QpTitle(*doc), QStringLiteral("qm"));
        return streamed.Drawn->Canvas(int(doc->Page) + 1, page->WidthMm, page->HeightMm, dpi);
    } catch (...) {
        return nullptr;
    }
}

QUICKPDF_API void* QuickPDF_PrepareImage(const void* image)
{
    if (!image)
        return nullptr;
    try {
        return Quickpdf::QpPrepareImage(*static_cast<const QImage*>(image)).release();
    } catch (...) {
        return nullptr;
    }
}

QUICKPDF_API std::int32_t QuickPDF_AddPreparedImage(void* prepared)
{
    std::unique_ptr<Quickpdf::QpPreparedImage> image(static_cast<Quickpdf::QpPreparedImage*>(prepared));
    QpDocument* doc = Qp().Current;
    if (!image || !doc || !doc->Streamed || !doc->Streamed->Out || doc->Streamed->Drawn)
        return 0;
    const std::int32_t id = Qp().NextImage++;
    doc->Streamed->Prepared[id] = std::move(image);
    doc->Image = id;
    return id;
}

QUICKPDF_API void QuickPDF_FreePreparedImage(void* prepared)
{
    delete static_cast<Quickpdf::QpPreparedImage*>(prepared);
}

QUICKPDF_API void* QuickPDF_NewDrawnPart(double dpi, const char* title)
{
    if (dpi <= 0)
        return nullptr;
    try {
        return new Quickpdf::QpDrawnPart(dpi, QpText(title), QStringLiteral("qm"));
    } catch (...) {
        return nullptr;
    }
}

QUICKPDF_API void* QuickPDF_DrawnPartCanvas(void* part, double widthMm, double heightMm)
{
    if (!part || widthMm <= 0 || heightMm <= 0)
        return nullptr;
    try {
        return static_cast<Quickpdf::QpDrawnPart*>(part)->NextPage(widthMm, heightMm);
    } catch (...) {
        return nullptr;
    }
}

QUICKPDF_API std::int32_t QuickPDF_EndDrawnPart(void* part)
{
    try {
        return part && static_cast<Quickpdf::QpDrawnPart*>(part)->Finish() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

QUICKPDF_API std::int32_t QuickPDF_AddDrawnPart(void* part)
{
    auto* drawn = static_cast<Quickpdf::QpDrawnPart*>(part);
    QpDocument* doc = Qp().Current;
    if (!drawn || !drawn->Finished() || !doc || !doc->Streamed || !doc->Streamed->Out || doc->Streamed->Drawn ||
        doc->Streamed->Images || !doc->Streamed->Prepared.empty())
        return 0;
    doc->Streamed->Parts.emplace_back(drawn);
    return std::int32_t(doc->Streamed->Parts.size());
}

QUICKPDF_API void QuickPDF_FreeDrawnPart(void* part)
{
    delete static_cast<Quickpdf::QpDrawnPart*>(part);
}

QUICKPDF_API std::int32_t QuickPDF_AddToFileList(const char* list, const char* file)
{
    QStringList& files = Qp().Lists[QpText(list)];
    files.append(QpText(file));
    return std::int32_t(files.size());
}

QUICKPDF_API std::int32_t QuickPDF_FileListCount(const char* list)
{
    return std::int32_t(Qp().Lists.value(QpText(list)).size());
}

QUICKPDF_API std::uint32_t QuickPDF_FileListItem(const char* list, std::int32_t index, char* buffer,
                                                 std::uint32_t size)
{
    const QStringList files = Qp().Lists.value(QpText(list));
    if (index < 1 || index > files.size())
        return 0;
    return QpCopyOut(files[index - 1], buffer, size);
}

QUICKPDF_API std::int32_t QuickPDF_ClearFileList(const char* list)
{
    Qp().Lists.remove(QpText(list));
    return 1;
}

QUICKPDF_API std::int32_t QuickPDF_MergeFileListFast(const char* list, const char* output)
{
    const QStringList files = Qp().Lists.value(QpText(list));
    const QString target = QpText(output);
    if (files.isEmpty() || target.isEmpty())
        return 0;
    try {
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const QString& file : files) {
            sources.push_back(std::make_unique<QPDF>());
            sources.back()->processFile(QFile::encodeName(file).constData());
        }
        Quickpdf::QpFileOutput out(target);
        return out.OpenFile() && QpMerge(sources, out) && out.Commit() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
