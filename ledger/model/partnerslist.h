#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/partner.h"

namespace Qmdataspace {

class TCompany;

// The partners of a partnership, tied by the partners' column 402.
class TPartnersList : public TItemsListBase<TPartner, 23, 23> {
public:
    explicit TPartnersList(TBasicDataObject* parent, uint16_t linkColumn = 402, uint32_t parentTypeColumn = 0);

    virtual TCompany* GetCompany() const;
    // The same number of active partners, each the same person as the other list's at the
    // same position.
    virtual bool IsSameAs(const TPartnersList& other) const;
    // The first active partner who is the same person, or none.
    virtual TPartner* FindPartner(const TPartner& partner) const;
};

} // namespace Qmdataspace
