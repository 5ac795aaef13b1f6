#pragma once
// The card of one fixed asset ("KARTA ŚRODKA TRWAŁEGO"): its identification and liquidation,
// its depreciation settings and values and, when a year is chosen, the monthly depreciation
// plan of that year with the running accumulated and remaining values.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TFixedAsset;
}

class TFixedAssetScript : public TDesignedDocumentScript {
public:
    TFixedAssetScript() = default;

    // The card has no layout in the settings: it always prints in the class defaults.
    void LoadPageLayout(const TMySettings& settings) override;
    // Keeps the printer's orientation as it finds it.
    void Make(QStringList& output) override;

    // The asset to print; not owned, set before Make.
    Qmdataspace::TFixedAsset* FixedAsset() const { return FFixedAsset; }
    void SetFixedAsset(Qmdataspace::TFixedAsset* value) { FFixedAsset = value; }
    // The year of the depreciation plan to print; 0 prints no plan.
    quint32 Year() const { return FYear; }
    void SetYear(quint32 value) { FYear = value; }

protected:
    virtual void GenerateBody();

private:
    // The heading, table and value-cell classes; the list is not emptied first.
    void DefineStyles();
    // The plan of FYear, when the asset has that year.
    void GeneratePlan();

    Qmdataspace::TFixedAsset* FFixedAsset = nullptr;
    quint32 FYear = 0;
};
