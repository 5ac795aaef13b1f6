#pragma once
// A frame holding one drop-down list of three coded choices (codes 1 to 3 for the items in
// order, 0 for none): the depreciation method and the write-off frequency of a fixed asset.
// Setting the value by program raises no event; the user's choice does.
#include "platform/vcl/form.h"

#include <functional>

namespace Vcl {
class TComboBox;
}

class TDepreciationComboFrame : public Vcl::TFrame {
    VCL_CLASS(TDepreciationComboFrame)
public:
    using TNotifyEvent = std::function<void(TDepreciationComboFrame* sender)>;

    // The items are the section's ";"-list under the combo's name.
    TDepreciationComboFrame(Vcl::TComponent* owner, QWidget* parent, const char* section, const char* comboName);

    // 1 to 3 for the selected item, 0 when none is selected.
    virtual unsigned GetValue() const;
    // 0 clears the selection, 1 to 3 select an item, any other code changes nothing.
    virtual void SetValue(unsigned code);

    TNotifyEvent OnChange;
    Vcl::TComboBox* Combo;

protected:
    void changeEvent(QEvent* event) override;
};
