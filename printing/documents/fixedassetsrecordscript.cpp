#include "printing/documents/fixedassetsrecordscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "platform/vcl/printer.h"
#include "printing/documents/designedvalues.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

#include <algorithm>

using namespace Qmdataspace;

namespace {

struct TAssetsRecordColumn {
    const char* Width;
    const char* Align;
    const char16_t* Caption; // null: the year's depreciation, captioned with the year
    bool CentredCaption;     // the caption cell centres a column that is not centred itself
};

const TAssetsRecordColumn AssetsRecordColumns[] = {
    {"3%", "center", u"L.p.", false},
    {"7%", "center", u"Data nabycia", false},
    {"7%", "center", u"Data przyjęcia do używania", false},
    {"7%", "center", u"Dokument nabycia", false},
    {"12%", "left", u"Określenie środka", true},
    {"7%", "center", u"Symbol KŚT", false},
    {"7%", "right", u"Wart. początkowa", true},
    {"7%", "right", u"Zaktualizowana wart. początkowa", true},
    {"6%", "center", u"Stawka amortyzacji", false},
    {"7%", "right", u"Wart. ulepszenia", true},
    {"7%", "center", u"Data likwidacji", false},
    {"9%", "left", u"Przyczyna likwidacji", true},
    {"7%", "right", nullptr, true},
    {"7%", "right", u"Odpis narastająco", true},
};

} // namespace

void TFixedAssetsRecordScript::LoadPageLayout(const TMySettings& settings)
{
    FPageLayout->Assign(*settings.FixedAssetsLayout());
}

void TFixedAssetsRecordScript::AddSelectedAsset(TFixedAsset* asset)
{
    FSelectedAssets.push_back(asset);
}

void TFixedAssetsRecordScript::Make(QStringList& output)
{
    BeginOutput(output);
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    SetMetrics();
    ApplyPageLayout();
    FTitle = Designedvalues::CompanyTitle(
        QStringLiteral("Ewidencja środków trwałych oraz wartości niematerialnych i prawnych"));
    DefineStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TFixedAssetsRecordScript::DefineStyles()
{
    // Borders on the table's top and right and on the cells' bottom and left draw the grid.
    FStyles.clear();
    Folioviewscript::AppendMarkupLine(FStyles,
                                      R"(<class name="table" border-top="0.1mm" border-right="0.1mm" transparent="on" />)");
    Folioviewscript::AppendMarkupLine(
        FStyles, R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)");
}

void TFixedAssetsRecordScript::GenerateBody()
{
    using Folioviewscript::StrForRenderW;
    // The title is escaped like every other text, so a company "Kowalski & Syn" prints
    // intact and the document stays well-formed.
    AppendLine(R"(<p fontbold="on">)" + StrForRenderW(FTitle) + "</p>");

    QByteArray head = "<table><columns>";
    for (const TAssetsRecordColumn& column : AssetsRecordColumns)
        head += QByteArray(R"(<col width=")") + column.Width + R"(" textalign=")" + column.Align + R"(" />)";
    head += "</columns><trow>";
    for (const TAssetsRecordColumn& column : AssetsRecordColumns) {
        const QString caption = column.Caption ? QString::fromUtf16(column.Caption)
                                               : QStringLiteral("Odpis za rok ") + QString::number(FYear);
        head += (column.CentredCaption ? R"(<tcell textalign="center" >)" : "<tcell>") + StrForRenderW(caption) +
                "</tcell>";
    }
    AppendLine(head + "</trow>");

    const TFixedAssetsList* assets = FFixedAssetsRecord->Assets();
    for (unsigned i = 0; assets && i < assets->GetCount(); ++i) {
        TFixedAsset* asset = assets->GetTypedItem(i);
        if (!asset || asset->IsDeleted())
            continue;
        if (FSelectedOnly && std::find(FSelectedAssets.begin(), FSelectedAssets.end(), asset) == FSelectedAssets.end())
            continue;
        WriteAssetRow(asset);
    }
    AppendLine("</table>");
}

void TFixedAssetsRecordScript::WriteAssetRow(TFixedAsset* asset)
{
    using Folioviewscript::StrForRenderW;
    // Dates and amounts are escaped like every other text: the date pattern and the regional
    // separators are the user's, and a separator such as an apostrophe must reach the markup
    // as a reference.
    const auto FullDateMarkup = [](TDateTime date) { return StrForRenderW(Designedvalues::FullDateText(date)); };
    const auto AmountMarkup = [](Currency amount) { return StrForRenderW(Designedvalues::AmountText(amount)); };

    // The year's write-offs planned, booked or not; the accumulated depreciation includes what
    // was written off before the register. Without a plan year the accumulation of the latest
    // earlier one stands; without either both stay 0.
    Currency yearDepreciation;
    Currency accumulated;
    if (const TDepreciationYearsList* years = asset->Years()) {
        if (const TDepreciationYear* year = years->FindYear(FYear)) {
            yearDepreciation = year->Months() ? year->Months()->GetPlannedSum() : Currency();
            accumulated = year->GetCumulativeDepreciation();
        } else if (const TDepreciationYear* earlier = years->GetPreviousYear(FYear)) {
            accumulated = earlier->GetCumulativeDepreciation();
        }
    }
    const Currency updated = asset->UpdatedValue.GetValue();
    const bool liquidated = asset->Liquidated.GetValue();
    const QByteArray notApplicable = StrForRenderW(QStringLiteral("n/d"));
    const int position = FFixedAssetsRecord->Assets()->GetActiveIndex(asset);

    const QByteArray cells[] = {
        QByteArray::number(position + 1),
        FullDateMarkup(asset->AcquisitionDate.GetValue()),
        FullDateMarkup(asset->UseDate.GetValue()),
        StrForRenderW(asset->AcquisitionDocument.GetValue()),
        StrForRenderW(asset->Name.GetValue()),
        StrForRenderW(asset->Symbol.GetValue()),
        AmountMarkup(asset->GetDepreciationBase()),
        updated != Currency() ? AmountMarkup(updated) : QByteArray(),
        StrForRenderW(Designedvalues::AssetRateText(*asset)),
        AmountMarkup(asset->ImprovementValue.GetValue()),
        liquidated ? FullDateMarkup(asset->LiquidationDate.GetValue()) : notApplicable,
        liquidated ? StrForRenderW(asset->LiquidationReason.GetValue()) : notApplicable,
        AmountMarkup(yearDepreciation),
        AmountMarkup(accumulated),
    };
    QByteArray row = "<trow>";
    for (const QByteArray& cell : cells)
        row += "<tcell>" + cell + "</tcell>";
    AppendLine(row + "</trow>");
}
