#include "invoices/model/actualrecipientslist.h"

namespace Zoreradarod {

TActualRecipient* TActualRecipientsList::FindRole(uint32_t role) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TActualRecipient* party = GetTypedItem(i);
        if (party && !party->IsDeleted() && party->Role.GetValue() == role)
            return party;
    }
    return nullptr;
}

TActualRecipient* TActualRecipientsList::GetOrAddRole(uint32_t role)
{
    if (TActualRecipient* party = FindRole(role))
        return party;
    TActualRecipient* party = AddNewTyped();
    if (!party)
        return nullptr;
    party->Role.SetValue(role);
    party->SetInserted(true);
    return party;
}

void TActualRecipientsList::SetAllUseFlags(bool use)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TActualRecipient* party = GetTypedItem(i); party && !party->IsDeleted())
            party->Use.SetValue(use);
}

TActualRecipient* TActualRecipientsList::FindRole2() const
{
    return FindRole(2);
}

TActualRecipient* TActualRecipientsList::FindRole1() const
{
    return FindRole(1);
}

TActualRecipient* TActualRecipientsList::GetOrAddRole2()
{
    return GetOrAddRole(2);
}

TActualRecipient* TActualRecipientsList::GetOrAddRole1()
{
    return GetOrAddRole(1);
}

void TActualRecipientsList::ClearUseFlags()
{
    SetAllUseFlags(false);
}

void TActualRecipientsList::SetUseFlags()
{
    SetAllUseFlags(true);
}

bool TActualRecipientsList::IsRole2Used() const
{
    const TActualRecipient* party = FindRole(2);
    return party && party->Use.GetValue();
}

bool TActualRecipientsList::IsRole1Used() const
{
    const TActualRecipient* party = FindRole(1);
    return party && party->Use.GetValue();
}

} // namespace Zoreradarod
