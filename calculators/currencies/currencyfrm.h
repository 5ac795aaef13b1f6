#pragma once
// The currency chooser of the currency calculator: the ISO code of the chosen currency beside
// a button that opens the picker.
#include "platform/vcl/form.h"

#include <functional>

namespace Vcl {
class TEdit;
class TSpeedButton;
} // namespace Vcl

class TCurrencyFrame : public Vcl::TFrame {
    VCL_CLASS(TCurrencyFrame)
public:
    explicit TCurrencyFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // An id of the currency list shows its code; any other id chooses none. No change event.
    virtual void SetCurrencyId(unsigned id);
    unsigned CurrencyId() const { return FCurrencyId; }
    // The frame, the code and the button together.
    virtual void SetEnabled(bool enabled);

    void SBChangeClick();

    Vcl::TEdit* EISO;
    Vcl::TSpeedButton* SBChange;
    // Called after the user picked a currency, the same one again included.
    std::function<void(Vcl::TComponent* sender)> OnChange;

private:
    unsigned FCurrencyId = 0;
};
