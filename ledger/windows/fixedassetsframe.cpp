#include "ledger/windows/fixedassetsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/fixedassetwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TFixedAssetsFrame, TAssetItemsFrame::StaticClass())

using Qmdataspace::TFixedAsset;
using Qmdataspace::TFixedAssetsList;

namespace {

constexpr const char* kFixedAssetsSection = "FIXEDASSETSFRAME";

TFixedAsset* FixedAssetOfRow(TSmartListItem* row)
{
    return row ? static_cast<TFixedAsset*>(row->Data()) : nullptr;
}

QString FixedAssetsAmount(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

} // namespace

QString FixedAssetMethodText(const TFixedAsset& asset)
{
    const uint32_t method = asset.Method.GetValue();
    if (method < Qmdataspace::dmLinear || method > Qmdataspace::dmOneOff)
        return QString();
    QString text = ControlTextItems(kFixedAssetsSection, "Methods", 3).at(int(method) - 1);
    const uint32_t frequency = asset.Frequency.GetValue();
    if (method != Qmdataspace::dmOneOff && frequency >= Qmdataspace::dfMonthly &&
        frequency <= Qmdataspace::dfYearly)
        text += QStringLiteral(" / ") + ControlTextItems(kFixedAssetsSection, "Frequencies", 3).at(int(frequency) - 1);
    return text;
}

QString FixedAssetRateText(const TFixedAsset& asset)
{
    if (asset.Method.GetValue() == Qmdataspace::dmOneOff)
        return QDX_LngStrW(kFixedAssetsSection, "NotApplicable");
    return FloatToDisplayStr(asset.Rate.GetValue() * 100 * asset.Multiplier.GetValue(), 4, true, false) + u'%';
}

TFixedAssetsFrame::TFixedAssetsFrame(Vcl::TComponent* owner, QWidget* parent) : TAssetItemsFrame(owner, parent)
{
    SetName(QStringLiteral("FixedAssetsFrame"));
}

void TFixedAssetsFrame::CreateColumns()
{
    CreateReadOnlyColumns(kFixedAssetsSection, {{"ColumnLp", taCenter},
                                                {"ColumnName", taLeftJustify},
                                                {"ColumnSymbol", taCenter},
                                                {"ColumnUseDate", taCenter},
                                                {"ColumnInitialValue", taRightJustify},
                                                {"ColumnMethod", taCenter},
                                                {"ColumnRate", taCenter},
                                                {"ColumnDepreciated", taRightJustify},
                                                {"ColumnRemaining", taRightJustify},
                                                {"ColumnLiquidation", taCenter}});
    // The shares as laid down add up to a little less than the width: scaled to fill it.
    std::vector<double> fractions{0.04, 0.04, 0.18, 0.085, 0.075, 0.075, 0.17, 0.075, 0.075, 0.075, 0.075};
    double sum = 0;
    for (double share : fractions)
        sum += share;
    for (double& share : fractions)
        share /= sum;
    SetColumnFractions(std::move(fractions));
}

void TFixedAssetsFrame::ObjectToRow(TSmartListItem* row)
{
    TFixedAsset* asset = FixedAssetOfRow(row);
    if (!asset)
        return;
    row->SetValues(1, QString::number(RowNumber(row)));
    row->SetValues(2, asset->Name.GetValue());
    row->SetValues(3, asset->Symbol.GetValue());
    row->SetValues(4, DateToStr(asset->UseDate.GetValue()));
    row->SetValues(5, FixedAssetsAmount(asset->GetDepreciationBase()));
    row->SetValues(6, FixedAssetMethodText(*asset));
    row->SetValues(7, FixedAssetRateText(*asset));
    row->SetValues(8, FixedAssetsAmount(asset->GetTotalBookedDepreciation()));
    row->SetValues(9, FixedAssetsAmount(asset->GetPendingDepreciation()));
    row->SetValues(10, asset->Liquidated.GetValue() ? DateToStr(asset->LiquidationDate.GetValue())
                                                    : QDX_LngStrW(kFixedAssetsSection, "NotApplicable"));
}

void TFixedAssetsFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list) {
        Assets = nullptr;
        TAssetItemsFrame::SetObjectList(nullptr);
        return;
    }
    if (auto* assets = dynamic_cast<TFixedAssetsList*>(list)) {
        Assets = assets;
        TAssetItemsFrame::SetObjectList(list);
    }
}

bool TFixedAssetsFrame::InitNewObject(TBasicDataObject* object)
{
    auto* asset = dynamic_cast<TFixedAsset*>(object);
    if (!asset)
        return false;
    return EditNewUnderList(asset, [&] { return EditInWindow(asset); });
}

void TFixedAssetsFrame::EditItem(TSmartListItem* row)
{
    TFixedAsset* asset = FixedAssetOfRow(row);
    if (asset && EditInWindow(asset))
        RefreshRow(row);
}

bool TFixedAssetsFrame::EditInWindow(TFixedAsset* asset)
{
    TFixedAssetWnd* window = FixedAssetWnd();
    window->EmbeddedObject = asset;
    window->LoadObject(true);
    return Vcl::ShowModalOver(*window, this) == Vcl::mrOk;
}
