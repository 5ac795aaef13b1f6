#include "ledger/model/vat7data.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"

namespace Qmdataspace {

TVat7Data::TVat7Data(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(30, parent, linkColumn, referential), FBoxes(*this, TVat7Edition::First)
{
    // The columns differ by edition and are made from its layout, so the object owns them.
    SetPropertiesOwned(true);
    FBoxes.CreateColumns(ClockToday());
    if (!flat)
        FCompany = new TCompany(this, 621);
}

TVat7Data::~TVat7Data() = default;

void TVat7Data::ClearBoxes()
{
    FBoxes.ClearBoxes();
}

void TVat7Data::RoundAmounts()
{
    FBoxes.RoundAmounts();
}

} // namespace Qmdataspace
