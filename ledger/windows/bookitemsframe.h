#pragma once
// The entries of one month of the book: the numbered columns of the official book with the
// month's column sums in a strip under the list (aligned under their columns while the list
// scrolls sideways), and the place where entries are made: sales and purchases, from
// templates, booked from internal and cost-update receipts, and the postings. It edits,
// moves, sorts and deletes entries. It stores the book only after the operations that also
// change other stored objects (SaveBook); the book window saves everything else.
#include "datacore/commoncontainer.h"
#include "gui/lists/objectscheckframe.h"

#include <unordered_map>
#include <vector>

namespace Qmdataspace {
class TBook;
class TBookItem;
class TEquipmentRecordItem;
class TBookItemsList;
class TBookMonth;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TPanel;
class TPopupMenu;
class TSpeedButton;
} // namespace Vcl

class TBookItemsFrame : public TObjectsCheckFrame {
    VCL_CLASS(TBookItemsFrame)
public:
    // What the pending addition makes.
    // The sum shown under one list column.
    class TSumCell {
    public:
        virtual ~TSumCell();
        Vcl::TPanel* Panel = nullptr; // owned
        int Column = 0;
    };

    enum TAddKind {
        akSales = 1,
        akPurchase = 2,
        akNewInternalReceipt = 3,
        akInternalReceipt = 4,
        akNewCostUpdateReceipt = 5,
        akCostUpdateReceipt = 6,
    };

    explicit TBookItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Only an entries list is kept.
    void SetObjectList(TBasicObjectList* list) override;
    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    // No cell is editable: every row is accepted as it is.
    bool RowToObject(TSmartListItem* item, bool check) override;
    void Rebuild() override;
    void UpdateButtons() override;
    void DoObjectAdded(TBasicDataObject* object) override;
    void DoListChanged() override;
    bool MoveRowUp(TSmartListItem* item) override;
    bool MoveRowDown(TSmartListItem* item) override;
    void SwapRows(TSmartListItem* a, TSmartListItem* b) override;
    // Keeps the equipment record linked to the moved values and the numbers in row order.
    void DoObjectsSwapped(TBasicDataObject* a, TBasicDataObject* b) override;

    virtual void OnRowAction(TSmartListItem* item);
    // Makes one entry of the pending kind (or from the pending template) in the editor.
    virtual void AddItem();
    virtual void RenumberRows();
    virtual void CreateSumCells();
    virtual void UpdateSums();
    virtual void LayoutSumCells();
    virtual void OnListScrolled();
    virtual void OnRowClick(TSmartListItem* item);
    virtual void OnRowHoverStart(TSmartListItem* item);
    virtual void OnRowHoverEnd(TSmartListItem* item);
    virtual void EditItem(TSmartListItem* item);
    // Stores the whole book and the equipment record and writes the data file.
    virtual void SaveBook();
    // Moves the entry's dates into the month when they lie outside it.
    virtual void FitDatesToMonth(Qmdataspace::TBookItem& item);

    void BAddSalesClick();
    void BAddPurchaseClick();
    void BAddFromTemplateClick();
    void BInternalReceiptClick();
    void NewInternalReceiptClick();
    void BookInternalReceiptClick();
    void NewCostUpdateReceiptClick();
    void BookCostUpdateReceiptClick();
    void BFvImportClick();
    void BDepreciationClick();
    void BPayrollClick();
    void BSortClick();

    Qmdataspace::TBookItemsList* Items() const { return FItems; }
    Qmdataspace::TBookMonth* Month() const;
    Qmdataspace::TBook* Book() const;
    // The month's status; 0 without a month.
    unsigned MonthStatus() const;
    // The text of a sum cell under the list column; empty when the column has none.
    QString SumText(int column) const;
    Vcl::TPanel* SumCell(int column) const;

    Vcl::TPanel* SumPanel;
    Vcl::TButton* BAddSales;
    Vcl::TButton* BAddPurchase;
    Vcl::TButton* BAddFromTemplate;
    Vcl::TButton* BInternalReceipt;
    Vcl::TButton* BDepreciation;
    Vcl::TButton* BPayroll;
    Vcl::TSpeedButton* BSort;
    Vcl::TButton* BFvImport;
    Vcl::TPopupMenu* ReceiptsMenu;

    // The pending addition: its kind, the template to apply (0: none) and the receipt to book.
    int AddKind = 0;
    unsigned TemplateId = 0;
    unsigned ReceiptId = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBookItemsControls();
    void RefillRow(TSmartListItem* item);
    void ShowPosition(TSmartListItem* row);
    void AddFromButton(int kind);
    // Books a receipt of the kind after the user made or picked it.
    void BookReceipt(int kind, unsigned receiptId);

    // The equipment items by the entry they are linked to: built for a sort, which would
    // otherwise walk the whole record for every exchange; a single move walks the record.
    using TEquipmentIndex = std::unordered_map<uint32_t, std::vector<Qmdataspace::TEquipmentRecordItem*>>;
    TEquipmentIndex BuildEquipmentIndex() const;
    void RelinkEquipment(TEquipmentIndex& index, Qmdataspace::TBookItem& first, Qmdataspace::TBookItem& second);

    Qmdataspace::TBookItemsList* FItems = nullptr;
    TEquipmentIndex* FSortIndex = nullptr;
    // One cell per list column with a sum, in column order; owning.
    CommonContainer<TSumCell> FSumCells;
};
