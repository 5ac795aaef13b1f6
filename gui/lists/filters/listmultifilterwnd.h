#pragma once
// A multi-value filter of a list window's panel: its description, a read-only box naming the
// ticked values, a button that opens the shared picker and an on/off button. A new window
// ticks nothing, so once switched on it hides every row until values are ticked.
#include "gui/lists/filters/listfilterbaseframe.h"
#include "gui/lists/filters/multifilterdict.h"

namespace Vcl {
class TEdit;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListMultifilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListMultifilterWnd)
public:
    explicit TListMultifilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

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
    const QSet<QString>* GetLowerValueSet(bool selected) override;

    virtual void SetItems(const QStringList& values);
    // The first ticked value followed by " ...", or nothing when no value is ticked.
    void UpdateValuesText();

    void SBCheckClick();
    void SBSelectClick();
    void FormResize();

    Vcl::TLabel* LDescription;
    Vcl::TSpeedButton* SBCheck;
    Vcl::TSpeedButton* SBSelect;
    Vcl::TEdit* EValues;
    TMultifilterDict Values;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
