#include "ledger/windows/partnerslistframe.h"

#include "foundation/guiglossa.h"
#include "ledger/model/company.h"
#include "ledger/model/partnerslist.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>

VCL_DEFINE_CLASS(TPartnersListFrame, Vcl::TFrame::StaticClass())

namespace {

// Each entry carries its partner; the owner's entry carries none.
constexpr int kPartnersListPartnerRole = Qt::UserRole + 1;

Qmdataspace::TPartner* PartnerOfEntry(const Vcl::TComboBox* combo, int index)
{
    return index < 0 ? nullptr
                     : static_cast<Qmdataspace::TPartner*>(
                           combo->itemData(index, kPartnersListPartnerRole).value<void*>());
}

} // namespace

TPartnersListFrame::TPartnersListFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("PartnersListFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBPartners = new Vcl::TComboBox(this, this);
    CBPartners->SetName(QStringLiteral("CBPartners"));
    // The partners' names are the user's: the list keeps its width whatever their length.
    CBPartners->SetDesignWidth(200);
    layout->addWidget(CBPartners);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    connect(CBPartners, &QComboBox::activated, this, [this](int) { CBPartnersSelect(); });
}

bool TPartnersListFrame::ShowsOwner() const
{
    const Qmdataspace::TCompany* company = Partners ? Partners->GetCompany() : nullptr;
    return OwnerMode && (!company || !company->IsPartnership.GetValue());
}

uint32_t TPartnersListFrame::GetSelectedId()
{
    const Qmdataspace::TPartner* partner = PartnerOfEntry(CBPartners, CBPartners->currentIndex());
    return partner ? partner->GetId() : 0;
}

void TPartnersListFrame::SelectById(uint32_t id)
{
    if (ShowsOwner()) {
        CBPartners->setCurrentIndex(CBPartners->count() > 0 ? 0 : -1);
        return;
    }
    for (int i = 0; i < CBPartners->count(); ++i) {
        const Qmdataspace::TPartner* partner = PartnerOfEntry(CBPartners, i);
        if (partner && partner->GetId() == id) {
            CBPartners->setCurrentIndex(i);
            return;
        }
    }
}

void TPartnersListFrame::LoadPartners()
{
    CBPartners->clear();
    if (ShowsOwner()) {
        CBPartners->addItem(QDX_LngStrW("PARTNERSLISTFRAME", "Owner"));
        CBPartners->setCurrentIndex(0);
        return;
    }
    if (!Partners)
        return;
    for (unsigned i = 0; i < Partners->GetListedCount(); ++i) {
        auto* partner = dynamic_cast<Qmdataspace::TPartner*>(Partners->GetListedItem(i));
        if (!partner || partner->IsDeleted())
            continue;
        CBPartners->addItem(partner->GetDisplayName());
        CBPartners->setItemData(CBPartners->count() - 1, QVariant::fromValue<void*>(partner), kPartnersListPartnerRole);
    }
    CBPartners->setCurrentIndex(CBPartners->count() > 0 ? 0 : -1);
}

void TPartnersListFrame::Clear()
{
    CBPartners->clear();
    CBPartners->setCurrentIndex(-1);
}

void TPartnersListFrame::SetEnabled(bool enabled)
{
    CBPartners->setEnabled(enabled);
    setEnabled(enabled);
}

void TPartnersListFrame::CBPartnersSelect()
{
    if (OnSelect)
        OnSelect(this);
}

void TPartnersListFrame::FrameEnter()
{
    if (CBPartners->isEnabled() && CBPartners->isVisible())
        CBPartners->setFocus();
}
