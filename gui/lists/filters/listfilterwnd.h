#pragma once
// A filter of one value of a column: a drop-down list of the column's distinct values and an
// on/off button. In free-text mode the list is editable and the typed text is matched as a
// part of the cell text.
#include "gui/lists/filters/listfilterbaseframe.h"

namespace Vcl {
class TComboBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListFilterWnd)
public:
    explicit TListFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    void SetActive(bool active) override;
    int GetValueCount() override;
    QString GetValue(int index) override;
    int GetSelectedCount() override;
    QString GetSelectedValue(int index) override;
    void SetLocked(bool locked) override;
    QString GetDescription() override;
    void SetDescription(const QString& description) override;
    void LoadValues(TSelectResult* result, int column) override;
    // Chooses the value, adding it when the list lacks it (letter case counts), and fires
    // OnChange whether the filter is on or not.
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // Replaces the choices without firing OnChange: an active filter keeps its value (added
    // when the new list lacks it), an inactive one in list mode takes the first choice.
    virtual void SetItems(const QStringList& values);
    // True: free-text mode (an editable list, the text matched as a part of the cell).
    virtual void SetPartialMatch(bool partial);
    virtual bool IsEditable();
    // Whether some choice contains the typed text, letter case aside; false for no text.
    virtual bool FindItemByText();
    // The list, the button and the label follow the window's enabled state.
    virtual void SetEnabled(bool enabled);

    void SBCheckClick();
    void CBDictionarySelect();
    void CBDictionaryChange();

    Vcl::TSpeedButton* SBCheck;
    Vcl::TLabel* LDescription;
    Vcl::TComboBox* CBDictionary;
    // Set while the window changes the list itself.
    bool Updating = false;
};
