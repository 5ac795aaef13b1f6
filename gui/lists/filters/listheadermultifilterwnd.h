#pragma once
// The spreadsheet-style filter button on a column header: a 16 x 16 button that opens the
// shared picker over the column's values. The filter is on whenever some value is unticked,
// and the button's picture shows it. A new header filter ticks every value.
#include "gui/lists/filters/listfilterbaseframe.h"
#include "gui/lists/filters/multifilterdict.h"

namespace Vcl {
class TImageList;
class TSpeedButton;
} // namespace Vcl

class TListHeaderMultifilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListHeaderMultifilterWnd)
public:
    explicit TListHeaderMultifilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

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
    // As SetItems, taking the texts over; the list is left empty.
    void TakeItems(QStringList& values);
    virtual void UpdateGlyph();
    // Applies a saved header-filter state to the current values.
    virtual void ApplyState(const QStringList& values, int rows, bool positive);

    void SpeedButtonClick();

    Vcl::TSpeedButton* SpeedButton;
    Vcl::TImageList* ImageList;
    TMultifilterDict Values;
    QString Description;

private:
    int FGlyphImage = -1; // the image the button shows, -1 before the first
};
