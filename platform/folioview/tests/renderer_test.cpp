#include "platform/folioview/folioview.h"
#include "platform/os/clock.h"
#include "platform/testing/pageink.h"
#include "platform/testing/pdftools.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace {

QByteArray RendererDoc(const QByteArray& body, const QByteArray& style = {},
                       const QByteArray& page = "width=\"210mm\" height=\"297mm\" padding-left=\"20mm\" "
                                                "padding-top=\"20mm\" padding-right=\"20mm\" padding-bottom=\"20mm\"")
{
    return "<document><head><title>Próba &amp; test</title>" + (style.isEmpty() ? QByteArray() : "<style>" + style + "</style>") +
           "</head><page autodimensions=\"off\" " + page +
           " fontface=\"Arial\" fontsize=\"10\"/><body>\r\n" + body + "\r\n</body></document>\r\n";
}

struct RendererRun {
    std::uint32_t Handle = Folioview_CreateObject();
    QByteArray Markup;
    FOLIOVIEW Params{};
    ~RendererRun() { Folioview_FreeObject(Handle); }

    bool Load(const QByteArray& markup)
    {
        Markup = markup;
        Params.lpXMLBuffer = Markup.constData();
        Params.nXMLBufferSize = std::uint32_t(Markup.size());
        return Folioview_LoadXML(Handle, &Params) && Folioview_BuildTree(Handle, &Params);
    }
    QByteArray Prop(std::uint32_t node, const char* name)
    {
        const int at = Folioview_FindPropertyIndex(Handle, node, name);
        char buffer[256] = {};
        if (at < 0 || !Folioview_GetPropertyValue(Handle, node, std::uint32_t(at), buffer, 255))
            return {};
        return buffer;
    }
    void Walk(std::uint32_t node, const std::function<void(std::uint32_t)>& visit)
    {
        visit(node);
        for (std::uint32_t i = 0; i < Folioview_GetChildNodeCount(Handle, node); ++i)
            Walk(Folioview_GetChildNodes(Handle, node, i), visit);
    }
};

int gRendererBreaks = 0;
bool CountRendererBreak(PAGEBREAKPARAMS*)
{
    ++gRendererBreaks;
    return true;
}

QByteArray RendererTable(int rows)
{
    QByteArray t = "<table cellpadding=\"1mm\" border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-bottom=\"0.1mm\" "
                   "cellborder-left=\"0.1mm\"><columns><col width=\"20%\" textalign=\"right\"/><col width=\"80%\"/></columns>";
    for (int k = 1; k <= rows; ++k)
        t += "<trow name=\"item" + QByteArray::number(k) + "\"><tcell>" + QByteArray::number(k) +
             "</tcell><tcell>Pozycja księgi numer " + QByteArray::number(k) + "</tcell></trow>\r\n";
    return t + "</table>";
}

TEST(FolioviewRenderer, ALongTablePaginatesAndReportsItsRowsAndPage)
{
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc(RendererTable(300))));
    gRendererBreaks = 0;
    run.Params.uResolution = 300;
    run.Params.lpPageBreakProc = CountRendererBreak;
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    const std::uint32_t pages = Folioview_GetPageCount(run.Handle);
    EXPECT_GT(pages, 3u);
    EXPECT_EQ(gRendererBreaks, int(pages) - 1);

    int rows = 0, pageNodes = 0;
    run.Walk(1, [&](std::uint32_t node) {
        const std::uint32_t type = Folioview_GetNodeType(run.Handle, node);
        if (type == 13) {
            ++rows;
            EXPECT_TRUE(run.Prop(node, "name").startsWith("item"));
            EXPECT_GT(run.Prop(node, "height").toInt(), 0) << run.Prop(node, "name").constData();
        } else if (type == 5) {
            ++pageNodes;
            const int body = run.Prop(node, "height").toInt() - run.Prop(node, "padding-top").toInt() -
                             run.Prop(node, "padding-bottom").toInt();
            EXPECT_EQ(body, 25700);  // 297 - 2 x 20 mm, in hundredths of a millimetre
        }
    });
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(pageNodes, 1);

    // Rendering calls back at every break, and a stop from the callback ends the run.
    gRendererBreaks = 0;
    QImage image(2480, 3508, QImage::Format_RGB32);
    QPainter painter(&image);
    run.Params.hCanvas = &painter;
    ASSERT_TRUE(Folioview_Render(run.Handle, &run.Params));
    EXPECT_EQ(gRendererBreaks, int(pages) - 1);
    run.Params.lpPageBreakProc = [](PAGEBREAKPARAMS*) { return false; };
    EXPECT_FALSE(Folioview_Render(run.Handle, &run.Params));
}

TEST(FolioviewRenderer, AnAbsoluteBoxLandsWhereItsMillimetresSay)
{
    for (const int dpi : {150, 600}) {
        RendererRun run;
        ASSERT_TRUE(run.Load(RendererDoc(
            "<div position=\"absolute\" left=\"30mm\" top=\"40mm\" width=\"50mm\" height=\"20mm\" border=\"0.5mm\"></div>")));
        QTemporaryDir dir;
        const QByteArray dirName = dir.path().toUtf8();
        run.Params.uResolution = std::uint32_t(dpi);
        run.Params.uPhysicalWidth = std::uint32_t(210 * dpi / 25.4);
        run.Params.uPhysicalHeight = std::uint32_t(297 * dpi / 25.4);
        run.Params.bSavePagesToFiles = 1;
        run.Params.bPageFileFormat = 2;
        run.Params.lpPageSaveDir = dirName.constData();
        ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
        ASSERT_TRUE(Folioview_Render(run.Handle, &run.Params));
        ASSERT_EQ(Folioview_GetSavedPagesFileCount(run.Handle), 1u);
        char file[260] = {};
        ASSERT_TRUE(Folioview_GetSavedPagesFiles(run.Handle, 0, file, 260));
        QImageReader::setAllocationLimit(0);
        const QImage page(QString::fromUtf8(file));
        ASSERT_FALSE(page.isNull());
        // The first dark pixel along the box's middle row and column.
        const int midY = int(50 * dpi / 25.4), midX = int(55 * dpi / 25.4);
        int left = -1, top = -1;
        for (int x = 0; x < page.width() && left < 0; ++x)
            if (qGray(page.pixel(x, midY)) < 128)
                left = x;
        for (int y = 0; y < page.height() && top < 0; ++y)
            if (qGray(page.pixel(midX, y)) < 128)
                top = y;
        EXPECT_NEAR(left, 30 * dpi / 25.4, 1.0) << dpi;
        EXPECT_NEAR(top, 40 * dpi / 25.4, 1.0) << dpi;
    }
}

// Renders the markup on the canvas of an A4 PDF file at 300 dpi; the text that pdftotext
// reads back from it, or the tool's failure.
bool RenderRendererPdf(const QString& pdf, const QByteArray& markup)
{
    QPdfWriter writer(pdf);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    RendererRun run;
    if (!run.Load(markup))
        return false;
    run.Params.hDevice = static_cast<QPaintDevice*>(&writer);
    run.Params.hCanvas = &painter;
    return Folioview_Paginate(run.Handle, &run.Params) && Folioview_Render(run.Handle, &run.Params);
}

TEST(FolioviewRenderer, PolishTextOnAPdfCanvasComesBackWithEmbeddedFonts)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("polish.pdf"));
    ASSERT_TRUE(RenderRendererPdf(pdf, RendererDoc("<p>Zażółć gęślą jaźń ŁĘ</p><p fontbold=\"on\">Pogrubione &lt;i&gt;</p>"
                                                   "<p fontface=\"Tahoma\">Tahoma</p><p fontface=\"Times New Roman\">Times</p>")));
    EXPECT_TRUE(Testing::RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Zażółć gęślą jaźń ŁĘ")));
    const QStringList lines = Testing::RunPdfTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("LiberationSans"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("LiberationSerif"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("DejaVuSans"))) << all.toStdString();
    for (int i = 2; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].contains(QStringLiteral(" yes "))) << lines[i].toStdString();  // embedded
}

TEST(FolioviewRenderer, BadMarkupIsRefusedWithoutACrash)
{
    const QByteArray cases[] = {
        // not well-formed, not a document, declarations, nesting beyond any printout
        "<document><body><p>Tom & Jerry</p></body></document>",
        "<document><body><p>unclosed</body></document>",
        "<other/>",
        "",
        "<!DOCTYPE document [<!ENTITY a \"aaaa\">]><document>&a;</document>",
        "<document><body>" + QByteArray("<div>").repeated(5000) + QByteArray("</div>").repeated(5000) + "</body></document>",
    };
    for (const QByteArray& markup : cases) {
        RendererRun run;
        EXPECT_FALSE(run.Load(markup)) << markup.constData();
        EXPECT_FALSE(Folioview_Paginate(run.Handle, &run.Params));
    }
    // Unknown elements and values are ignored; a missing picture draws nothing.
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc("<blink>x</blink><p textalign=\"sideways\" fontsize=\"huge\">ok</p>"
                                     "<img src=\"/no/such/picture.png\"/><img src=\"http://example.com/a.png\"/>")));
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    EXPECT_EQ(Folioview_GetPageCount(run.Handle), 1u);
    char16_t title[256] = {};
    ASSERT_TRUE(Folioview_GetDocTitle(run.Handle, title, 256));
    EXPECT_EQ(QString::fromUtf16(title), QStringLiteral("Próba & test"));
}

TEST(FolioviewRenderer, ABlockTallerThanAPageStandsAloneAndPaginationEnds)
{
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc("<p>before</p><div breakable=\"off\" height=\"400mm\" border=\"1mm\">tall</div>"
                                     "<table><trow height=\"500mm\"><tcell>row</tcell></trow></table><p>after</p>"
                                     "<pagebreak/><p>last</p>")));
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    EXPECT_EQ(Folioview_GetPageCount(run.Handle), 5u);
}

TEST(FolioviewRenderer, PageFieldsAndSpansLayOut)
{
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc(
        "<div position=\"absolute\" top=\"0mm\" left=\"20mm\" width=\"170mm\" height=\"20mm\"><textfield valign=\"bottom\" "
        "textalign=\"right\" filltype=\"pagenum\" fillpattern=\"Strona #&#13;&#10;\"></textfield></div>"
        "<table><trow name=\"a\"><tcell rowspan=\"2\">A&#13;&#10;B&#13;&#10;C&#13;&#10;D</tcell><tcell>1</tcell></trow>"
        "<trow name=\"b\"><tcell>2</tcell></trow><trow name=\"c\"><tcell colspan=\"2\">3</tcell></trow></table>")));
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    int heights[3] = {};
    int at = 0;
    run.Walk(1, [&](std::uint32_t node) {
        if (Folioview_GetNodeType(run.Handle, node) == 13 && at < 3)
            heights[at++] = run.Prop(node, "height").toInt();
    });
    // The four lines of the spanning cell make the second row taller than the third.
    EXPECT_GT(heights[0] + heights[1], 3 * heights[2]);
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    run.Params.hCanvas = &painter;
    run.Params.uResolution = 150;
    EXPECT_TRUE(Folioview_Render(run.Handle, &run.Params));
}

} // namespace

namespace {

QPainter* gRendererNextCanvas = nullptr;
bool HandRendererNewCanvas(PAGEBREAKPARAMS* params)
{
    params->hCanvas = gRendererNextCanvas;
    return true;
}

int RendererRedPixels(const QImage& image, QRect* bounds)
{
    int count = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    if (bounds)
        *bounds = box;
    return count;
}

TEST(FolioviewRenderer, APictureFitsItsParentKeepingProportionsAndTheCallbackHandsTheNextCanvas)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("red.png"));
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc("<p>first page</p><pagebreak/><img scaling=\"quality\" proportions=\"fittoparent\" "
                                     "align=\"center\" valign=\"middle\" src=\"" + picture.toUtf8() + "\" />")));
    run.Params.uResolution = 50;
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    ASSERT_EQ(Folioview_GetPageCount(run.Handle), 2u);

    QImage first(414, 585, QImage::Format_RGB32), second(414, 585, QImage::Format_RGB32);
    first.fill(Qt::white);
    second.fill(Qt::white);
    QPainter firstPainter(&first), secondPainter(&second);
    gRendererNextCanvas = &secondPainter;
    run.Params.hCanvas = &firstPainter;
    run.Params.lpPageBreakProc = HandRendererNewCanvas;
    ASSERT_TRUE(Folioview_Render(run.Handle, &run.Params));
    firstPainter.end();
    secondPainter.end();
    EXPECT_EQ(RendererRedPixels(first, nullptr), 0);
    QRect box;
    ASSERT_GT(RendererRedPixels(second, &box), 0);
    // 170 mm wide at 50 dpi, half as high, in the middle of the 257 mm high body.
    EXPECT_NEAR(box.width(), 170 * 50 / 25.4, 2);
    EXPECT_NEAR(box.height(), 85 * 50 / 25.4, 2);
    EXPECT_NEAR(box.center().y(), (20 + 257 / 2.0) * 50 / 25.4, 2);
    gRendererNextCanvas = nullptr;

    // One page of the range alone, then nothing after a reset.
    QImage only(414, 585, QImage::Format_RGB32);
    only.fill(Qt::white);
    QPainter onlyPainter(&only);
    run.Params.hCanvas = &onlyPainter;
    run.Params.uFirstPage = run.Params.uLastPage = 2;
    run.Params.lpPageBreakProc = nullptr;
    Folioview_SetScale(run.Handle, 0.5);
    ASSERT_TRUE(Folioview_RenderRange(run.Handle, &run.Params));
    onlyPainter.end();
    EXPECT_NEAR(RendererRedPixels(only, &box), (170 * 50 / 25.4 / 2) * (85 * 50 / 25.4 / 2), 200);
    Folioview_Reset(run.Handle);
    EXPECT_EQ(Folioview_GetPageCount(run.Handle), 0u);
    EXPECT_FALSE(Folioview_RenderRange(run.Handle, &run.Params));
}

} // namespace

namespace {

TEST(FolioviewRenderer, FieldsShowPageNumbersAndTheProgramsDateInTheRegionalForm)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 7), QTime(14, 5)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fields.pdf"));
    const bool rendered = RenderRendererPdf(pdf, RendererDoc("<textfield filltype=\"pagenum\" fillpattern=\"Strona # z\"></textfield>"
                                                             "<textfield filltype=\"pagecount\"></textfield>"
                                                             "<textfield filltype=\"date\" fillpattern=\"Dnia #\"></textfield>"
                                                             "<textfield filltype=\"time\" fillpattern=\"godz. #\"></textfield>"
                                                             "<textfield filltype=\"datetime\" fillpattern=\"Wydruk: #\"></textfield>"));
    Platform::ResetClock();
    ASSERT_TRUE(rendered);
    const QString shown = Testing::RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(shown.contains(QStringLiteral("Strona 1 z"))) << shown.toStdString();
    // The program's regional short date, whatever the desktop's language.
    for (const char* field : {"Dnia 07.03.2019", "godz. 14:05", "Wydruk: 07.03.2019 14:05"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(field))) << field << "\n" << shown.toStdString();
}

} // namespace

namespace {

// Each page of A4 drawn alone on a bitmap of its own, at 60 dpi unless told.
QImage RendererPageImage(RendererRun& run, std::uint32_t page, int dpi = 60)
{
    QImage image(int(210 * dpi / 25.4), int(std::ceil(297 * dpi / 25.4)), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    FOLIOVIEW params = run.Params;
    params.hCanvas = &painter;
    params.uResolution = std::uint32_t(dpi);
    params.uFirstPage = params.uLastPage = page;
    params.lpPageBreakProc = nullptr;
    if (!Folioview_RenderRange(run.Handle, &params))
        return QImage();
    painter.end();
    return image;
}

TEST(FolioviewRenderer, PagesDrawnOnSeveralThreadsAtOnceAreThePagesDrawnOneByOne)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 128));
    ASSERT_TRUE(logo.save(picture));
    RendererRun run;
    ASSERT_TRUE(run.Load(RendererDoc("<div position=\"absolute\" top=\"5mm\" left=\"150mm\" width=\"40mm\"><textfield "
                                     "filltype=\"pagenum\" fillpattern=\"Strona #\"/></div><img src=\"" +
                                     picture.toUtf8() + "\" />" + RendererTable(160))));
    run.Params.uResolution = 300;
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    const std::uint32_t pages = Folioview_GetPageCount(run.Handle);
    ASSERT_GE(pages, 4u);
    std::vector<QImage> alone;
    for (std::uint32_t page = 1; page <= pages; ++page)
        alone.push_back(RendererPageImage(run, page));

    // Every thread draws every page, each starting elsewhere, so that pages meet in the drawing.
    constexpr int kThreads = 4;
    std::vector<std::vector<QImage>> drawn(kThreads, std::vector<QImage>(pages));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::uint32_t k = 0; k < pages; ++k) {
                const std::uint32_t page = (k + std::uint32_t(t)) % pages + 1;
                drawn[std::size_t(t)][page - 1] = RendererPageImage(run, page);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::uint32_t page = 1; page <= pages; ++page) {
            ASSERT_FALSE(drawn[std::size_t(t)][page - 1].isNull());
            EXPECT_EQ(drawn[std::size_t(t)][page - 1], alone[page - 1]) << "thread " << t << ", page " << page;
        }
}

} // namespace

namespace {

// The pages a render of the markup at 100 dpi saves, drawing on `canvas` too when given.
QList<QImage> RendererSavedPages(const QByteArray& markup, const QString& folder, QPainter* canvas)
{
    RendererRun run;
    const QByteArray dir = folder.toUtf8();
    QList<QImage> pages;
    if (!run.Load(markup))
        return pages;
    run.Params.uResolution = 100;
    run.Params.uPhysicalWidth = 827;
    run.Params.uPhysicalHeight = 1169;
    run.Params.hCanvas = canvas;
    run.Params.bSavePagesToFiles = 1;
    run.Params.bPageFileFormat = 2;
    run.Params.lpPageSaveDir = dir.constData();
    if (!Folioview_Paginate(run.Handle, &run.Params) || !Folioview_Render(run.Handle, &run.Params))
        return pages;
    char file[1024];
    for (std::uint32_t i = 0; i < Folioview_GetSavedPagesFileCount(run.Handle); ++i)
        if (Folioview_GetSavedPagesFiles(run.Handle, i, file, sizeof file))
            pages.append(QImage(QString::fromUtf8(file)));
    return pages;
}

} // namespace

TEST(FolioviewRenderer, APageFileIsThePageInQtsGrayWhereverItIsDrawn)
{
    // Text with its smoothed edges, and a picture in colour, whose grays come from Qt's own
    // conversion of the colours.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("kolory.png"));
    QImage colours(120, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            colours.setPixel(x, y, qRgb(x * 2, y * 4, 255 - x));
    ASSERT_TRUE(colours.save(picture));
    const QByteArray markup = RendererDoc("<p>Zażółć gęślą jaźń 1 234,56</p><div width=\"40mm\" height=\"20mm\"><img "
                                          "proportions=\"fittoparent\" src=\"" + picture.toUtf8() + "\" /></div>");

    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/a")) && QDir().mkpath(dir.path() + QStringLiteral("/b")) &&
                QDir().mkpath(dir.path() + QStringLiteral("/c")) &&
                QDir().mkpath(dir.path() + QStringLiteral("/d")));
    const QList<QImage> saved = RendererSavedPages(markup, dir.path() + QStringLiteral("/a"), nullptr);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].format(), QImage::Format_Grayscale8);

    // Drawn on a blank page bitmap of the sheet: the canvas shows the page, and the file is
    // that picture in Qt's gray.
    QImage blank(saved[0].size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QList<QImage> onBlank;
    {
        QPainter painter(&blank);
        onBlank = RendererSavedPages(markup, dir.path() + QStringLiteral("/b"), &painter);
    }
    ASSERT_EQ(onBlank.size(), 1);
    EXPECT_EQ(onBlank[0], saved[0]);
    EXPECT_EQ(blank.convertToFormat(QImage::Format_Grayscale8), saved[0]);
    QImage paper(blank.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    EXPECT_NE(blank, paper);

    // A bitmap a row short of the sheet shows the page as drawing on it would, and the file
    // stays the whole page.
    const QSize shorter(saved[0].width(), saved[0].height() - 1);
    QImage direct(shorter, QImage::Format_RGB32), copied(shorter, QImage::Format_RGB32);
    direct.fill(Qt::white);
    copied.fill(Qt::white);
    {
        RendererRun run;
        ASSERT_TRUE(run.Load(markup));
        run.Params.uResolution = 100;
        run.Params.uPhysicalWidth = 827;
        run.Params.uPhysicalHeight = 1169;
        QPainter painter(&direct);
        run.Params.hCanvas = &painter;
        ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params) && Folioview_Render(run.Handle, &run.Params));
    }
    QList<QImage> onShorter;
    {
        QPainter painter(&copied);
        onShorter = RendererSavedPages(markup, dir.path() + QStringLiteral("/d"), &painter);
    }
    ASSERT_EQ(onShorter.size(), 1);
    EXPECT_EQ(onShorter[0], saved[0]);
    EXPECT_EQ(copied, direct);

    // A canvas that holds something already leaves the file the page alone.
    QImage used(saved[0].size(), QImage::Format_RGB32);
    used.fill(Qt::white);
    QList<QImage> onUsed;
    {
        QPainter painter(&used);
        painter.fillRect(QRect(0, 0, 50, 50), Qt::black);
        onUsed = RendererSavedPages(markup, dir.path() + QStringLiteral("/c"), &painter);
    }
    ASSERT_EQ(onUsed.size(), 1);
    EXPECT_EQ(onUsed[0], saved[0]);
    EXPECT_EQ(qGray(used.pixel(10, 10)), 0);
}

// What a reading of the markup gives, as the interface shows it: the tree (each node's type and
// attributes, depth first), the pages and their rows' heights, and the first page drawn at
// 100 dpi; empty when the markup is refused.
struct RendererReading {
    QStringList Tree;
    QImage Page;
};

RendererReading RendererRead(const QByteArray& markup)
{
    RendererReading reading;
    RendererRun run;
    if (!run.Load(markup))
        return reading;
    run.Params.uResolution = 100;
    run.Params.uPhysicalWidth = 827;
    run.Params.uPhysicalHeight = 1169;
    if (!Folioview_Paginate(run.Handle, &run.Params))
        return reading;
    reading.Tree << QStringLiteral("pages %1").arg(Folioview_GetPageCount(run.Handle));
    run.Walk(1, [&](std::uint32_t node) {
        QString line = QString::number(Folioview_GetNodeType(run.Handle, node));
        for (std::uint32_t i = 0; i < Folioview_GetPropertyCount(run.Handle, node); ++i) {
            char name[256] = {}, value[256] = {};
            Folioview_GetPropertyName(run.Handle, node, i, name, 255);
            Folioview_GetPropertyValue(run.Handle, node, i, value, 255);
            line += QStringLiteral(" %1=%2").arg(QString::fromUtf8(name), QString::fromUtf8(value));
        }
        reading.Tree << line;
    });
    reading.Page = QImage(827, 1169, QImage::Format_RGB32);
    reading.Page.fill(Qt::white);
    QPainter painter(&reading.Page);
    run.Params.hCanvas = &painter;
    run.Params.uFirstPage = run.Params.uLastPage = 1;
    if (!Folioview_RenderRange(run.Handle, &run.Params))
        reading.Page = QImage();
    return reading;
}

// The printouts' markup is read without a full XML parser: it reads as Qt's XML reader reads it,
// which takes any markup that has more than the plain kind (here a comment at its start).
TEST(FolioviewRenderer, PlainMarkupReadsAsTheFullXmlReaderReadsIt)
{
    const QByteArray bodies[] = {
        "<p>Tom &amp; Jerry &lt;b&gt; &quot;cudzysłów&quot; &apos;apostrof&apos;</p>",
        "<p>Linia 1&#13;&#10;Linia 2\r\nLinia 3\rLinia 4\nLinia 5</p><p>a&#9;b</p>",
        "<table cellborder-left='0.1mm' ><trow name='w1'><tcell textalign = \"right\" >12,50 zł</tcell><tcell/>"
        "</trow ><trow name=\"w2\"><tcell colspan=\"2\" border-bottom=\"0.3mm\">razem</tcell></trow></table>",
        "<p fontface=\"Times\tNew\r\nRoman\" fontcolor=\"#c00000\">tabulator i koniec linii w atrybucie</p>",
        "<div>  \r\n  <p>   spacje   wokół   </p>\t</div>",
        "<p>Zażółć gęślą jaźń – „cytat” € ✓ 𝄞</p>",
        "Tekst wprost w ciele<p>akapit</p>i dalej &amp; dalej",
        "<p>&#x141;&#243;d&#378; &#65;&#x1D11E;</p>",
        "<div position=\"absolute\" top=\"0mm\" left=\"20mm\" width=\"170mm\" height=\"20mm\"><textfield valign=\"bottom\" "
        "textalign=\"right\" filltype=\"pagenum\" fillpattern=\"Strona #&#13;&#10;\"/></div>" + RendererTable(80),
    };
    QList<QByteArray> documents;
    for (const QByteArray& body : bodies)
        documents << RendererDoc(body);
    documents << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + RendererDoc("<p>z deklaracją</p>")
              << "<?xml version='1.0'?>" + RendererDoc("<p>bez kodowania</p>");
    for (const QByteArray& markup : documents) {
        QByteArray full = markup;
        full.replace("<document>", "<document><!-- czytane w całości -->");
        const RendererReading plain = RendererRead(markup), xml = RendererRead(full);
        ASSERT_FALSE(xml.Tree.isEmpty()) << markup.constData();
        EXPECT_EQ(plain.Tree.join(u'\n').toStdString(), xml.Tree.join(u'\n').toStdString()) << markup.constData();
        ASSERT_FALSE(plain.Page.isNull()) << markup.constData();
        EXPECT_TRUE(plain.Page == xml.Page) << markup.constData();
    }
    // And it refuses what the XML reader refuses.
    const QByteArray refused[] = {
        "<document><p>a</p></document>reszta",          "<document><p a='1' a='2'/></document>",
        "<document><p>&nbsp;</p></document>",             "<document><p>\xC5</p></document>",
        "<document><p>x</q></document>",                  "<document><p>]]></p></document>",
        "<document><p>\x01</p></document>",               "<document><p a=\"<\"/></document>",
        "<document><p>&#0;</p></document>",               "<document><p x:a=\"1\"/></document>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><other/>",
    };
    for (const QByteArray& markup : refused) {
        QByteArray full = markup;
        full.replace("<document>", "<document><!-- czytane w całości -->");
        EXPECT_TRUE(RendererRead(markup).Tree.isEmpty()) << markup.constData();
        EXPECT_TRUE(RendererRead(full).Tree.isEmpty()) << full.constData();
    }
}

// The rows' heights of a two-column table of the texts, the first column `percent` wide.
QList<int> RendererRowHeights(const QList<QByteArray>& texts, int percent)
{
    QByteArray table = "<table cellpadding=\"1mm\"><columns><col width=\"" + QByteArray::number(percent) +
                       "%\"/><col width=\"" + QByteArray::number(100 - percent) + "%\" textalign=\"right\"/></columns>";
    for (int k = 0; k < texts.size(); ++k)
        table += "<trow name=\"item" + QByteArray::number(k) + "\"><tcell>" + texts[k] + "</tcell><tcell>" +
                 QByteArray::number(k) + ",00</tcell></trow>";
    RendererRun run;
    QList<int> heights;
    if (!run.Load(RendererDoc(table + "</table>")) || !Folioview_Paginate(run.Handle, &run.Params))
        return heights;
    run.Walk(1, [&](std::uint32_t node) {
        if (Folioview_GetNodeType(run.Handle, node) == 13)
            heights << run.Prop(node, "height").toInt();
    });
    return heights;
}

// A layout takes what the one before it measured of the same texts (a printout's measuring pass,
// then its pages): laid out after another, a table lays out as it does alone, at each width.
TEST(FolioviewRenderer, ATableLaidOutAfterAnotherOfItsTextsLaysOutAsAlone)
{
    QList<QByteArray> texts;
    for (int k = 0; k < 40; ++k)
        texts << "Zakup materiałów biurowych nr " + QByteArray::number(k) +
                     QByteArray(" wraz z dostawą i montażem").repeated(k % 4);
    QList<int> narrowAlone, wideAlone;
    std::thread([&] {
        narrowAlone = RendererRowHeights(texts, 20);
    }).join();
    std::thread([&] {
        wideAlone = RendererRowHeights(texts, 60);
    }).join();
    ASSERT_EQ(narrowAlone.size(), texts.size());
    ASSERT_EQ(wideAlone.size(), texts.size());
    EXPECT_NE(narrowAlone, wideAlone);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(RendererRowHeights(texts, 20), narrowAlone);
        EXPECT_EQ(RendererRowHeights(texts, 20), narrowAlone);
        EXPECT_EQ(RendererRowHeights(texts, 60), wideAlone);
    }
}

namespace {

// The markup of a table whose right column holds a short text beside a long one wrapped into
// several lines, aligned in its cell as each row's attribute (none: no valign) says; the last
// row's right cell spans two rows.
QByteArray RendererAlignedTable(const QList<QByteArray>& valigns, bool aligned)
{
    const QByteArray longText = QByteArray("Zakup materiałów biurowych wraz z dostawą, montażem i szkoleniem ").repeated(3);
    auto shortCell = [aligned](const QByteArray& valign, const QByteArray& span = {}) {
        const QByteArray attribute = aligned && !valign.isEmpty() ? " valign=\"" + valign + "\"" : QByteArray();
        return "<tcell" + span + "><text" + attribute + ">Ab 12</text></tcell>";
    };
    QByteArray t = "<table cellpadding=\"1mm\" border-top=\"0.2mm\" border-right=\"0.2mm\" cellborder-bottom=\"0.2mm\" "
                   "cellborder-left=\"0.2mm\"><columns><col width=\"50%\"/><col width=\"50%\"/></columns>";
    for (const QByteArray& valign : valigns)
        t += "<trow><tcell>" + longText + "</tcell>" + shortCell(valign) + "</trow>\r\n";
    t += "<trow><tcell>" + longText + "</tcell>" + shortCell("middle", " rowspan=\"2\"") + "</trow>\r\n";
    t += "<trow><tcell>" + longText + "</tcell></trow>\r\n";
    return RendererDoc(t + "</table>");
}

TEST(FolioviewRenderer, ATextStandsInItsCellWhereItsVerticalAlignmentSaysAndTheRowsKeepTheirHeights)
{
    struct Case {
        const char* Valign; // "" for none
        double LowestShare, HighestShare; // where the ink's middle stands, in shares of the cell's height
    } cases[] = {
        {"", 0.0, 0.3}, {"top", 0.0, 0.3}, {"middle", 0.45, 0.55}, {"center", 0.45, 0.55}, {"bottom", 0.7, 1.0},
    };
    QList<QByteArray> valigns;
    for (const Case& c : cases)
        valigns << c.Valign;

    RendererRun run;
    ASSERT_TRUE(run.Load(RendererAlignedTable(valigns, true)));
    ASSERT_TRUE(Folioview_Paginate(run.Handle, &run.Params));
    const QImage page = RendererPageImage(run, 1, 150);
    ASSERT_FALSE(page.isNull());
    // The right column, 105 to 190 mm, inside its lines.
    const std::vector<Testing::TPageCell> cells = Testing::PageColumnCells(page, 630, 1110);
    ASSERT_EQ(cells.size(), std::size(cases) + 1);
    auto share = [](const Testing::TPageCell& cell) {
        return (cell.InkMiddle() - cell.Top) / (cell.Bottom - cell.Top);
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(cells[i].HasInk()) << cases[i].Valign;
        EXPECT_GE(share(cells[i]), cases[i].LowestShare) << cases[i].Valign;
        EXPECT_LE(share(cells[i]), cases[i].HighestShare) << cases[i].Valign;
    }
    // A cell spanning two rows is as high as both, and the text stands in the middle of both.
    const Testing::TPageCell& spanning = cells.back();
    EXPECT_GT(spanning.Bottom - spanning.Top, 3 * (cells[0].Bottom - cells[0].Top) / 2);
    EXPECT_NEAR(share(spanning), 0.5, 0.05);

    // Aligning moves the texts only: every row is as high as without it, on the same pages.
    RendererRun plain;
    ASSERT_TRUE(plain.Load(RendererAlignedTable(valigns, false)));
    ASSERT_TRUE(Folioview_Paginate(plain.Handle, &plain.Params));
    auto rowHeights = [](RendererRun& r) {
        QList<QByteArray> heights;
        r.Walk(1, [&](std::uint32_t node) {
            if (Folioview_GetNodeType(r.Handle, node) == 13)
                heights << r.Prop(node, "height");
        });
        return heights;
    };
    EXPECT_EQ(rowHeights(run), rowHeights(plain));
    EXPECT_EQ(Folioview_GetPageCount(run.Handle), Folioview_GetPageCount(plain.Handle));
}

} // namespace
