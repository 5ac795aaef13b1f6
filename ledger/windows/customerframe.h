#pragma once
// The customer of a book entry or an entry template as the entry editors show it: name,
// address and NIP typed in place, or picked from the customers dictionary by name or by NIP.
// The frame edits the customer object its host lends; storing it is the host's business.
#include "platform/vcl/form.h"

#include <functional>

namespace Qmdataspace {
class TCustomer;
}

namespace Vcl {
class TEdit;
class TLabel;
class TMemo;
class TSpeedButton;
} // namespace Vcl

class TCustomerFrame : public Vcl::TFrame {
    VCL_CLASS(TCustomerFrame)
public:
    explicit TCustomerFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Offers the dictionary with the search field of the column (202 name, 204 NIP); the
    // chosen customer's values go into FCustomer and the controls.
    virtual void PickCustomer(int column);
    // A hook for descendants; nothing here.
    virtual void UpdateControlStates();
    virtual void ObjectToControls();
    virtual void ControlsToObject();
    // Every child control with the frame.
    virtual void SetEnabled(bool enabled);

    void SBNameClick();
    void SBNIPClick();
    void FrameEnter();

    // Borrowed from the host, which keeps it alive while the frame shows it.
    Qmdataspace::TCustomer* FCustomer = nullptr;
    // After a customer was picked from the dictionary.
    std::function<void(TCustomerFrame* sender)> OnCustomerChange;

    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TSpeedButton* SBName;
    Vcl::TLabel* LAddress;
    Vcl::TMemo* MAddress;
    Vcl::TLabel* LNIP;
    Vcl::TEdit* ENIP;
    Vcl::TSpeedButton* SBNIP;
};
