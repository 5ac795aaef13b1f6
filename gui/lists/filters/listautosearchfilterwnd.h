#pragma once
// A filter that narrows the list while the user types: the rows whose text contains the typed
// text, letter case aside. It is on while the edit box holds any text.
#include "gui/lists/filters/listfilterbaseframe.h"

namespace Vcl {
class TEdit;
class TLabel;
} // namespace Vcl

class TListAutoSearchFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListAutoSearchFilterWnd)
public:
    explicit TListAutoSearchFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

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
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // The edit box starts a small gap after the label and reaches the right edge.
    virtual void Arrange();

    void EValueChange();

    Vcl::TLabel* LDescription;
    Vcl::TEdit* EValue;
    // The filter may be active.
    bool Enabled = true;
    bool Updating = false;
    // The edit box text lower-cased.
    QString Value;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
