#pragma once
// The employees of the payroll: one read-only row per employee, archival ones hidden unless
// "Pokaż archiwalne" is ticked; a click on a row, or "Dodaj...", opens the employee editor.
#include "ledger/windows/assetitemsframe.h"

namespace Qmdataspace {
class TEmployee;
}

namespace Vcl {
class TCheckBox;
}

class TEmployeesFrame : public TAssetItemsFrame {
    VCL_CLASS(TEmployeesFrame)
public:
    explicit TEmployeesFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    // Employees only; archival ones while they are hidden are left out.
    bool ShowObject(TBasicDataObject* object) override;
    // A new employee joins the list only when its editor ends with OK.
    bool InitNewObject(TBasicDataObject* object) override;
    void EditItem(TSmartListItem* item) override;
    void OpenRow(TSmartListItem* item) { EditItem(item); }

    bool HideArchival = true;
    Vcl::TCheckBox* CBShowArchival;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void CBShowArchivalClick();

private:
    // The editor over the employee; true on OK.
    bool EditInEditor(Qmdataspace::TEmployee* employee);
};
