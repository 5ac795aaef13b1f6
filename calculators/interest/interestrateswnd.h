#pragma once
// The rate-table editor: one rate table's rows, latest file line first, with the start day,
// rate and base period of the selected row to change, rows to add and delete, and the
// default table to bring back. It changes the process-wide table itself; the table reaches
// its file when the program closes.
#include "foundation/windows/baseform.h"
#include "foundation/datetime.h"

#include <cstdint>

class QTreeWidgetItem;
namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
} // namespace Vcl
namespace Mortaxcalc {
class CInterestRatesArray;
struct CInterestRate;
} // namespace Mortaxcalc

class TInterestRatesWnd : public TBaseForm {
    VCL_CLASS(TInterestRatesWnd)
public:
    // tableKind: the table shown until the main window chooses another (2 in lateint, 0 in arrears).
    explicit TInterestRatesWnd(uint8_t tableKind = 2, Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void FillList();
    virtual void RefreshListTexts();
    virtual void SelectionToControls();
    virtual void ResetEntryControls();

    void FormShow();
    void ListViewSelectItem();
    void BFirstDayClick();
    void BSaveClick();
    void BAddClick();
    void BDeleteClick();
    void BDefaultClick();
    void BOKClick();

    // The table of FTableKind.
    Mortaxcalc::CInterestRatesArray* Table() const;
    // The entry of a list row.
    static Mortaxcalc::CInterestRate* RowEntry(const QTreeWidgetItem* item);

    uint8_t FTableKind;
    TDateTime FFirstDay;

    Vcl::TGroupBox* GBTable;
    Vcl::TListView* ListView;
    Vcl::TButton* BDefault;
    Vcl::TButton* BAdd;
    Vcl::TButton* BDelete;
    Vcl::TGroupBox* GroupBox1;
    Vcl::TLabel* EFirstDayLabel;
    Vcl::TEdit* EFirstDay;
    Vcl::TButton* BFirstDay;
    Vcl::TLabel* ERateLabel;
    Vcl::TEdit* ERate;
    Vcl::TLabel* LBasePeriod;
    Vcl::TComboBox* CBBasePeriod;
    Vcl::TButton* BSave;
    Vcl::TButton* BOK;

protected:
    void DoShow() override;

private:
    QTreeWidgetItem* SelectedRow() const;
};

extern TInterestRatesWnd* InterestRatesWnd;
