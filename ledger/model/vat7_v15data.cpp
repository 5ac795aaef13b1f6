#include "ledger/model/vat7_v15data.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"

namespace Qmdataspace {

TVat7_v15Data::TVat7_v15Data(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(52, parent, linkColumn, referential), FBoxes(*this, TVat7Edition::V15)
{
    // The columns differ by edition and are made from its layout, so the object owns them.
    SetPropertiesOwned(true);
    FBoxes.CreateColumns(ClockToday());
    if (!flat)
        FCompany = new TCompany(this, 1165);
}

TVat7_v15Data::~TVat7_v15Data() = default;

void TVat7_v15Data::ClearBoxes()
{
    FBoxes.ClearBoxes();
}

void TVat7_v15Data::RoundAmounts()
{
    FBoxes.RoundAmounts();
}

} // namespace Qmdataspace
