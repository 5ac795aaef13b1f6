#pragma once
// The assets of the fixed-assets record: name, symbol, values, method and rate, what has been
// written off and what is left, and the liquidation. A click on a row opens the asset in the
// fixed asset window; "Dodaj..." adds an asset through it.
#include "ledger/windows/assetitemsframe.h"

namespace Qmdataspace {
class TFixedAsset;
class TFixedAssetsList;
} // namespace Qmdataspace

class TFixedAssetsFrame : public TAssetItemsFrame {
    VCL_CLASS(TFixedAssetsFrame)
public:
    explicit TFixedAssetsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    // Only an assets list; none detaches the frame, any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    // A new asset joins the list only when its window ends with OK.
    bool InitNewObject(TBasicDataObject* object) override;
    void EditItem(TSmartListItem* item) override;

    Qmdataspace::TFixedAssetsList* Assets = nullptr;

private:
    // The asset window over the asset; true on OK.
    bool EditInWindow(Qmdataspace::TFixedAsset* asset);
};

// "liniowa / miesięcznie" and the like: the method, and the frequency of a periodic method.
QString FixedAssetMethodText(const Qmdataspace::TFixedAsset& asset);
// The effective rate in percent with four decimals and "%"; "n/d" for a one-off asset.
QString FixedAssetRateText(const Qmdataspace::TFixedAsset& asset);
