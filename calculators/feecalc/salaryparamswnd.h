#pragma once
// feecalc's parameter-set editor "Parametry": chooses the active set, creates and deletes
// sets, and edits the chosen set's name and its 21 values on three pages of cells. It works
// on the process's list itself; its modal result is mrOk when it changed anything.
#include "foundation/windows/baseform.h"

#include <QList>

class TTableCellFrm;
namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TTabSheet;
} // namespace Vcl
namespace Mortaxcalc {
class CSalary;
}

class TSalaryParamsWnd : public TBaseForm {
    VCL_CLASS(TSalaryParamsWnd)
public:
    explicit TSalaryParamsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void ObjectToControls(const Mortaxcalc::CSalary* set);
    // Checks the controls and stores them into the set: false, after the message and with
    // the set unchanged, when the name is blank or the first tax rate is 0. Every other value
    // is stored as read, 0 and rates of 100 % or more included.
    virtual bool ControlsToObject(Mortaxcalc::CSalary* set);
    virtual Mortaxcalc::CSalary* GetSelectedSet();
    virtual void FillSetList();
    virtual void RefreshSetList();

    void FormShow();
    void CBDirectorySelect();
    void BSaveChangesClick();
    void BNewClick();
    void BDeleteClick();
    void BCloseClick();
    void FormCloseQuery(bool& canClose);

    // The value cell of a parameter by its cc.ini key ("TaxRate1"), null for another name.
    TTableCellFrm* CellOf(const char* key) const;

    Vcl::TGroupBox* GroupBox1;
    Vcl::TComboBox* CBDirectory;
    Vcl::TButton* BDelete;
    Vcl::TButton* BNew;
    Vcl::TGroupBox* GroupBox2;
    Vcl::TLabel* Label1;
    Vcl::TEdit* EName;
    Vcl::TButton* BSaveChanges;
    Vcl::TPageControl* PGCParams;
    Vcl::TTabSheet* TSTaxes;
    Vcl::TTabSheet* TSInsurancy;
    Vcl::TTabSheet* TSMisc;
    Vcl::TButton* BClose;
    TTableCellFrm* EPitRate1;

protected:
    void DoShow() override;

private:
    // Brings the cell's page to the front and puts the focus on the cell.
    void FocusCell(TTableCellFrm* cell);

    QList<TTableCellFrm*> FCells; // in the order the values are stored
    bool FChanged = false;
};

extern TSalaryParamsWnd* SalaryParamsWnd;
