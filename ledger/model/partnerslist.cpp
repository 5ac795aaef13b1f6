#include "ledger/model/partnerslist.h"

#include "ledger/model/company.h"

namespace Qmdataspace {

TPartnersList::TPartnersList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

TCompany* TPartnersList::GetCompany() const
{
    return dynamic_cast<TCompany*>(GetParent());
}

bool TPartnersList::IsSameAs(const TPartnersList& other) const
{
    const unsigned count = GetActiveCount();
    if (count != other.GetActiveCount())
        return false;
    for (unsigned i = 0; i < count; ++i) {
        const auto* mine = dynamic_cast<const TPartner*>(GetActiveItem(i));
        const auto* theirs = dynamic_cast<const TPartner*>(other.GetActiveItem(i));
        if (!mine || !theirs || !mine->IsSamePerson(*theirs))
            return false;
    }
    return true;
}

TPartner* TPartnersList::FindPartner(const TPartner& partner) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TPartner* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && item->IsSamePerson(partner))
            return item;
    }
    return nullptr;
}

} // namespace Qmdataspace
