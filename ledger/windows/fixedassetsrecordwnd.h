#pragma once
// The record of fixed assets and intangible assets of the company: every asset in one list,
// edited through the fixed asset window, saved as a whole into the store and the data file,
// printed as the record for a tax year (every asset or the checked ones).
#include "ledger/windows/assetrecordbasewnd.h"

#include <memory>

namespace Qmdataspace {
class TFixedAssetsRecord;
}

class TFixedAssetsFrame;
class TFixedAssetsRecordScript;

class TFixedAssetsRecordWnd : public TAssetRecordBaseWnd {
    VCL_CLASS(TFixedAssetsRecordWnd)
public:
    explicit TFixedAssetsRecordWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    // The list edits the assets directly: nothing to read.
    bool ControlsToObject(bool validate) override;
    // Refuses paper smaller than A4, then the record's printout with the print settings.
    void BuildPrintScript(QStringList& script) override;

    // The base's working copy.
    Qmdataspace::TFixedAssetsRecord* Record = nullptr;
    TFixedAssetsFrame* AssetsFrame;

protected:
    void CreateRecordIfMissing() override;
    bool PrintSettingsAccepted() override;
    const char* TextSection() const override { return "FIXEDASSETSRECORDWND"; }
    void DoActivate() override;
    // The printout; a test may hand over one of its own.
    virtual std::unique_ptr<TFixedAssetsRecordScript> CreatePrintScript();
};

// The program's one record window, made on first use.
TFixedAssetsRecordWnd* FixedAssetsRecordWnd();
// The main window's command: a fresh working copy of the record, shown modally over the
// owner's window.
void ShowFixedAssetsRecordWindow(QWidget* owner);
