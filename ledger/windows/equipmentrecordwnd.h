#pragma once
// The equipment record of the company: every item in one list, edited through the item
// editor, saved as a whole into the store and the data file, printed as the record.
#include "ledger/windows/assetrecordbasewnd.h"

namespace Qmdataspace {
class TEquipmentRecord;
}

class TEquipmentRecordItemsFrame;

class TEquipmentRecordWnd : public TAssetRecordBaseWnd {
    VCL_CLASS(TEquipmentRecordWnd)
public:
    explicit TEquipmentRecordWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    bool ControlsToObject(bool validate) override;
    // Refuses paper smaller than A4, then the record's printout.
    void BuildPrintScript(QStringList& script) override;

    // The base's working copy.
    Qmdataspace::TEquipmentRecord* Record = nullptr;
    TEquipmentRecordItemsFrame* ItemsFrame;

protected:
    void CreateRecordIfMissing() override;
    const char* TextSection() const override { return "EQUIPMENTRECORDWND"; }
};

// The program's one record window, made on first use.
TEquipmentRecordWnd* EquipmentRecordWnd();
// The main window's command: a fresh working copy of the record, shown modally over the
// owner's window.
void ShowEquipmentRecordWindow(QWidget* owner);
