#include "ledger/model/customerscsv.h"

#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"

namespace Qmdataspace {

Dataexchange::TCsvExchangeUtility* GetCsvExchangeUtility()
{
    static Dataexchange::TCsvExchangeUtility* utility = [] {
        auto* made = new Dataexchange::TCsvExchangeUtility; // process-wide, never freed
        Dataexchange::TCsvExchangeItem* customers = made->AddItem(16);
        customers->SetQueryId(24);
        customers->PossibleColumns().Add(202).Add(203).Add(204);
        customers->SelectAllColumns();
        customers->SetImportAllowed(true);
        return made;
    }();
    return utility;
}

} // namespace Qmdataspace
