#pragma once
// The editor of one customer of the customers dictionary: name, address and NIP, stored
// trimmed. A customer that the dictionary already holds under the same NIP (or, without NIPs,
// the same name) is stored only after the user agrees to overwrite the one stored.
#include "gui/framework/objectbasewndex.h"

namespace Qmdataspace {
class TCustomer;
}

namespace Vcl {
class TBevel;
class TEdit;
class TLabel;
class TMemo;
} // namespace Vcl

class TCustomerWnd : public TObjectBaseWndEx {
    VCL_CLASS(TCustomerWnd)
public:
    explicit TCustomerWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    // Always validates, whatever the caller asks: a customer needs a NIP, or a name and an
    // address.
    bool ControlsToObject(bool validate) override;
    // In modes 1 and 3 stores the customer in the dictionary, asking before it replaces a
    // conflicting one; then writes the data file.
    bool SaveObject() override;

    void FormShow();

    // The edited object, set on every load.
    Qmdataspace::TCustomer* FCustomer = nullptr;

    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TLabel* LAddress;
    Vcl::TMemo* MAddress;
    Vcl::TLabel* LNIP;
    Vcl::TEdit* ENIP;
    Vcl::TBevel* Bevel;

protected:
    void DoShow() override;
};

// The program's one customer editor, made on first use.
TCustomerWnd* CustomerWnd();
