#pragma once
// A yes/no filter: "NIE" or "TAK" and an on/off button. With a filter of the yes/no kind the
// rows pass whose value reads as non-zero (TAK) or as zero (NIE).
#include "gui/lists/filters/listfilterbaseframe.h"

namespace Vcl {
class TComboBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListBoolFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListBoolFilterWnd)
public:
    explicit TListBoolFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    void SetActive(bool active) override;
    int GetValueCount() override;
    // "0" for "NIE", "1" for "TAK".
    QString GetValue(int index) override;
    int GetSelectedCount() override;
    // The opposite of GetValue.
    QString GetSelectedValue(int index) override;
    void SetLocked(bool locked) override;
    QString GetDescription() override;
    void SetDescription(const QString& description) override;
    void LoadValues(TSelectResult* result, int column) override;
    // "TAK" for a text that reads as a non-zero number, else "NIE"; then OnChange.
    void SetValue(const QString& value) override;
    void ClearValue() override;

    void SBCheckClick();
    void CBOptionsSelect();

    Vcl::TLabel* LDescription;
    Vcl::TSpeedButton* SBCheck;
    Vcl::TComboBox* CBOptions;
};
