// The book month of a large business: a table of 5,000 rows in the 18 columns of the book,
// laid out and split into landscape A4 pages by folioview, then every page drawn at 150 dpi.
// The whole run must stay under 10 seconds.
#include "platform/folioview/folioview.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFvBenchRows = 5000;
constexpr int kFvBenchCols = 18;

const QByteArray& FvBenchMarkup()
{
    static const QByteArray markup = [] {
        QByteArray m = "<document><head><title>Księga</title><style><class name=\"table\" border-top=\"0.1mm\" "
                       "border-right=\"0.1mm\" /><class name=\"tcell\" border-bottom=\"0.1mm\" border-left=\"0.1mm\" "
                       "padding=\"0.15ln\" /></style></head><page autodimensions=\"off\" adjustpadding=\"off\" "
                       "width=\"297mm\" height=\"210mm\" padding-left=\"10mm\" padding-top=\"10mm\" padding-right=\"10mm\" "
                       "padding-bottom=\"10mm\" interln=\"100%\" fontface=\"Arial\" fontsize=\"7\" fontcolor=\"#000000\" "
                       "fontbold=\"off\" fontitalic=\"off\" fontunderline=\"off\"/><body>\r\n<table transparent=\"on\"><columns>";
        for (int c = 0; c < kFvBenchCols; ++c)
            m += c == 3 || c == 4 ? "<col width=\"9%\" textalign=\"left\" />" : "<col width=\"5%\" textalign=\"right\" />";
        m += "</columns>\r\n";
        for (int r = 1; r <= kFvBenchRows; ++r) {
            m += "<trow name=\"item" + QByteArray::number(r) + "\">";
            for (int c = 0; c < kFvBenchCols; ++c) {
                m += "<tcell>";
                m += c == 0 ? QByteArray::number(r)
                     : c == 3 ? QByteArray("Przedsiębiorstwo Handlowe „Łódź” Sp. z o.o., ul. Żółta 5")
                     : c == 4 ? QByteArray("Zakup materiałów biurowych")
                              : QByteArray("1 234,56");
                m += "</tcell>";
            }
            m += "</trow>\r\n";
        }
        return m + "</table></body></document>\r\n";
    }();
    return markup;
}

void BM_FolioviewBookMonth(benchmark::State& state)
{
    const QByteArray& markup = FvBenchMarkup();
    QImage page(1754, 1240, QImage::Format_RGB32);
    std::uint32_t pages = 0;
    for (auto _ : state) {
        QPainter painter(&page);
        FOLIOVIEW params{};
        params.lpXMLBuffer = markup.constData();
        params.nXMLBufferSize = std::uint32_t(markup.size());
        params.uResolution = 150;
        params.hCanvas = &painter;
        const std::uint32_t handle = Folioview_CreateObject();
        const bool ok = Folioview_LoadXML(handle, &params) && Folioview_BuildTree(handle, &params) &&
                        Folioview_Paginate(handle, &params) && Folioview_Render(handle, &params);
        if (!ok)
            state.SkipWithError("the renderer refused the document");
        pages = Folioview_GetPageCount(handle);
        Folioview_FreeObject(handle);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FolioviewBookMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
