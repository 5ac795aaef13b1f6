#pragma once
// The register of fixed assets and intangible assets ("ewidencja środków trwałych oraz
// wartości niematerialnych i prawnych"): one row per asset with its identification, values,
// rate and liquidation, and the depreciation of one tax year with the accumulated
// depreciation, as one wide table on landscape pages.
#include "printing/documents/designeddocumentscript.h"

#include <vector>

namespace Qmdataspace {
class TFixedAsset;
class TFixedAssetsRecord;
}

class TFixedAssetsRecordScript : public TDesignedDocumentScript {
public:
    TFixedAssetsRecordScript() = default;

    void LoadPageLayout(const TMySettings& settings) override;
    // Turns the application's printer to landscape and leaves it so. Builds everything anew
    // on each call.
    void Make(QStringList& output) override;
    // Marks an asset of the record for a printout of the selection; the rows still follow the
    // record's order, and an asset added twice prints once.
    virtual void AddSelectedAsset(Qmdataspace::TFixedAsset* asset);

    // The record to print; not owned, set before Make.
    Qmdataspace::TFixedAssetsRecord* FixedAssetsRecord() const { return FFixedAssetsRecord; }
    void SetFixedAssetsRecord(Qmdataspace::TFixedAssetsRecord* value) { FFixedAssetsRecord = value; }
    // Only the assets added by AddSelectedAsset.
    bool SelectedOnly() const { return FSelectedOnly; }
    void SetSelectedOnly(bool value) { FSelectedOnly = value; }
    // The tax year of the two depreciation columns.
    quint32 Year() const { return FYear; }
    void SetYear(quint32 value) { FYear = value; }

protected:
    virtual void GenerateBody();
    virtual void WriteAssetRow(Qmdataspace::TFixedAsset* asset);

private:
    // Replaces the style classes by the grid's two.
    void DefineStyles();

    Qmdataspace::TFixedAssetsRecord* FFixedAssetsRecord = nullptr;
    bool FSelectedOnly = false;
    quint32 FYear = 0;
    std::vector<Qmdataspace::TFixedAsset*> FSelectedAssets;
};
