#pragma once
// A drop-down of the partners of a company, where one partner is chosen (the annual report,
// the "ZUS i PIT" window, the book entry editor). In owner mode a natural person's business
// shows its owner as the one entry "Właściciel firmy", which stands for no partner (id 0).
#include "platform/vcl/form.h"

#include <cstdint>
#include <functional>

namespace Qmdataspace {
class TPartnersList;
}

namespace Vcl {
class TComboBox;
}

class TPartnersListFrame : public Vcl::TFrame {
    VCL_CLASS(TPartnersListFrame)
public:
    explicit TPartnersListFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The object id of the selected partner; 0 when nothing or the owner is selected.
    virtual uint32_t GetSelectedId();
    virtual void SelectById(uint32_t id);
    virtual void LoadPartners();
    virtual void Clear();
    // The drop-down with the frame.
    virtual void SetEnabled(bool enabled);

    void CBPartnersSelect();
    void FrameEnter();

    // Borrowed; set by the host before LoadPartners.
    Qmdataspace::TPartnersList* Partners = nullptr;
    bool OwnerMode = false;
    // After the user chose an entry.
    std::function<void(TPartnersListFrame* sender)> OnSelect;

    Vcl::TComboBox* CBPartners;

private:
    // The owner's entry stands alone in the list.
    bool ShowsOwner() const;
};
