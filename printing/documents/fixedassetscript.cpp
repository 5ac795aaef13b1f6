#include "printing/documents/fixedassetscript.h"

#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "printing/documents/designedvalues.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

using namespace Qmdataspace;

namespace {

using Folioviewscript::StrForRenderW;

const QByteArray AssetCardTableStart = R"(<table><columns><col width="35%" /><col width="65%" /></columns>)";

QString AssetMethodText(const TFixedAsset& asset)
{
    QString text;
    const unsigned method = asset.Method.GetValue();
    switch (method) {
    case dmLinear: text = QStringLiteral("liniowa"); break;
    case dmDegressive: text = QStringLiteral("degresywna"); break;
    case dmOneOff: text = QStringLiteral("jednorazowa"); break;
    default: break;
    }
    // A one-off write-off has no frequency.
    if (method == dmLinear || method == dmDegressive) {
        switch (asset.Frequency.GetValue()) {
        case dfMonthly: text += QStringLiteral(" / miesięcznie"); break;
        case dfQuarterly: text += QStringLiteral(" / kwartalnie"); break;
        case dfYearly: text += QStringLiteral(" / rocznie"); break;
        default: break;
        }
    }
    return text;
}

QString AssetRateWithMultiplier(const TFixedAsset& asset)
{
    QString text = Designedvalues::AssetRateText(asset);
    const double multiplier = asset.Multiplier.GetValue();
    if (multiplier != 1.0)
        text += QStringLiteral(" (") + Designedvalues::RateText(asset.Rate.GetValue() * 100) +
                QStringLiteral("% x współczynnik ") + Designedvalues::RateText(multiplier) + u')';
    return text;
}

} // namespace

void TFixedAssetScript::LoadPageLayout(const TMySettings&)
{
}

void TFixedAssetScript::Make(QStringList& output)
{
    BeginOutput(output);
    ApplyPageLayout();
    SetMetrics();
    FTitle = FFixedAsset->Name.GetValue();
    DefineStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TFixedAssetScript::DefineStyles()
{
    const QByteArray big = QByteArray::number(FBigFontSize);
    Folioviewscript::AppendMarkupLine(FStyles, H1StyleClass());
    Folioviewscript::AppendMarkupLine(
        FStyles, R"(<class name="h2" fontsize=")" + big + R"(pt" fontbold="on" margin-bottom="0.5ln" />)");
    Folioviewscript::AppendMarkupLine(FStyles, R"(<class name="table" transparent="on" cellpadding-top="0.3ln" )"
                                               R"(cellpadding-bottom="0.3ln" cellpadding-right="0.3ln" )"
                                               R"(margin-bottom="1.5ln"/>)");
    Folioviewscript::AppendMarkupLine(FStyles, RightCellStyleClass());
    Folioviewscript::AppendMarkupLine(
        FStyles, R"(<class name="deprectable" transparent="on" border-top="0.1mm" border-right="0.1mm" )"
                 R"(cellborder-bottom="0.1mm" cellborder-left="0.1mm" cellpadding="0.3ln" />)");
}

void TFixedAssetScript::GenerateBody()
{
    using Designedvalues::AmountText;
    using Designedvalues::FullDateText;
    const TFixedAsset& asset = *FFixedAsset;
    const auto AssetCardRow = [](const char16_t* label, const QString& value) {
        return LabelRow(StrForRenderW(QString::fromUtf16(label)), StrForRenderW(value));
    };

    AppendLine(R"(<div class="h1">)" + StrForRenderW(QStringLiteral("KARTA ŚRODKA TRWAŁEGO")) + "</div>");
    AppendLine(AssetCardTableStart);
    AppendLine(AssetCardRow(u"Opis środka trwałego:", asset.Name.GetValue()) +
               AssetCardRow(u"Symbol KŚT:", asset.Symbol.GetValue()) +
               AssetCardRow(u"Data nabycia:", FullDateText(asset.AcquisitionDate.GetValue())) +
               AssetCardRow(u"Dokument nabycia:", asset.AcquisitionDocument.GetValue()) +
               AssetCardRow(u"Wprowadzono do ewidencji:", FullDateText(asset.RegisterDate.GetValue())) +
               AssetCardRow(u"Przyjęto do używania:", FullDateText(asset.UseDate.GetValue())));
    // A liquidation date or reason stored on an asset still in use is not shown.
    if (asset.Liquidated.GetValue())
        AppendLine(AssetCardRow(u"Zlikwidowano / zbyto:", QStringLiteral("TAK")) +
                   AssetCardRow(u"Data likwidacji / zbycia:", FullDateText(asset.LiquidationDate.GetValue())) +
                   AssetCardRow(u"Przyczyna likwidacji / zbycia:", asset.LiquidationReason.GetValue()));
    else
        AppendLine(AssetCardRow(u"Zlikwidowano / zbyto:", QStringLiteral("NIE")));
    AppendLine("</table>");

    AppendLine(R"(<div class="h2">)" + StrForRenderW(QStringLiteral("Amortyzacja")) + "</div>" + AssetCardTableStart);
    AppendLine(AssetCardRow(u"Metoda:", AssetMethodText(asset)));
    AppendLine(AssetCardRow(u"Stawka roczna:", AssetRateWithMultiplier(asset)));
    QString values = AmountText(asset.InitialValue.GetValue());
    if (asset.UpdatedValue.GetValue() != Currency())
        values += QStringLiteral(" / ") + AmountText(asset.UpdatedValue.GetValue());
    AppendLine(AssetCardRow(u"Wartość początkowa / wartość początkowa zaktualizowana:", values));
    AppendLine(AssetCardRow(u"Wartość ulepszeń zwiększających wartość początkową:",
                            AmountText(asset.ImprovementValue.GetValue())));
    AppendLine(AssetCardRow(u"Data pierwszego odpisu amortyzacyjnego:", FullDateText(asset.StartDate.GetValue())));
    AppendLine("</table>");

    GeneratePlan();
}

void TFixedAssetScript::GeneratePlan()
{
    // The amounts are escaped like every other value: the regional separators are the user's.
    const auto AmountMarkup = [](Currency amount) { return StrForRenderW(Designedvalues::AmountText(amount)); };
    const TFixedAsset& asset = *FFixedAsset;
    const TDepreciationYearsList* years = asset.Years();
    const TDepreciationYear* year = FYear != 0 && years ? years->FindYear(FYear) : nullptr;
    if (!year)
        return;

    // The first plan year opens with what was written off before the register; a later one
    // with the accumulation up to the end of the latest earlier plan year.
    const TDepreciationYear* earlier = years->GetPreviousYear(FYear);
    Currency accumulated = earlier ? earlier->GetCumulativeDepreciation() : asset.PriorDepreciation.GetValue();
    Currency remaining = asset.GetDepreciationBase() - accumulated;

    AppendLine(R"(<div class="h2">)" + StrForRenderW(QStringLiteral("Plan umorzeń na rok ") + QString::number(FYear)) +
               "</div>");
    AppendLine(R"(<table class="deprectable"><columns><col width="25%" textalign="center" />)"
               R"(<col width="25%" textalign="center" /><col width="25%" textalign="center" />)"
               R"(<col width="25%" textalign="center" /></columns><trow fontbold="on"><tcell>)" +
               StrForRenderW(QStringLiteral("Miesiąc")) + "</tcell><tcell>" +
               StrForRenderW(QStringLiteral("Wartość umorzenia")) + "</tcell><tcell>" +
               StrForRenderW(QStringLiteral("Umorzenia narastająco")) + "</tcell><tcell>" +
               StrForRenderW(QStringLiteral("Pozostało do umorzenia")) + "</tcell></trow>");
    const auto planRow = [this](const QString& label, const QByteArray& amount, const QByteArray& accumulatedCell,
                                const QByteArray& remainingCell) {
        AppendLine("<trow><tcell>" + StrForRenderW(label) + "</tcell><tcell>" + amount + "</tcell><tcell>" +
                   accumulatedCell + "</tcell><tcell>" + remainingCell + "</tcell></trow>");
    };
    const QByteArray dash = StrForRenderW(QStringLiteral("-"));
    planRow(QStringLiteral("z przeniesienia"), dash, AmountMarkup(accumulated), AmountMarkup(remaining));

    const TDepreciationMonthsList* months = year->Months();
    for (unsigned number = 1; months && number <= 12; ++number) {
        const TDepreciationMonth* month = months->FindByMonth(number);
        if (!month)
            continue;
        const Currency amount = month->Amount.GetValue();
        accumulated += amount;
        remaining -= amount;
        // A month without a write-off shows a dash; the running values carry on unchanged.
        if (amount != Currency())
            planRow(Designedvalues::MonthName(number), AmountMarkup(amount), AmountMarkup(accumulated),
                    AmountMarkup(remaining));
        else
            planRow(Designedvalues::MonthName(number), dash, QByteArray(), QByteArray());
    }
    AppendLine("</table>");
}
