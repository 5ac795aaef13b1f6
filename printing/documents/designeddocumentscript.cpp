/*
 * Shared groundwork for printed documents: it owns a page layout, copies its values into the
 * fields, holds the output list and builds common pieces of markup.
 */
#include "printing/documents/designeddocumentscript.h"

#include "foundation/pagelayoutparams.h"
#include "platform/os/ansicodec.h"

TDesignedDocumentScript::TDesignedDocumentScript()
    : FPageLayout(std::make_unique<TPageLayoutParams>())
{
}

// Defined here, where TPageLayoutParams is complete, as the unique_ptr needs that to delete it.
TDesignedDocumentScript::~TDesignedDocumentScript() = default;

void TDesignedDocumentScript::ApplyPageLayout()
{
    // The layout holds what LoadFromIni let through (1 to 20 points, margins 0 to 50 mm); a
    // negative value set in code is no size at all.
    const auto size = [](qint32 value) { return quint32(std::max(value, 0)); };
    // Without the clamp, -1 would convert to 4294967295.
    FBaseFontSize = size(FPageLayout->FontSize());
    FFontName = Platform::StringToAnsi(FPageLayout->FontName());
    FMarginLeft = size(FPageLayout->MarginLeft());
    FMarginTop = size(FPageLayout->MarginTop());
    FMarginRight = size(FPageLayout->MarginRight());
    FMarginBottom = size(FPageLayout->MarginBottom());
}

void TDesignedDocumentScript::BeginOutput(QStringList& output)
{
    output.clear();
    // Only the address is kept, so the list must outlive the writing.
    FOutput = &output;
}

QByteArray TDesignedDocumentScript::H1StyleClass() const
{
    return R"(<class name="h1" fontsize=")" + QByteArray::number(FBigFontSize) +
           R"(pt" fontbold="on" margin-bottom="1ln" />)";
}

QByteArray TDesignedDocumentScript::RightCellStyleClass()
{
    return R"(<class name="rightcell" padding-left="2ln" />)";
}

QByteArray TDesignedDocumentScript::LabelRow(const QByteArray& label, const QByteArray& value)
{
    // Both arguments go in unchanged and must already be markup; "rightcell" is the class
    // RightCellStyleClass defines.
    return R"(<trow><tcell>)" + label + R"(</tcell><tcell class="rightcell"><text valign="middle">)" + value +
           "</text></tcell></trow>";
}
