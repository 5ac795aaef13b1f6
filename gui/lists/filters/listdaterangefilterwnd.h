#pragma once
// A filter of a span of days: a first and a last day and an on/off button. Its two values are
// the earlier and the later day as store date texts, both days included.
#include "gui/lists/filters/listfilterbaseframe.h"

class TTDateFrame;

namespace Vcl {
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListDateRangeFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListDateRangeFilterWnd)
public:
    explicit TListDateRangeFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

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
    // "first;last" as store date texts; a text without ";" changes nothing.
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // Either date was changed by the user.
    virtual void DateChanged();

    void SBCheckClick();

    Vcl::TLabel* LDescription;
    Vcl::TSpeedButton* SBCheck;
    Vcl::TLabel* Label1;
    TTDateFrame* StartDate;
    TTDateFrame* EndDate;
};
