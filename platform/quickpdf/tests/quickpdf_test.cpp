/*
 * Exercises the PDF kit through its C interface and judges the files it writes with outside tools:
 * pdfinfo, pdffonts, pdfimages, pdftotext and qpdf, plus rendered pictures of pages. Helpers draw
 * a page, save it and turn a tool's output into text, font rows or a count of differing squares,
 * which the tests then compare. The kit keeps one current document and named file lists between
 * calls, so the tests select a document before using it, remove it afterwards and clear each list
 * they fill. Files go into temporary folders that vanish with the test, which also lets a test
 * count what was left behind.
 */
#include "platform/quickpdf/quickpdf.h"
#include "platform/testing/pdftools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Gives an empty string when the kit answers 0, so the buffer is read only after a call that
// filled it.
QString KitTempPath()
{
    char buffer[1024];
    return QuickPDF_GetTempPath(buffer, sizeof buffer) ? QString::fromUtf8(buffer) : QString();
}

// The page's text lines in the order a reader finds them.
QString KitText(const QString& file)
{
    // The dash as output name makes pdftotext write to its standard output instead of a file
    // beside the PDF.
    return Testing::RunPdfTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

// What pdfinfo says of a file that qpdf finds sound.
QString KitSoundInfo(const QString& file)
{
    // Starts at a value other than 0, so a code that was never filled in cannot pass for success.
    int code = -1;
    Testing::RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    EXPECT_EQ(code, 0) << file.toStdString();
    return Testing::RunPdfTool(QStringLiteral("pdfinfo"), {file});
}

// One page of 210 x 297 mm at 150 dpi with a line of Polish text, kept as a one-page PDF.
QString KitDrawnPage(const QString& folder, const QString& text)
{
    // 210 mm at 150 dpi is 210 / 25.4 * 150 = 1240 pixels and 297 mm is 1754. The same 150 must be
    // given to QuickPDF_LoadFromCanvasDC below, or the page gets another size.
    auto* painter = static_cast<QPainter*>(QuickPDF_GetCanvasDC(1240, 1754));
    EXPECT_NE(painter, nullptr);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter->setFont(font);
    painter->drawText(QPointF(150, 200), text);
    painter->drawRect(QRectF(100, 100, 1040, 1554));
    // Uses up the canvas, so the painter must not be touched after this call.
    const std::int32_t id = QuickPDF_LoadFromCanvasDC(150, 0);
    EXPECT_GT(id, 0);
    // The newest document stands at index DocumentCount, so this selects the one just made. The
    // title and the save below act on the current document.
    EXPECT_EQ(QuickPDF_SelectDocument(QuickPDF_GetDocumentID(QuickPDF_DocumentCount())), 1);
    QuickPDF_SetInformation(2, "Faktura 1/2026");
    // The name comes from the text's hash: other texts get other files in one folder, while the
    // same text drawn again into the same folder overwrites its file.
    const QString file = QDir(folder).filePath(QString::number(qHash(text)) + QStringLiteral(".pdf"));
    EXPECT_EQ(QuickPDF_SaveToFile(file.toUtf8().constData()), 1);
    // The file is complete by now. Dropping the document keeps the kit's document count from
    // growing with every helper call.
    QuickPDF_RemoveDocument(id);
    return file;
}

// The folder must stay the same for the whole run, since callers build paths from it between
// calls, and must be closed to other users.
TEST(QuickPdf, TempFolderIsPrivateAndStable)
{
    const QString dir = KitTempPath();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_EQ(KitTempPath(), dir);
    // Masks out the owner's bits: mode 0700 leaves nothing of the group's and others' bits, so the
    // rest must be empty.
    EXPECT_EQ(QFileInfo(dir).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    char file[1024];
    ASSERT_GT(QuickPDF_GetTempFile("PDF", file, sizeof file), 0u);
    const QFileInfo info(QString::fromUtf8(file));
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("PDF")));
    EXPECT_EQ(info.absolutePath(), dir);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(QuickPDF_DeleteTempFile(file), 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(file)));
}

// Deleting is tried with a file elsewhere, a path that climbs out and back, a link to an outside
// file, and a folder with and without content.
TEST(QuickPdf, DeletesOnlyInsideItsFolderAndNeverFollowsALink)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.txt"));
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    EXPECT_EQ(QuickPDF_DeleteTempFile(victim.toUtf8().constData()), 0);
    // For a folder /t/x this path is /t/x/../x: it begins with the folder's own name but means the
    // folder itself, which is not an entry within it and must be refused.
    EXPECT_EQ(QuickPDF_DeleteTempFile((KitTempPath() + QStringLiteral("/../") + QFileInfo(KitTempPath()).fileName())
                                          .toUtf8()
                                          .constData()),
              0);
    const QString link = QDir(KitTempPath()).filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(victim, link));
    EXPECT_EQ(QuickPDF_DeleteTempFile(link.toUtf8().constData()), 1);
    // isSymLink looks at the link itself, whereas an existence check would follow it to the file
    // outside.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(victim));
    // A folder in the kit's folder goes only when it is empty.
    const QString sub = QDir(KitTempPath()).filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(sub));
    QFile inner(sub + QStringLiteral("/x"));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.close();
    // The folder still holds a file, so the call must answer 0 and leave that file; once it is
    // removed below, the same call succeeds.
    EXPECT_EQ(QuickPDF_DeleteTempFile(sub.toUtf8().constData()), 0);
    EXPECT_TRUE(QFileInfo::exists(sub + QStringLiteral("/x")));
    QFile::remove(sub + QStringLiteral("/x"));
    EXPECT_EQ(QuickPDF_DeleteTempFile(sub.toUtf8().constData()), 1);
}

// Two drawn pages go through a named list into one file, which is then checked for page count,
// title, page size, soundness, text order and embedded fonts.
TEST(QuickPdf, DrawnPagesStayTextAndMergeInListOrder)
{
    QTemporaryDir dir;
    const QString first = KitDrawnPage(dir.path(), QStringLiteral("Strona pierwsza: zażółć 1 234,56 zł"));
    const QString second = KitDrawnPage(dir.path(), QStringLiteral("Strona druga: GĘŚLĄ JAŹŃ 7,00"));
    // Lists live in the kit under their names, so entries left by earlier calls would add pages to
    // this merge.
    QuickPDF_ClearFileList("test");
    QuickPDF_AddToFileList("test", first.toUtf8().constData());
    QuickPDF_AddToFileList("test", second.toUtf8().constData());
    EXPECT_EQ(QuickPDF_FileListCount("test"), 2);
    char item[1024];
    // Items are counted from 1, so index 2 is the second file and index 3, past the end, gives
    // length 0.
    ASSERT_GT(QuickPDF_FileListItem("test", 2, item, sizeof item), 0u);
    EXPECT_EQ(QString::fromUtf8(item), second);
    EXPECT_EQ(QuickPDF_FileListItem("test", 3, item, sizeof item), 0u);

    const QString merged = dir.filePath(QStringLiteral("merged.pdf"));
    ASSERT_EQ(QuickPDF_MergeFileListFast("test", merged.toUtf8().constData()), 1);
    int code = -1;
    const QString info = Testing::RunPdfTool(QStringLiteral("pdfinfo"), {merged}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Faktura 1/2026"))) << info.toStdString();
    // 1240 pixels at 150 dpi are 595.2 points and 1754 are 841.92; the page is expected in whole
    // points, 595 by 842.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts")))
        << info.toStdString();
    Testing::RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), merged}, &code);
    EXPECT_EQ(code, 0);
    const QString text = Testing::RunPdfTool(QStringLiteral("pdftotext"), {merged, QStringLiteral("-")});
    // indexOf gives -1 for a text that is not there. Requiring a to be at least 0 and b to be
    // greater than a proves both texts present and in list order.
    const qsizetype a = text.indexOf(QStringLiteral("zażółć 1 234,56 zł"));
    const qsizetype b = text.indexOf(QStringLiteral("GĘŚLĄ JAŹŃ 7,00"));
    EXPECT_GE(a, 0) << text.toStdString();
    EXPECT_GT(b, a);
    const QString fonts = Testing::RunPdfTool(QStringLiteral("pdffonts"), {merged});
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << fonts.toStdString(); // embedded
    QuickPDF_ClearFileList("test");
    EXPECT_EQ(QuickPDF_FileListCount("test"), 0);
}

// The rows pdffonts gives for the file's fonts.
QStringList KitFonts(const QString& file)
{
    // The first two rows are pdffonts' headings and the line of dashes under them; dropping empty
    // parts removes the one after the last line break, so the list's size is the number of fonts.
    return Testing::RunPdfTool(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

// How many squares of `cell` pixels two pictures of a page differ in visibly, by their mean
// gray (so that the shades a viewer gives the edges of shapes placed a fraction of a pixel
// apart do not count), outside the parts skipped.
int KitDifferentSquares(const QImage& a, const QImage& b, int cell, const QList<QRect>& skipped = {})
{
    // A size mismatch is reported but does not stop the count; the loops keep to the smaller
    // picture so that no pixel is read outside either. Two null pictures would count 0
    // differences, so callers check that a picture was made.
    EXPECT_EQ(a.size(), b.size());
    int different = 0;
    // Only whole squares are compared. With squares of 12 pixels a page 1240 wide is covered up to
    // 1236, and its last 4 columns are left out.
    for (int y = 0; y + cell <= std::min(a.height(), b.height()); y += cell)
        for (int x = 0; x + cell <= std::min(a.width(), b.width()); x += cell) {
            const QRect square(x, y, cell, cell);
            // A square that merely touches a skipped part is left out whole, since its mean would
            // mix in pixels of that part.
            if (std::any_of(skipped.begin(), skipped.end(), [&](const QRect& r) { return r.intersects(square); }))
                continue;
            // The differences keep their signs, so a pixel lighter by 40 beside one darker by 40
            // adds nothing to the sum.
            int sum = 0;
            for (int dy = 0; dy < cell; ++dy)
                for (int dx = 0; dx < cell; ++dx)
                    sum += qGray(a.pixel(x + dx, y + dy)) - qGray(b.pixel(x + dx, y + dy));
            // Compares the mean without dividing: a square counts when its mean gray differs by
            // more than 24 of 255 levels. For 12 pixels the sum must pass 24 * 144 = 3456; for a
            // square of one pixel a difference of 25 is enough.
            if (std::abs(sum) > 24 * cell * cell)
                ++different;
        }
    return different;
}

// Each page file embeds only its own glyphs of the face. The merged file must hold one font that
// serves all three pages, with no glyph lost or exchanged.
TEST(QuickPdf, AMergeEmbedsEachFaceOnceWithTheGlyphsOfEveryPage)
{
    QTemporaryDir dir;
    // The three texts use largely different characters, so a font taken from one page alone would
    // lack glyphs of the others.
    const QStringList texts{QStringLiteral("Strona pierwsza: zażółć 1 234,56 zł"),
                            QStringLiteral("ĘŚĄŻŹĆŃÓŁ 987 – „cytat”"), QStringLiteral("xyz qvw @#% {[()]}")};
    QStringList pages;
    for (const QString& text : texts)
        pages << KitDrawnPage(dir.path(), text);
    QuickPDF_ClearFileList("faces");
    for (const QString& page : pages)
        QuickPDF_AddToFileList("faces", page.toUtf8().constData());
    const QString merged = dir.filePath(QStringLiteral("merged.pdf"));
    ASSERT_EQ(QuickPDF_MergeFileListFast("faces", merged.toUtf8().constData()), 1);
    QuickPDF_ClearFileList("faces");
    // One font of the face for the three pages, embedded.
    const QStringList fonts = KitFonts(merged);
    ASSERT_EQ(fonts.size(), 1) << fonts.join(u'\n').toStdString();
    EXPECT_TRUE(fonts.front().contains(QStringLiteral("DejaVuSans"))) << fonts.front().toStdString();
    EXPECT_TRUE(fonts.front().contains(QStringLiteral(" yes "))) << fonts.front().toStdString();
    int code = -1;
    Testing::RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), merged}, &code);
    EXPECT_EQ(code, 0);
    // Every page's text reads back, and every page looks as its own file: the font holds the
    // glyphs of every page.
    const QString text = KitText(merged);
    // Starts at -1 so that a first text at position 0 passes, while a text not found, also -1,
    // fails. Each later text must lie after the one before.
    qsizetype at = -1;
    for (int n = 0; n < texts.size(); ++n) {
        const qsizetype next = text.indexOf(texts[n]);
        EXPECT_GT(next, at) << text.toStdString();
        at = next;
        const QImage alone = Testing::PdfPageImage(pages[n], 1, 72);
        ASSERT_FALSE(alone.isNull());
        // Squares of one pixel at 72 dpi compare the pages pixel by pixel. Pages count from 1 and
        // the list of files from 0, hence n + 1.
        EXPECT_EQ(KitDifferentSquares(Testing::PdfPageImage(merged, n + 1, 72), alone, 1), 0) << "page " << n + 1;
    }
}

// Draws on the canvas shapes and texts of every kind the renderer and the kit's callers draw:
// text in two faces, one with joined letters, clipped, turned and half transparent; fills,
// outlines, dashes, an ellipse, a polygon and a picture with transparent parts.
void KitDrawEveryKind(QPainter& painter)
{
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(36);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(48);
    bold.setBold(true);
    painter.setFont(sans);
    painter.drawText(QPointF(100, 120), QStringLiteral("Zażółć gęślą jaźń – finanse, 1 234,56 zł"));
    painter.setFont(bold);
    painter.setPen(QColor(0x20, 0x40, 0xC0));
    painter.drawText(QRectF(100, 160, 900, 120), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Razem: 99,00"));
    painter.save();
    // The clip is 250 pixels wide and the text runs past it. Saving and restoring the painter
    // keeps the clip from cutting the shapes drawn later.
    painter.setClipRect(QRectF(100, 300, 250, 60));
    painter.setFont(sans);
    painter.drawText(QPointF(100, 345), QStringLiteral("Tekst przycięty do prostokąta"));
    painter.restore();
    painter.save();
    // Moves, turns and stretches to one and a half times the width only, so the glyphs need a full
    // matrix and not just a font size.
    painter.translate(600, 700);
    painter.rotate(-30);
    painter.scale(1.5, 1);
    painter.setPen(Qt::black);
    painter.setFont(sans);
    painter.drawText(QPointF(0, 0), QStringLiteral("Obrócony napis"));
    painter.restore();
    painter.fillRect(QRectF(100, 800, 400, 150), QColor(0, 0, 0, 128));
    // Qt measures dashes in pen widths, so this 6 pixel pen also tests that the pattern is scaled
    // with the pen.
    painter.setPen(QPen(Qt::black, 6, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(600, 800, 400, 150));
    painter.setPen(QPen(QColor(0, 0x80, 0), 4));
    painter.setBrush(QColor(0xC0, 0xE0, 0xC0));
    painter.drawEllipse(QRectF(100, 1000, 300, 200));
    painter.drawPolygon(QPolygonF({QPointF(600, 1000), QPointF(1000, 1050), QPointF(700, 1200)}));
    painter.drawLine(QLineF(100, 1250, 1100, 1300));
    // 40 pixels are drawn at a size of 400, ten times as large. The ten opaque rows at the top
    // become a red band 100 pixels high, and the transparent rest must let the paper show.
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int i = 0; i < 40; ++i)
        for (int k = 0; k < 10; ++k)
            picture.setPixel(i, k, qRgba(200, 0, 0, 255));
    painter.drawImage(QRectF(100, 1350, 400, 400), picture);
}

// Qt's own writer serves as the reference: one page is drawn by each writer, and the two are
// compared in fonts, looks and word positions.
TEST(QuickPdf, PagesTheKitDrawsItselfLookAndReadAsQtsWriterDrawsThem)
{
    QTemporaryDir dir;
    // The same page twice: the second with a gradient, which the kit leaves to Qt's writer.
    const QRect gradient(1040, 1560, 150, 150);
    QStringList pages;
    for (int n = 0; n < 2; ++n) {
        auto* painter = static_cast<QPainter*>(QuickPDF_GetCanvasDC(1240, 1754));
        ASSERT_NE(painter, nullptr);
        KitDrawEveryKind(*painter);
        // Only the second page gets the gradient, which is what sends it to the other writer. It
        // sits in a corner that the other shapes leave free, so it can be skipped in the
        // comparison.
        if (n == 1) {
            QLinearGradient shade(gradient.topLeft(), gradient.bottomRight());
            shade.setColorAt(0, Qt::white);
            shade.setColorAt(1, Qt::black);
            painter->fillRect(gradient, shade);
        }
        const std::int32_t id = QuickPDF_LoadFromCanvasDC(150, 0);
        ASSERT_GT(id, 0);
        QuickPDF_SelectDocument(id);
        QuickPDF_SetInformation(2, "Wszystko");
        pages << dir.filePath(QStringLiteral("strona%1.pdf").arg(n));
        ASSERT_EQ(QuickPDF_SaveToFile(pages.back().toUtf8().constData()), 1);
        QuickPDF_RemoveDocument(id);
    }
    // The kit embeds its faces as subsets of the glyphs used; Qt's writer its own way.
    EXPECT_TRUE(KitFonts(pages[0]).join(u'\n').contains(QRegularExpression(QStringLiteral("yes +yes +yes"))))
        << KitFonts(pages[0]).join(u'\n').toStdString();
    EXPECT_FALSE(KitFonts(pages[1]).join(u'\n').contains(QRegularExpression(QStringLiteral("yes +yes +yes"))));
    // Drawn at the canvas's 150 dpi, the two look the same in every square of 2 mm but for the
    // gradient's corner and the picture, which Qt's writer keeps as a JPEG, its edges blurred:
    // in both it is a red band across the top of its square, transparent below.
    const QImage kit = Testing::PdfPageImage(pages[0], 1, 150), qt = Testing::PdfPageImage(pages[1], 1, 150);
    ASSERT_FALSE(kit.isNull());
    const QRect picture(100, 1350, 400, 400);
    // 12 pixels at 150 dpi are 12 / 150 * 25.4 = 2.03 mm.
    EXPECT_EQ(KitDifferentSquares(kit, qt, 12, {gradient, picture}), 0);
    for (const QImage& shown : {kit, qt}) {
        // 50 pixels below the top is the middle of the red band. qGray of (200, 0, 0) is 200 * 11
        // / 32 = 68, below the limit of 100; near the bottom the white paper must show through as
        // 255.
        EXPECT_LT(qGray(shown.pixel(picture.center().x(), picture.top() + 50)), 100);
        EXPECT_EQ(qGray(shown.pixel(picture.center().x(), picture.bottom() - 50)), 255);
    }
    // And they read the same: the same words where Qt's writer puts them.
    auto words = [](const QString& file) {
        // Captures the four edges of a word's box and then the word, as pdftotext's bbox output
        // gives them.
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
        QStringList out;
        // Each entry is the word followed by its box rounded to a tenth of a point, so tiny
        // differences in how the writers round numbers do not matter but a shifted word does.
        for (const QRegularExpressionMatch& m : word.globalMatch(Testing::RunPdfTool(QStringLiteral("pdftotext"),
                                                                         {QStringLiteral("-bbox"), file, QStringLiteral("-")})))
            out << m.captured(5) + QStringLiteral(" %1 %2 %3 %4")
                                       .arg(m.captured(1).toDouble(), 0, 'f', 1)
                                       .arg(m.captured(2).toDouble(), 0, 'f', 1)
                                       .arg(m.captured(3).toDouble(), 0, 'f', 1)
                                       .arg(m.captured(4).toDouble(), 0, 'f', 1);
        return out;
    };
    const QStringList kitWords = words(pages[0]);
    // The texts drawn hold about 16 words. Without this lower bound, two files that yield no words
    // at all would count as equal.
    EXPECT_GE(kitWords.size(), 15);
    EXPECT_EQ(kitWords.join(u'\n').toStdString(), words(pages[1]).join(u'\n').toStdString());
}

// A PDF file of the objects given (numbered from 1, the first the catalogue), as another
// program may write one.
QByteArray KitPdfOf(const QList<QByteArray>& objects)
{
    // Every offset in the table counts bytes from the start of this array, so nothing may be put
    // in front once the first object is written.
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is added. The header line is 9 bytes, so object 1
        // is listed at 0000000009.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    // The table has one entry more than there are objects: entry 0 is the head of the free list.
    // Each entry must be exactly 20 bytes, which is why there is a space before its line break.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // The root is fixed to object 1, so the list must begin with the catalogue. The number after
    // startxref is where the table begins, from which a reader finds everything else.
    return pdf + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(table) + "\n%%EOF\n";
}

// The merge has to unite the kit's own fonts while copying a foreign file whose font is not
// embedded and whose second page has no resources to look into.
TEST(QuickPdf, AMergeTakesTheFilesOfOtherProgramsAsTheyAre)
{
    QTemporaryDir dir;
    const QString kit = KitDrawnPage(dir.path(), QStringLiteral("Strona z zestawu: 12,50 zł"));
    // A page in a simple font of the standard fourteen and a page without resources.
    const QByteArray text = "BT /F1 24 Tf 72 700 Td (Hello Type1) Tj ET";
    const QString other = dir.filePath(QStringLiteral("inny.pdf"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The references in the texts count on the order of the list: 1 catalogue, 2 page tree, 3
    // first page, 4 its content, 5 second page. Putting an object in between would shift them.
    file.write(KitPdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font "
                         "<< /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>",
                         "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"}));
    file.close();
    QuickPDF_ClearFileList("others");
    // The kit's page is listed before and after the foreign file, giving 1 + 2 + 1 = 4 pages and
    // two copies of its font to unite.
    for (const QString& page : {kit, other, kit})
        QuickPDF_AddToFileList("others", page.toUtf8().constData());
    const QString merged = dir.filePath(QStringLiteral("razem.pdf"));
    ASSERT_EQ(QuickPDF_MergeFileListFast("others", merged.toUtf8().constData()), 1);
    QuickPDF_ClearFileList("others");
    EXPECT_TRUE(KitSoundInfo(merged).contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    const QString shown = KitText(merged);
    EXPECT_EQ(shown.count(QStringLiteral("Strona z zestawu: 12,50 zł")), 2) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Hello Type1"))) << shown.toStdString();
    const QStringList fonts = KitFonts(merged);
    // One row for the kit's face, shared by its two pages, and one for Helvetica.
    EXPECT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();
    EXPECT_EQ(fonts.filter(QStringLiteral("Helvetica")).size(), 1) << fonts.join(u'\n').toStdString();
}

// A face's fonts that the merge cannot read as a whole stay on their pages as they are.
TEST(QuickPdf, AFaceWhoseFontsCannotAllBeReadStaysOnItsPages)
{
    QTemporaryDir dir;
    const QString kit = KitDrawnPage(dir.path(), QStringLiteral("Strona z zestawu: 12,50 zł"));
    QFile kitFile(kit);
    ASSERT_TRUE(kitFile.open(QIODevice::ReadOnly));
    // The kit marks a font with a key of its face. It is read from a real file here, since the
    // foreign file below must carry the very same key to fall into the same group.
    static const QRegularExpression faceKey(QStringLiteral("/QmFace \\(([0-9a-f]+)\\)"));
    // Latin-1 turns each byte into one character, so compressed parts of the file cannot upset the
    // search.
    const QRegularExpressionMatch key = faceKey.match(QString::fromLatin1(kitFile.readAll()));
    ASSERT_TRUE(key.hasMatch());
    // Another file names the same face, with a font file that is no font.
    const QByteArray text = "BT /F1 24 Tf 72 700 Td <0001> Tj ET";
    // Maps code 0001 to the letter A, so the broken font still has a valid text map and only its
    // font file is unreadable.
    const QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap 1 begincodespacerange <0000> "
                           "<FFFF> endcodespacerange 1 beginbfchar <0001> <0041> endbfchar endcmap end end";
    const QString broken = dir.filePath(QStringLiteral("zepsuta.pdf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Objects by number: 3 page, 4 font, 5 its descendant, 6 descriptor with the face's key, 7
    // font file, 8 content, 9 text map. The font file's length of 10 is that of the words in it.
    file.write(KitPdfOf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 8 0 R /Resources << /Font << /F1 4 0 R >> >> >>",
         "<< /Type /Font /Subtype /Type0 /BaseFont /AAAAAA+Broken /Encoding /Identity-H /DescendantFonts [5 0 R] "
         "/ToUnicode 9 0 R >>",
         "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /AAAAAA+Broken /CIDSystemInfo << /Registry (Adobe) "
         "/Ordering (Identity) /Supplement 0 >> /FontDescriptor 6 0 R /CIDToGIDMap /Identity /W [1 [600]] >>",
         "<< /Type /FontDescriptor /FontName /AAAAAA+Broken /Flags 4 /FontBBox [0 -200 1000 800] /ItalicAngle 0 "
         "/Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 7 0 R /QmFace (" +
             key.captured(1).toLatin1() + ") >>",
         "<< /Length 10 >>\nstream\nnot a font\nendstream",
         "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
         "<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" + map + "\nendstream"}));
    file.close();
    QuickPDF_ClearFileList("broken");
    for (const QString& page : {kit, broken, kit})
        QuickPDF_AddToFileList("broken", page.toUtf8().constData());
    const QString merged = dir.filePath(QStringLiteral("razem.pdf"));
    // One unreadable font must not fail the merge; only the uniting of that face is given up.
    ASSERT_EQ(QuickPDF_MergeFileListFast("broken", merged.toUtf8().constData()), 1);
    QuickPDF_ClearFileList("broken");
    EXPECT_TRUE(KitSoundInfo(merged).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    EXPECT_EQ(KitText(merged).count(QStringLiteral("Strona z zestawu: 12,50 zł")), 2);
    // The two copies of the kit's page keep their own font, beside the other file's.
    const QStringList fonts = KitFonts(merged);
    // Two copies of the kit's font, not united, and the broken one make three.
    EXPECT_EQ(fonts.size(), 3) << fonts.join(u'\n').toStdString();
    EXPECT_EQ(fonts.filter(QStringLiteral("Broken")).size(), 1) << fonts.join(u'\n').toStdString();
    const QImage alone = Testing::PdfPageImage(kit, 1, 72);
    for (const int page : {1, 3})
        EXPECT_EQ(KitDifferentSquares(Testing::PdfPageImage(merged, page, 72), alone, 1), 0) << "page " << page;
}

// A run's page files mostly use the same glyphs of a face, whose font entries the kit writes
// once: a page file written after pages of other glyphs holds the glyphs of its own text, and
// reads and looks as the same page written first.
TEST(QuickPdf, APageFileAfterPagesOfOtherGlyphsHoldsItsOwn)
{
    // Separate folders are needed because the helper names files by their text: the shared text
    // drawn twice into one folder would overwrite the first file.
    QTemporaryDir first, later, alone;
    const QString shared = QStringLiteral("Ąą Bb 1 234,56 zł");
    const QString other = QStringLiteral("xyz ŻŹĆ @#% {[()]}");
    // The page of the other glyphs as a thread draws it that wrote nothing before.
    QString otherAlone;
    // Joined at once, so this thread and the test never use the kit's current document at the same
    // time.
    std::thread([&] { otherAlone = KitDrawnPage(alone.path(), other); }).join();
    // A braced list is evaluated from left to right, so the files are written in this order:
    // shared, other, shared again.
    const QStringList pages{KitDrawnPage(first.path(), shared), KitDrawnPage(first.path(), other),
                            KitDrawnPage(later.path(), shared)};
    const QStringList texts{shared, other, shared};
    for (int n = 0; n < pages.size(); ++n) {
        EXPECT_TRUE(KitText(pages[n]).contains(texts[n])) << KitText(pages[n]).toStdString();
        const QStringList fonts = KitFonts(pages[n]);
        ASSERT_EQ(fonts.size(), 1);
        EXPECT_TRUE(fonts.front().contains(QRegularExpression(QStringLiteral("yes +yes +yes")))) << fonts.front().toStdString();
    }
    const QImage shown = Testing::PdfPageImage(pages[0], 1, 72);
    ASSERT_FALSE(shown.isNull());
    // The shared page written last must match the one written first, pixel by pixel, despite the
    // page of other glyphs between them.
    EXPECT_EQ(KitDifferentSquares(Testing::PdfPageImage(pages[2], 1, 72), shown, 1), 0);
    EXPECT_EQ(KitDifferentSquares(Testing::PdfPageImage(pages[1], 1, 72), Testing::PdfPageImage(otherAlone, 1, 72), 1), 0);
    // The counter-check: pages of different texts must differ, otherwise the zeros above would
    // prove nothing.
    EXPECT_NE(KitDifferentSquares(Testing::PdfPageImage(pages[1], 1, 72), shown, 1), 0);
}

TEST(QuickPdf, AMergeThatFailsWritesNothing)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.pdf"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    QuickPDF_ClearFileList("bad");
    QuickPDF_AddToFileList("bad", broken.toUtf8().constData());
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_EQ(QuickPDF_MergeFileListFast("bad", target.toUtf8().constData()), 0);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Hidden files are counted too, so a half-written output under a temporary name would show up.
    // Only the broken input may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A list that was never filled has nothing to merge and also gives 0.
    EXPECT_EQ(QuickPDF_MergeFileListFast("none", target.toUtf8().constData()), 0);
    QuickPDF_ClearFileList("bad");
}

TEST(QuickPdf, PlacedImagesFillLandscapePagesAtTheirOwnSize)
{
    QTemporaryDir dir;
    // A landscape A4 page at 300 dpi: 297 / 25.4 * 300 = 3507 pixels by 2480.
    QImage page(3507, 2480, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString png = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(page.save(png));
    const std::int32_t id = QuickPDF_NewDocument();
    QuickPDF_SelectDocument(QuickPDF_GetDocumentID(QuickPDF_DocumentCount()));
    for (int n = 1; n <= 2; ++n) {
        // A new document already has its first page, so only the second is added.
        if (n > 1) {
            EXPECT_EQ(QuickPDF_NewPage(), 2);
        }
        QuickPDF_SelectPage(n);
        // Units come first, as the numbers that follow are read in them: 297 by 210 is meant in
        // millimetres.
        QuickPDF_SetMeasurementUnits(1);
        QuickPDF_SetPageDimensions(297, 210);
        // The kit reads the file only at the save, so the picture must stay on disk until then.
        const std::int32_t image = QuickPDF_AddImageFromFile(png.toUtf8().constData(), 0);
        ASSERT_GT(image, 0);
        QuickPDF_SelectImage(image);
        // The origin is at the bottom left, so the top edge lies at 210, the page's full height,
        // and the image reaches down to 0.
        EXPECT_EQ(QuickPDF_DrawImage(0, 210, 297, 210), 1);
    }
    EXPECT_EQ(QuickPDF_PageCount(), 2);
    EXPECT_EQ(QuickPDF_AddImageFromFile(dir.filePath(QStringLiteral("none.png")).toUtf8().constData(), 0), 0);
    QuickPDF_SetInformation(2, "Obrazy");
    const QString target = dir.filePath(QStringLiteral("images.pdf"));
    ASSERT_EQ(QuickPDF_SaveToFile(target.toUtf8().constData()), 1);
    QuickPDF_RemoveDocument(id);
    const QString list = Testing::RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target});
    // The images must keep their own pixel size, one for each page, and not be scaled to the page.
    EXPECT_EQ(list.count(QStringLiteral(" 3507  2480 ")), 2) << list.toStdString();
    const QString info = Testing::RunPdfTool(QStringLiteral("pdfinfo"), {target});
    // 297 mm are 841.89 points and 210 mm are 595.276; the exact size and the one in whole points
    // are both accepted.
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.276")) || info.contains(QStringLiteral("842 x 595")))
        << info.toStdString();
}



// Draws a line of text on a canvas of pixels at `dpi`.
void KitWrite(void* canvas, double dpi, const QString& text)
{
    auto* painter = static_cast<QPainter*>(canvas);
    // A fatal assertion in a helper ends the helper only; the calling test goes on with the
    // failure recorded.
    ASSERT_NE(painter, nullptr);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A sixth of an inch is 12 points at any resolution: 25 pixels at 150 dpi. The text starts one
    // inch from the left and from the top.
    font.setPixelSize(int(dpi / 6));
    painter->setFont(font);
    painter->drawText(QPointF(dpi, dpi), text);
}

// The target path must stay empty until the save, the save must name that same path, and removing
// the document must clean up after itself.
TEST(QuickPdf, ADocumentWrittenAsItIsMadeAppearsWholeAtItsSaveAndNotAtAllWhenRemoved)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("strumien.pdf"));
    const QByteArray name = target.toUtf8();
    const std::int32_t id = QuickPDF_NewDocumentToFile(name.constData());
    ASSERT_GT(id, 0);
    // Such a document takes its title only before the first page is drawn, so this stands ahead of
    // the loop.
    QuickPDF_SetInformation(2, "Księga 1/2026");
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            EXPECT_EQ(QuickPDF_NewPage(), page);
        // The size has to be set before the canvas is asked for, since it can no longer change
        // once something is on the page.
        QuickPDF_SetMeasurementUnits(1);
        QuickPDF_SetPageDimensions(297, 210);
        KitWrite(QuickPDF_GetPageCanvas(150), 150, QStringLiteral("Strona %1: zażółć gęślą jaźń").arg(page));
    }
    // Images are for documents of images.
    QImage gray(10, 10, QImage::Format_Grayscale8);
    gray.fill(0);
    // The kit takes the prepared image even when it refuses it, so freeing it here would free it
    // twice.
    EXPECT_EQ(QuickPDF_AddPreparedImage(QuickPDF_PrepareImage(&gray)), 0);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Saving under another name is refused without spoiling the document, which the next call
    // saves properly.
    EXPECT_EQ(QuickPDF_SaveToFile(dir.filePath(QStringLiteral("inny.pdf")).toUtf8().constData()), 0);
    ASSERT_EQ(QuickPDF_SaveToFile(name.constData()), 1);
    QuickPDF_RemoveDocument(id);
    const QString info = KitSoundInfo(target);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Księga 1/2026"))) << info.toStdString();
    const QString text = KitText(target);
    const qsizetype first = text.indexOf(QStringLiteral("Strona 1: zażółć gęślą jaźń"));
    EXPECT_GE(first, 0) << text.toStdString();
    // Together with the next check and the one above, this proves all three texts found: page 1 at
    // 0 or later, page 2 after it and page 3 after that.
    EXPECT_GT(text.indexOf(QStringLiteral("Strona 3")), text.indexOf(QStringLiteral("Strona 2")));
    EXPECT_GT(text.indexOf(QStringLiteral("Strona 2")), first);

    // Removed before its save: neither the file nor anything beside it is left.
    const QString dropped = dir.filePath(QStringLiteral("porzucony.pdf"));
    const std::int32_t other = QuickPDF_NewDocumentToFile(dropped.toUtf8().constData());
    ASSERT_GT(other, 0);
    // Something is drawn first, so the document is removed in the middle of a page and not while
    // still empty.
    KitWrite(QuickPDF_GetPageCanvas(150), 150, QStringLiteral("nic"));
    QuickPDF_RemoveDocument(other);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("strumien.pdf")});
    // A folder that is not there gives no document.
    EXPECT_EQ(QuickPDF_NewDocumentToFile(dir.filePath(QStringLiteral("brak/plik.pdf")).toUtf8().constData()), 0);
}

// Follows a bitmap from preparation on several threads to the pixels that come back out of the
// saved PDF.
TEST(QuickPdf, PreparedPageImagesKeepFourShadesOfGrayAndFillTheirPages)
{
    // A landscape page at 300 dpi: black text, a shaded field of the forms' light gray and paper.
    QImage page(3508, 2480, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the threads start reading the picture.
        QPainter painter(&page);
        painter.fillRect(QRect(100, 100, 400, 200), Qt::black);
        painter.fillRect(QRect(100, 400, 400, 200), QColor(0xC0, 0xC0, 0xC0));
        painter.fillRect(QRect(100, 700, 400, 200), QColor(0x60, 0x60, 0x60));
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("obrazy.pdf"));
    const std::int32_t id = QuickPDF_NewDocumentToFile(target.toUtf8().constData());
    ASSERT_GT(id, 0);
    QuickPDF_SetInformation(2, "Obrazy");
    // Images prepared on several threads at once are the same image.
    constexpr int kPages = 4;
    void* prepared[kPages] = {};
    std::vector<std::thread> threads;
    // Every thread writes its own slot and only reads the shared page, so no lock is needed; the
    // slots are read after all threads have joined.
    for (int n = 0; n < kPages; ++n)
        threads.emplace_back([&, n] { prepared[n] = QuickPDF_PrepareImage(&page); });
    for (std::thread& thread : threads)
        thread.join();
    for (int n = 1; n <= kPages; ++n) {
        if (n > 1)
            EXPECT_EQ(QuickPDF_NewPage(), n);
        QuickPDF_SetMeasurementUnits(1);
        QuickPDF_SetPageDimensions(297, 210);
        // From here on the kit owns the image, so none of the slots is freed by the test.
        const std::int32_t image = QuickPDF_AddPreparedImage(prepared[n - 1]);
        ASSERT_GT(image, 0);
        QuickPDF_SelectImage(image);
        EXPECT_EQ(QuickPDF_DrawImage(0, 210, 297, 210), 1);
    }
    // A drawn page does not go into a document of images.
    EXPECT_EQ(QuickPDF_GetPageCanvas(300), nullptr);
    const QImage none;
    EXPECT_EQ(QuickPDF_PrepareImage(&none), nullptr);
    ASSERT_EQ(QuickPDF_SaveToFile(target.toUtf8().constData()), 1);
    QuickPDF_RemoveDocument(id);

    const QString info = KitSoundInfo(target);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Obrazy"))) << info.toStdString();
    const QString list = Testing::RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target});
    // One gray component of 2 bits makes the four shades, and 3508 pixels over 297 mm give the 300
    // dpi in both directions.
    EXPECT_EQ(list.count(QRegularExpression(QStringLiteral(" 3508 +2480 +gray +1 +2 .* 300 +300 "))), kPages)
        << list.toStdString();
    EXPECT_TRUE(KitText(target).trimmed().isEmpty());
    // Black, the light gray field as the lighter of the two grays, the dark one as the darker.
    int code = -1;
    Testing::RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), target, dir.filePath(QStringLiteral("img"))}, &code);
    ASSERT_EQ(code, 0);
    QStringList shown;
    for (int n = 0; n < kPages; ++n) {
        // pdfimages numbers its files from 000, with three digits.
        QFile png(dir.filePath(QStringLiteral("img-%1.png").arg(n, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        // The whole PNG files are compared as text, so one differing pixel among the four would be
        // noticed.
        shown << QString::fromLatin1(png.readAll().toBase64());
    }
    EXPECT_EQ(shown.count(shown.front()), kPages);
    const QImage first(dir.filePath(QStringLiteral("img-000.png")));
    ASSERT_EQ(first.size(), QSize(3508, 2480));
    EXPECT_EQ(qGray(first.pixel(200, 200)), 0);
    // Two bits give the shades 0, 85, 170 and 255. The light field 0xC0 is 192, nearest to 170;
    // the dark one 0x60 is 96, nearest to 85.
    EXPECT_EQ(qGray(first.pixel(200, 500)), 170);
    EXPECT_EQ(qGray(first.pixel(200, 800)), 85);
    EXPECT_EQ(qGray(first.pixel(1000, 1000)), 255);
}

// Threads may finish in any order, but the pages must follow the order in which the parts are
// added. The document sets no title itself, so the one found must come from the parts.
TEST(QuickPdf, PartsDrawnOnTheirOwnThreadsJoinInOrderUnderTheFirstTitle)
{
    constexpr int kParts = 3;
    void* parts[kParts] = {};
    std::vector<std::thread> threads;
    // The number is captured by value, because the loop changes it while the threads run; the
    // array is shared, one slot for each thread.
    for (int k = 0; k < kParts; ++k)
        threads.emplace_back([&parts, k] {
            parts[k] = QuickPDF_NewDrawnPart(150, "Rejestr 2026");
            // No call for a new page is needed here: each request for a canvas starts the part's
            // next page.
            for (int page = 1; page <= 2; ++page)
                KitWrite(QuickPDF_DrawnPartCanvas(parts[k], 210, 297), 150,
                         QStringLiteral("Część %1 strona %2").arg(k + 1).arg(page));
            // Must run on the thread that drew the part, hence before the join and not in the loop
            // that adds the parts.
            EXPECT_EQ(QuickPDF_EndDrawnPart(parts[k]), 1);
        });
    for (std::thread& thread : threads)
        thread.join();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("czesci.pdf"));
    const std::int32_t id = QuickPDF_NewDocumentToFile(target.toUtf8().constData());
    ASSERT_GT(id, 0);
    // The answer is the number of parts held so far, 1 to 3. A part that was taken belongs to the
    // document and is not freed here.
    for (int k = 0; k < kParts; ++k)
        EXPECT_EQ(QuickPDF_AddDrawnPart(parts[k]), k + 1);
    // The document is made of parts alone.
    EXPECT_EQ(QuickPDF_GetPageCanvas(150), nullptr);
    ASSERT_EQ(QuickPDF_SaveToFile(target.toUtf8().constData()), 1);
    QuickPDF_RemoveDocument(id);
    const QString info = KitSoundInfo(target);
    // Three parts of two pages each.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Rejestr 2026"))) << info.toStdString();
    const QString text = KitText(target);
    qsizetype at = -1;
    for (int k = 1; k <= kParts; ++k)
        for (int page = 1; page <= 2; ++page) {
            const qsizetype next = text.indexOf(QStringLiteral("Część %1 strona %2").arg(k).arg(page));
            EXPECT_GT(next, at) << text.toStdString();
            at = next;
        }

    // A part not finished on its thread is not taken: it stays to be discarded there.
    std::thread([] {
        void* unfinished = QuickPDF_NewDrawnPart(150, "x");
        KitWrite(QuickPDF_DrawnPartCanvas(unfinished, 210, 297), 150, QStringLiteral("nic"));
        EXPECT_EQ(QuickPDF_AddDrawnPart(unfinished), 0);
        // An answer of 0 leaves the part with the caller, and an unfinished one has to be
        // discarded on the thread that drew it.
        QuickPDF_FreeDrawnPart(unfinished);
    }).join();
    // Neither the parts nor the document may leave files of their own beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("czesci.pdf")});
}

} // namespace
