/*
 * Builds the markup fragments that close and head a receipt, passing each text through
 * StrForRenderW while the tags are added as plain bytes.
 */
#include "printing/documents/receiptmarkup.h"

#include "gui/framework/tdateframe.h"
#include "ledger/model/basicdocumentdata.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

namespace Receiptmarkup {

using Folioviewscript::StrForRenderW;

QByteArray Heading(const QString& kind, const QString& number)
{
    // Both lines share one block of class h1, which the calling script must have among its styles.
    return R"(<div class="h1">)" + StrForRenderW(kind) + "\r\n" + StrForRenderW(QStringLiteral("nr ") + number) +
           "</div>";
}

void AppendClosing(QStringList& output, const Qmdataspace::TBasicDocumentData& data)
{
    if (!data.Remarks.IsBlank())
        Folioviewscript::AppendMarkupLine(output, "<p>\r\n" + StrForRenderW(data.Remarks.GetValue()) + "</p>");
    // The margin of eight lines leaves room to sign above the border.
    Folioviewscript::AppendMarkupLine(
        output, R"(<div margin-top="8ln" border-top="0.1mm" height="1cm" width="40%" align="right" )"
                R"(padding-top="0.25cm" textalign="center">)" +
                    StrForRenderW(QStringLiteral("podpis wystawcy")) + "</div>");
}

QString DateText(TDateTime date)
{
    return DateToStr(date);
}

} // namespace Receiptmarkup
