#pragma once
// The embedded object list that most edit windows use: rows with check boxes, the checked row
// moved up or down and the checked rows deleted with three buttons, checked and alternate
// rows in their own colours, and an optional search panel that finds a row by a phrase in a
// chosen field and checks it.
//
// The owning window declares the searchable fields (ClearSearchFields, AddSearchField) before
// Rebuild, assigns OnMatchSearch and shows the panel with SetSearchVisible(true).
#include "foundation/picturalib.h"
#include "gui/lists/objectsframe.h"

namespace Vcl {
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
} // namespace Vcl

class TObjectsCheckFrame : public TObjectsFrame {
    VCL_CLASS(TObjectsCheckFrame)
public:
    struct TSearchField {
        int Column = 0;
        QString Caption;
    };
    using TItemEvent = std::function<void(TObjectsCheckFrame* sender, TSmartListItem* item)>;
    // Decides whether the object matches the phrase in the field of the column; match starts
    // false.
    using TMatchEvent = std::function<void(TObjectsCheckFrame* sender, TBasicDataObject* object, int column,
                                           QString& phrase, bool& match)>;

    explicit TObjectsCheckFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    std::vector<TSearchField> SearchFields;
    // The user checked or unchecked a row (null: all rows at once by the header box).
    TItemEvent OnItemChecked;
    Pictura::RGBQUAD CheckedRowColor;
    Pictura::RGBQUAD RowColor;
    bool SearchVisible = false;
    // The row found last; find next starts after it.
    TSmartListItem* FoundRow = nullptr;
    TMatchEvent OnMatchSearch;

    // Rebuild, then the buttons, the search fields and the search reset.
    void Rebuild() override;
    void DoObjectChanged(TSmartListItem* item, int columnIndex) override;
    void DoObjectAdded(TBasicDataObject* object) override;
    void DoListChanged() override;
    // A row's check box changed by the user counts as checking it.
    void RowEdited(TSmartListView* sender, TSmartListItem* item, int columnIndex) override;

    // Up and down for exactly one checked row that can move, delete for any checked row;
    // colours every row.
    virtual void UpdateButtons();
    virtual void DoItemChecked(void* sender, TSmartListItem* item);
    // A negative index: the row's own.
    virtual void ApplyRowColor(TSmartListItem* item, int index);
    virtual void SetSearchVisible(bool visible);
    virtual bool GetSearchVisible();
    virtual void FillSearchFields();
    virtual bool RowMatchesSearch(TSmartListItem* item);
    // 0 when no field is chosen.
    virtual int GetSearchColumn();
    virtual void SelectSearchField(int column);
    virtual void UpdateSearchPanel();
    virtual void ResetSearch();
    virtual void UncheckAll();
    virtual void AddSearchField(int column, const QString& caption);
    virtual void ClearSearchFields();

    Vcl::TSpeedButton* BUp;
    Vcl::TSpeedButton* BDown;
    Vcl::TSpeedButton* BDelete;
    Vcl::TPanel* SearchPanel;
    Vcl::TLabel* LSearchField;
    Vcl::TSpeedButton* SBSearchItem;
    Vcl::TSpeedButton* SBSearchNextItem;
    Vcl::TComboBox* CBSearchField;
    Vcl::TEdit* ESearchPhrase;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void BUpClick();
    void BDownClick();
    void BDeleteClick();
    void SBSearchItemClick();
    void SBSearchNextItemClick();
    void PlaceCheckControls();
};
