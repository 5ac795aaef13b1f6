#pragma once
// What the receipt list and pick windows share: the period filter that cannot be switched
// off, the kind filter that chooses the query, the optional title filter, the query run for
// the chosen period with the period lists built from the receipts' first and last issue
// dates, the booked column drawn as a check glyph, and for the list window its caption with
// the counts, the new and clone commands and, in the advanced view, the period tree of the
// side panel. The internal-receipt and cost-update windows differ only in their set-up.
#include "foundation/datetime.h"
#include "gui/lists/objectlistbasewndex.h"

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRect;
class TListPeriodFilterExFrame;
class TPanelPeriodFilterFrame;
class TProductsFilterFrame;
class TReceiptTypeComboFrame;
class TListSearchFrame;
class TSelectField;
class TObjListSidePanelFrame;

namespace Vcl {
class TButton;
class TLabel;
class TPanel;
class TSplitter;
} // namespace Vcl

// What makes a receipts list of one family.
struct TReceiptsListSetup {
    // The language sections of the list window's and of the pick window's texts.
    const char* Section = "";
    const char* PickSection = "";
    uint32_t ObjectType = 0;
    int IdColumn = 0;
    // The query of a kind filter (0: all kinds).
    std::function<uint32_t(unsigned kind)> QueryOfKind;
    // The shares of the list width, in the order of the shown columns.
    std::vector<double> WidthFractions;
    // The columns without a header filter in the advanced view.
    std::vector<int> NoHeaderFilterColumns;
    // The title column filtered by the title filter; 0: no title filter.
    int TitleColumn = 0;
    void (*DateRange)(TDateTime& first, TDateTime& last) = nullptr;
    int (*Count)() = nullptr;
    // The caption key of the list window for a kind filter.
    std::function<const char*(unsigned kind)> CaptionKey;
    // A new receipt of the kind prepared for its editor; null when the preparation refuses.
    std::function<TBasicDataObject*(unsigned kind)> NewReceipt;
    // A new receipt made the copy of the stored source.
    std::function<TBasicDataObject*(TBasicDataObject* source)> CloneReceipt;
    // The new-receipt commands of the "Nowy..." menu: action name and document kind.
    std::vector<std::pair<const char*, unsigned>> NewActions;
    // The editor of the family.
    std::function<TObjectBaseWndEx*()> EditWindow;
};

class TReceiptsListBaseWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TReceiptsListBaseWnd)
public:
    // A pick window (pick) has no menu, search, sums or side panel and closes with the
    // chosen row; the kind frame is the window's own, made with it as owner.
    TReceiptsListBaseWnd(Vcl::TComponent* owner, QWidget* parent, TReceiptsListSetup setup,
                         TReceiptTypeComboFrame* typeFilterFrame, bool pick);
    ~TReceiptsListBaseWnd() override;

    TBasicDataObject* PickExternalObject() override;
    void UpdateActionStates() override;
    void ApplyXDIMode() override;
    void ArrangeRegions() override;

    virtual void UpdateCaption();
    virtual void PeriodTypeChanged();
    virtual void PeriodChanged();
    virtual void BeforeQuery();
    // The pick window writes "TAK" and "NIE" into the booked column; nothing in the list.
    virtual void AfterQuery();
    virtual void NewReceipt(unsigned kind);
    virtual void TypeFilterChanged();
    virtual void DrawCell(TSelectField* field, bool& defaultDraw, QPainter& canvas, const QRect& cell);

    void BCloseClick();
    void BMenuClick();
    void BNewClick();
    void ACloneExecute();
    void BCancelClick();

    // The period filter of the list's top panel, and the period tree of the advanced view.
    TListPeriodFilterExFrame* PeriodFilter;
    TProductsFilterFrame* TitleFilter = nullptr;
    TReceiptTypeComboFrame* TypeFilterFrame;
    Vcl::TPanel* FiltersPanelControl;
    Vcl::TLabel* LType;
    Vcl::TPanel* ButtonsPanel;
    Vcl::TButton* BNew = nullptr;
    Vcl::TButton* BMenu = nullptr;
    Vcl::TButton* BClose = nullptr;
    Vcl::TButton* BPick = nullptr;
    Vcl::TButton* BCancel = nullptr;
    TListSearchFrame* SearchPanel = nullptr;
    TObjListSidePanelFrame* SidePanelFrame = nullptr;
    Vcl::TPanel* AdvancedFiltersPanel = nullptr;
    TPanelPeriodFilterFrame* AdvancedPeriodFilter = nullptr;
    // Resizes the side panel; shown with it.
    Vcl::TSplitter* Splitter = nullptr;
    Vcl::TPopupMenu* PopupMenu = nullptr;
    Vcl::TPopupMenu* PopupNew = nullptr;
    Vcl::TAction* AClone = nullptr;
    std::vector<Vcl::TAction*> NewReceiptActions;

protected:
    // Whether the period tree of the side panel is the period filter now.
    bool UsesPanelPeriods() const;
    const TReceiptsListSetup& Setup() const { return FSetup; }

private:
    TReceiptsListSetup FSetup;
    bool FPick;
    std::unique_ptr<TBasicDataObject> FNewReceipt;
    QStringList FParameters;
};

// Runs the pick window's query, shows it modally over the owner's window and answers the id
// of the receipt picked; 0 when the user cancelled.
uint32_t PickReceipt(TReceiptsListBaseWnd& pick, QWidget* owner);
