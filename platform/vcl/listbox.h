#pragma once
// The classic list box: one column of text lines. With MultiSelect it selects several lines,
// and with ExtendedSelect (the default) as the classic box does: a click selects the line
// alone, Ctrl with a click adds or takes away a line, Shift with a click selects a run. Without
// ExtendedSelect every click adds or takes away its line.
#include "platform/vcl/control.h"

#include <QListWidget>

namespace Vcl {

class VCL_EXPORT TListBox : public QListWidget, public TWinControl {
    VCL_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool extendedSelect);

    int Count() const { return count(); }
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);

private:
    void UpdateSelectionMode();

    bool FMultiSelect = false;
    bool FExtendedSelect = true;
};

} // namespace Vcl
