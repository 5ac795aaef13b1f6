#pragma once
// The currency picker: the currencies by name and ISO code, all of them or those of the
// bank's table A or B, sorted by either column.
#include "foundation/windows/baseform.h"

class QTreeWidgetItem;
class TCurrency;
namespace Vcl {
class TButton;
class TComboBox;
class TListView;
} // namespace Vcl

class TCurrencySelectWnd : public TBaseForm {
    VCL_CLASS(TCurrencySelectWnd)
public:
    explicit TCurrencySelectWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void FillList();
    virtual void FillItem(QTreeWidgetItem* row);
    virtual void UpdateButtons();
    // Preselects an id of the currency list (any other id keeps the preselection); returns
    // the list's count.
    virtual unsigned SetCurrencyId(unsigned id);
    unsigned CurrencyId() const { return FCurrencyId; }
    int SortColumn() const { return FSortColumn; }
    // The currency a row shows.
    static TCurrency* RowCurrency(const QTreeWidgetItem* row);
    // Negative, 0 or positive: the rows' order by the sort column, in Polish collation.
    int ListCompare(const QTreeWidgetItem* first, const QTreeWidgetItem* second) const;

    void FormShow();
    void CBRangeSelect();
    void ListColumnClick(int column);
    void ListSelectItem();
    void ListDblClick();
    void BSelectClick();
    void BCancelClick();

    Vcl::TComboBox* CBRange;
    Vcl::TListView* List;
    Vcl::TButton* BSelect;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;

private:
    int FSortColumn = 0;
    unsigned FCurrencyId = 0;
};

extern TCurrencySelectWnd* CurrencySelectWnd;
