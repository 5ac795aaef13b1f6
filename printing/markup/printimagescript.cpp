#include "printing/markup/printimagescript.h"

#include "printing/markup/folioviewscript.h"

namespace {

QByteArray PrintImageVertWord(quint32 align)
{
    switch (align) {
    case 0: return QByteArrayLiteral("top");
    case 4: return QByteArrayLiteral("middle");
    case 8: return QByteArrayLiteral("bottom");
    default: return {};
    }
}

} // namespace

TPrintImageScript::TPrintImageScript()
{
    FMarginLeft = 10;
    FMarginTop = 10;
    FMarginRight = 10;
    FMarginBottom = 10;
    FFontName = QByteArrayLiteral("Arial");
}

void TPrintImageScript::GenerateBody()
{
    AppendLine("<img scaling=\"quality\" proportions=\"fittoparent\" align=\"" + Folioviewscript::HorzAlignWord(FHorzAlign) +
               "\" valign=\"" + PrintImageVertWord(FVertAlign) + "\" src=\"" + Folioviewscript::StrForRenderW(FPath) +
               "\" />");
}
