#include "platform/quickpdf/quickpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString KitTempPath()
{
    char buffer[1024];
    return QuickPDF_GetTempPath(buffer, sizeof buffer) ? QString::fromUtf8(buffer) : QString();
}

// Runs a poppler or qpdf tool; its standard output, and its exit code in `code`.
QString KitTool(const QString& program, const QStringList& arguments, int* code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (code)
        *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One page of 210 x 297 mm at 150 dpi with a line of Polish text, kept as a one-page PDF.
QString KitDrawnPage(const QString& folder, const QString& text)
{
    auto* painter = static_cast<QPainter*>(QuickPDF_GetCanvasDC(1240, 1754));
    EXPECT_NE(painter, nullptr);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter->setFont(font);
    painter->drawText(QPointF(150, 200), text);
    painter->drawRect(QRectF(100, 100, 1040, 1554));
    const std::int32_t id = QuickPDF_LoadFromCanvasDC(150, 0);
    EXPECT_GT(id, 0);
    EXPECT_EQ(QuickPDF_SelectDocument(QuickPDF_GetDocumentID(QuickPDF_DocumentCount())), 1);
    QuickPDF_SetInformation(2, "Faktura 1/2026");
    const QString file = QDir(folder).filePath(QString::number(qHash(text)) + QStringLiteral(".pdf"));
    EXPECT_EQ(QuickPDF_SaveToFile(file.toUtf8().constData()), 1);
    QuickPDF_RemoveDocument(id);
    return file;
}

TEST(QuickPdf, TempFolderIsPrivateAndStable)
{
    const QString dir = KitTempPath();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_EQ(KitTempPath(), dir);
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

TEST(QuickPdf, DeletesOnlyInsideItsFolderAndNeverFollowsALink)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.txt"));
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    EXPECT_EQ(QuickPDF_DeleteTempFile(victim.toUtf8().constData()), 0);
    EXPECT_EQ(QuickPDF_DeleteTempFile((KitTempPath() + QStringLiteral("/../") + QFileInfo(KitTempPath()).fileName())
                                          .toUtf8()
                                          .constData()),
              0);
    const QString link = QDir(KitTempPath()).filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(victim, link));
    EXPECT_EQ(QuickPDF_DeleteTempFile(link.toUtf8().constData()), 1);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(victim));
    // A folder in the kit's folder goes only when it is empty.
    const QString sub = QDir(KitTempPath()).filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(sub));
    QFile inner(sub + QStringLiteral("/x"));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.close();
    EXPECT_EQ(QuickPDF_DeleteTempFile(sub.toUtf8().constData()), 0);
    EXPECT_TRUE(QFileInfo::exists(sub + QStringLiteral("/x")));
    QFile::remove(sub + QStringLiteral("/x"));
    EXPECT_EQ(QuickPDF_DeleteTempFile(sub.toUtf8().constData()), 1);
}

TEST(QuickPdf, DrawnPagesStayTextAndMergeInListOrder)
{
    QTemporaryDir dir;
    const QString first = KitDrawnPage(dir.path(), QStringLiteral("Strona pierwsza: zażółć 1 234,56 zł"));
    const QString second = KitDrawnPage(dir.path(), QStringLiteral("Strona druga: GĘŚLĄ JAŹŃ 7,00"));
    QuickPDF_ClearFileList("test");
    QuickPDF_AddToFileList("test", first.toUtf8().constData());
    QuickPDF_AddToFileList("test", second.toUtf8().constData());
    EXPECT_EQ(QuickPDF_FileListCount("test"), 2);
    char item[1024];
    ASSERT_GT(QuickPDF_FileListItem("test", 2, item, sizeof item), 0u);
    EXPECT_EQ(QString::fromUtf8(item), second);
    EXPECT_EQ(QuickPDF_FileListItem("test", 3, item, sizeof item), 0u);

    const QString merged = dir.filePath(QStringLiteral("merged.pdf"));
    ASSERT_EQ(QuickPDF_MergeFileListFast("test", merged.toUtf8().constData()), 1);
    int code = -1;
    const QString info = KitTool(QStringLiteral("pdfinfo"), {merged}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Faktura 1/2026"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts")))
        << info.toStdString();
    KitTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), merged}, &code);
    EXPECT_EQ(code, 0);
    const QString text = KitTool(QStringLiteral("pdftotext"), {merged, QStringLiteral("-")});
    const qsizetype a = text.indexOf(QStringLiteral("zażółć 1 234,56 zł"));
    const qsizetype b = text.indexOf(QStringLiteral("GĘŚLĄ JAŹŃ 7,00"));
    EXPECT_GE(a, 0) << text.toStdString();
    EXPECT_GT(b, a);
    const QString fonts = KitTool(QStringLiteral("pdffonts"), {merged});
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << fonts.toStdString(); // embedded
    QuickPDF_ClearFileList("test");
    EXPECT_EQ(QuickPDF_FileListCount("test"), 0);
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(QuickPDF_MergeFileListFast("none", target.toUtf8().constData()), 0);
    QuickPDF_ClearFileList("bad");
}

TEST(QuickPdf, PlacedImagesFillLandscapePagesAtTheirOwnSize)
{
    QTemporaryDir dir;
    QImage page(3507, 2480, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString png = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(page.save(png));
    const std::int32_t id = QuickPDF_NewDocument();
    QuickPDF_SelectDocument(QuickPDF_GetDocumentID(QuickPDF_DocumentCount()));
    for (int n = 1; n <= 2; ++n) {
        if (n > 1) {
            EXPECT_EQ(QuickPDF_NewPage(), 2);
        }
        QuickPDF_SelectPage(n);
        QuickPDF_SetMeasurementUnits(1);
        QuickPDF_SetPageDimensions(297, 210);
        const std::int32_t image = QuickPDF_AddImageFromFile(png.toUtf8().constData(), 0);
        ASSERT_GT(image, 0);
        QuickPDF_SelectImage(image);
        EXPECT_EQ(QuickPDF_DrawImage(0, 210, 297, 210), 1);
    }
    EXPECT_EQ(QuickPDF_PageCount(), 2);
    EXPECT_EQ(QuickPDF_AddImageFromFile(dir.filePath(QStringLiteral("none.png")).toUtf8().constData(), 0), 0);
    QuickPDF_SetInformation(2, "Obrazy");
    const QString target = dir.filePath(QStringLiteral("images.pdf"));
    ASSERT_EQ(QuickPDF_SaveToFile(target.toUtf8().constData()), 1);
    QuickPDF_RemoveDocument(id);
    const QString list = KitTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target});
    EXPECT_EQ(list.count(QStringLiteral(" 3507  2480 ")), 2) << list.toStdString();
    const QString info = KitTool(QStringLiteral("pdfinfo"), {target});
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.276")) || info.contains(QStringLiteral("842 x 595")))
        << info.toStdString();
}

} // namespace
