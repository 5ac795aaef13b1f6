#pragma once
// The common shape of the small frames that choose one value of a fixed list in a drop-down:
// the n-th item stands for the n-th value. Setting a value in code never notifies; a pick by
// the user calls OnChange.
#include "platform/vcl/form.h"

#include <functional>
#include <span>

namespace Vcl {
class TComboBox;
}

class TValueListFrame : public Vcl::TFrame {
    VCL_CLASS(TValueListFrame)
public:
    // The items come from the frame's language section under the combo box's name. With
    // zeroClears, setting 0 clears the selection; otherwise 0 is a value like any other.
    TValueListFrame(Vcl::TComponent* owner, QWidget* parent, const char* section, const char* comboName,
                    std::span<const int> values, int visibleRows, bool zeroClears);

    // The value of the selected item; 0 with none selected.
    int GetValue() const;
    // Selects the item of the value (0 may clear the selection); any other value changes
    // nothing.
    void SetValue(int value);
    void SetEnabled(bool enabled);

    Vcl::TComboBox* Combo;
    std::function<void(TValueListFrame* sender)> OnChange;

private:
    std::span<const int> FValues;
    bool FZeroClears;
};
