#include "ledger/model/bookitemtemplate.h"

#include "ledger/model/bookitem.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

namespace Qmdataspace {

TBookItemTemplate::TBookItemTemplate(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(36, parent, linkColumn, referential), Name(this, QString(), 742), BookItemId(this, 0, 743)
{
    FBookItem = new TBookItem(this, 743, false);
}

void TBookItemTemplate::AssignFromBookItem(const TBookItem& item)
{
    TBookItem& target = *FBookItem;
    target.Description.Assign(item.Description);
    target.Amount.Assign(item.Amount);
    target.Account.Assign(item.Account);
    target.ResearchDescription.Assign(item.ResearchDescription);
    target.Remarks.Assign(item.Remarks);
    if (target.GetCustomer() && item.GetCustomer())
        target.GetCustomer()->AssignValues(*item.GetCustomer(), false, false);
    target.UndefinedCustomer.Assign(item.UndefinedCustomer);
    TVatRecord* to = target.GetVatRecord();
    const TVatRecord* from = item.GetVatRecord();
    if (to && from) {
        // A stored template's own lines are marked for deletion, not just unlisted: left in the
        // store they would come back beside the entry's on the template's next load.
        if (to->GetItems() && from->GetItems())
            to->GetItems()->ReplaceAsNew(*from->GetItems(), false);
        to->Qualification.Assign(from->Qualification);
        to->SpecialQualifications.Assign(from->SpecialQualifications);
        to->SalesType.Assign(from->SalesType);
    }
}

} // namespace Qmdataspace
