#include "printing/markup/folioviewerscriptbase.h"

#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

#include <algorithm>
#include <cmath>

namespace {

QByteArray FolioviewerOnOff(bool on)
{
    return on ? QByteArrayLiteral("on") : QByteArrayLiteral("off");
}

} // namespace

TFolioviewerScriptBase::TFolioviewerScriptBase()
    : FFontName(QByteArrayLiteral("Times New Roman"))
{
}

TFolioviewerScriptBase::~TFolioviewerScriptBase() = default;

void TFolioviewerScriptBase::AppendLine(const QByteArray& bytes)
{
    Folioviewscript::AppendMarkupLine(*FOutput, bytes);
}

void TFolioviewerScriptBase::SetMetrics()
{
    // In extended precision, as the sizes were always derived.
    FBigFontSize = FBaseFontSize + quint32(std::floor(FBaseFontSize * 0.3L + 0.5L));
    FSmallFontSize = FBaseFontSize - quint32(std::floor(FBaseFontSize * 0.2L + 0.5L));
    if (FInterline < 100)
        FInterline = 100;
    FLineOverflow = (double(FInterline) - 100) / 100;
    FCellPadding = std::clamp(FLineOverflow, 0.1, 0.25);
    FFullLineHeight = double(FInterline) / 100;
    double width = 0;
    double height = 0;
    Folioviewscript::GetPrintablePageDimensionsMm(width, height);
    FPageWidth = quint32(std::floor(width));
    FPageHeight = quint32(std::floor(height));
}

void TFolioviewerScriptBase::GenerateHeader()
{
    using Folioviewscript::StrForRenderW;
    AppendLine("<document><head><title>" + StrForRenderW(FTitle) + "</title>");
    if (!FStyles.isEmpty()) {
        AppendLine("<style>");
        FOutput->append(FStyles);
        AppendLine("</style>");
    }
    // The font name comes from the settings: it is escaped like any other text, which leaves
    // every ordinary face name as it is.
    AppendLine("</head><page autodimensions=\"" + FolioviewerOnOff(FPageAutoDimensions) + "\" adjustpadding=\"" +
               FolioviewerOnOff(FPageAdjustPadding) + "\" width=\"" + QByteArray::number(FPageWidth) +
               "mm\" height=\"" + QByteArray::number(FPageHeight) + "mm\" padding-left=\"" +
               QByteArray::number(FMarginLeft) + "mm\" padding-top=\"" + QByteArray::number(FMarginTop) +
               "mm\" padding-right=\"" + QByteArray::number(FMarginRight) + "mm\" padding-bottom=\"" +
               QByteArray::number(FMarginBottom) + "mm\" interln=\"" + QByteArray::number(FInterline) +
               "%\" fontface=\"" + Folioviewscript::StrForRenderA(FFontName) + "\" fontsize=\"" +
               QByteArray::number(FBaseFontSize) + "\" " + MakeFontStr(FFontColor, FFontStyles) + "/><body>");
}

void TFolioviewerScriptBase::GenerateFooter()
{
    AppendLine("</body></document>");
}

QByteArray TFolioviewerScriptBase::MakeFontStr(Pictura::TColor color, Vcl::TFontStyles styles)
{
    return "fontcolor=\"" + Folioviewscript::VCLColorToHTMLColorStr(color) + "\" fontbold=\"" +
           FolioviewerOnOff(styles.testFlag(Vcl::fsBold)) + "\" fontitalic=\"" +
           FolioviewerOnOff(styles.testFlag(Vcl::fsItalic)) + "\" fontunderline=\"" +
           FolioviewerOnOff(styles.testFlag(Vcl::fsUnderline)) + "\"";
}
