#pragma once
// The editor of one item of the equipment record. It edits the caller's item in place: the
// copy taken by LoadItem puts everything back when the user cancels. The record window uses
// it for its rows, and the book entry editor to turn an entry into an equipment item.
//
// Callers: set Item, LoadItem, ShowModal; on mrOk the item holds the accepted values, on any
// other result it is as it was.
#include "foundation/windows/baseform.h"

namespace Qmdataspace {
class TEquipmentRecordItem;
}

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
} // namespace Vcl

class TTDateFrame;

class TEquipmentRecordItemWnd : public TBaseForm {
    VCL_CLASS(TEquipmentRecordItemWnd)
public:
    explicit TEquipmentRecordItemWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TEquipmentRecordItemWnd() override;

    // Writes the controls into Item and asks about incomplete data; false keeps the editor
    // open.
    virtual bool ControlsToItem();
    virtual void UpdateControls();
    // Takes a fresh backup of Item and shows it.
    virtual void LoadItem();

    // The item being edited; the caller's.
    Qmdataspace::TEquipmentRecordItem* Item = nullptr;
    // Owned; made by LoadItem, given back and freed on cancel.
    Qmdataspace::TEquipmentRecordItem* Backup = nullptr;

    Vcl::TLabel* LAcquisitionDate;
    TTDateFrame* AcquisitionDateFrame;
    Vcl::TLabel* LDocumentSeqNo;
    Vcl::TEdit* EDocumentSeqNo;
    Vcl::TLabel* LBookItemPos;
    Vcl::TEdit* EBookItemPos;
    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TLabel* LPrice;
    Vcl::TEdit* EPrice;
    Vcl::TCheckBox* CBLiquidated;
    Vcl::TLabel* LLiquidationDate;
    TTDateFrame* LiquidationDateFrame;
    Vcl::TLabel* LLiquidationReason;
    Vcl::TEdit* ELiquidationReason;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void BOKClick();
    void BCancelClick();
    void CBLiquidatedClick();
    void FormCloseQuery(Vcl::TComponent* sender, bool& canClose);

private:
    void FreeBackup();
};

// The program's one item editor, made on first use.
TEquipmentRecordItemWnd* EquipmentRecordItemWnd();
