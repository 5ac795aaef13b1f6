#pragma once
// The editor of one fixed asset of the fixed-assets record: identification, depreciation
// settings with the derived amounts kept up to date while the user types, and the plan, a
// year at a time, with years added, deleted and the last one recalculated. It edits the
// record's asset in place; "Anuluj" puts the asset back as it was, plan included. The record
// window stores the whole record.
#include "gui/framework/embeddedobjectbasewnd.h"

namespace Qmdataspace {
class TDepreciationYear;
class TFixedAsset;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPageControl;
class TTabSheet;
} // namespace Vcl

class TDepreciationFrequencyFrame;
class TDepreciationModeFrame;
class TDepreciationMonthsFrame;
class TTDateFrame;

class TFixedAssetWnd : public TEmbeddedObjectBaseWnd {
    VCL_CLASS(TFixedAssetWnd)
public:
    explicit TFixedAssetWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // A full load fills everything, the plan too; a partial refresh rewrites the fields and
    // the derived amounts, leaving alone the amount field the user is typing in.
    void ObjectToControls(bool fullLoad) override;
    bool ControlsToObject(bool validate) override;
    void BuildPrintScript(QStringList& script) override;
    bool CloseQuery() override;

    virtual void FillYearsCombo();
    virtual void ShowSelectedYear();
    virtual Qmdataspace::TDepreciationYear* GetSelectedYear() const;
    virtual void OnUseDateChanged();
    virtual void UpdateControls();
    virtual void OnMonthsChanged();
    // The controls into the asset and the derived amounts back, as the user types.
    virtual void Recompute();
    virtual void OnModeChanged();
    virtual void OnFrequencyChanged();
    virtual void AddYear();
    virtual void DeleteYear();

    Qmdataspace::TFixedAsset* Asset = nullptr;
    bool Loading = false;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSAsset;
    Vcl::TTabSheet* TSSettings;
    Vcl::TTabSheet* TSPlan;

    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TLabel* LSymbol;
    Vcl::TEdit* ESymbol;
    Vcl::TLabel* LAcquisitionDate;
    TTDateFrame* AcquisitionDateFrame;
    Vcl::TLabel* LDocument;
    Vcl::TEdit* EDocument;
    Vcl::TLabel* LUseDate;
    TTDateFrame* UseDateFrame;
    Vcl::TLabel* LRegistrationDate;
    TTDateFrame* RegistrationDateFrame;
    Vcl::TCheckBox* CBLiquidated;
    Vcl::TLabel* LLiquidationDate;
    TTDateFrame* LiquidationDateFrame;
    Vcl::TLabel* LLiquidationReason;
    Vcl::TEdit* ELiquidationReason;

    Vcl::TLabel* LMode;
    TDepreciationModeFrame* DepreciationModeFrame;
    TDepreciationFrequencyFrame* DepreciationFrequencyFrame;
    Vcl::TLabel* LRate;
    Vcl::TEdit* EDepreciationRate;
    Vcl::TLabel* LMultiplier;
    Vcl::TEdit* EDepreciationMultiplier;
    Vcl::TLabel* LInitialValue;
    Vcl::TEdit* EInitialValue;
    Vcl::TLabel* LSlash;
    Vcl::TEdit* EUpdatedInitialValue;
    Vcl::TLabel* LImprovementValue;
    Vcl::TEdit* EImprovementValue;
    Vcl::TLabel* LDepreciationStart;
    TTDateFrame* DepreciationStartFrame;
    Vcl::TLabel* LPreviousDepreciation;
    Vcl::TEdit* EPreviousDepreciation;
    Vcl::TLabel* LTotalBookedDepreciation;
    Vcl::TEdit* ETotalBookedDepreciation;
    Vcl::TLabel* LPendingDepreciationAmount;
    Vcl::TEdit* EPendingDepreciationAmount;
    Vcl::TButton* BCalculator;

    Vcl::TLabel* LYears;
    Vcl::TComboBox* CBDepreciationYears;
    Vcl::TButton* BAddYear;
    Vcl::TButton* BDeleteYear;
    Vcl::TLabel* LMonths;
    TDepreciationMonthsFrame* DepreciationMonthsFrame;

    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void DoActivate() override;

private:
    // The field being typed in while its own change recomputes the asset.
    QWidget* FTypingIn = nullptr;
    // A field the partial refresh must not rewrite.
    bool KeepsTyping(QWidget* field) const;
    void BuildAssetPage();
    void BuildSettingsPage();
    void BuildPlanPage();
    QLayout* BuildButtons();
    // The print settings first; true when they end with "Dalej >>".
    bool PrintSettingsAccepted();
};

// The program's one asset window, made on first use.
TFixedAssetWnd* FixedAssetWnd();
