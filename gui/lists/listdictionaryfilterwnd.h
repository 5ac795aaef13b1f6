#pragma once
// A filter of one dictionary entry: the entries of a dictionary query in a drop-down list,
// matched by id or by text, and an on/off button. (It lives beside the dictionary combo it
// embeds rather than with the other filter windows, which the result frame builds on.)
#include "gui/lists/filters/listfilterbaseframe.h"

#include <cstdint>

class TDictionaryComboFrm;

namespace Vcl {
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListDictionaryFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListDictionaryFilterWnd)
public:
    explicit TListDictionaryFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    void SetActive(bool active) override;
    int GetValueCount() override;
    // Every index: the chosen entry's text (MatchByText) or its id in decimal, 0 for none.
    QString GetValue(int index) override;
    int GetSelectedCount() override;
    QString GetSelectedValue(int index) override;
    void SetLocked(bool locked) override;
    QString GetDescription() override;
    void SetDescription(const QString& description) override;
    void LoadValues(TSelectResult* result, int column) override;
    // Chooses the entry by text or id; does not fire OnChange.
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // The user chose an entry: OnChange while the filter is on.
    virtual void DictionaryChanged();
    virtual bool GetSorted();
    virtual void SetSorted(bool sorted);
    virtual int GetDropDownCount();
    virtual void SetDropDownCount(int count);
    // Reloads the entries by the query and keeps the chosen id.
    virtual void ReloadDictionary();

    void SBCheckClick();

    Vcl::TLabel* LDescription;
    Vcl::TSpeedButton* SBCheck;
    TDictionaryComboFrm* DictionaryComboFrame;
    // The numbered query listing the entries; 0: a plain query of the two columns.
    int32_t QueryNumber = 0;
    int32_t IdColumn = 0;
    int32_t TextColumn = 0;
    // The value is the chosen entry's text; false: its id.
    bool MatchByText = false;
};
