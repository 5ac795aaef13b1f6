#include "ledger/model/vat7_v16data.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"

namespace Qmdataspace {

TVat7_v16Data::TVat7_v16Data(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(54, parent, linkColumn, referential), FBoxes(*this, TVat7Edition::V16)
{
    // The columns differ by edition and are made from its layout, so the object owns them.
    SetPropertiesOwned(true);
    FBoxes.CreateColumns(ClockToday());
    if (!flat)
        FCompany = new TCompany(this, 1266);
}

TVat7_v16Data::~TVat7_v16Data() = default;

void TVat7_v16Data::ClearBoxes()
{
    FBoxes.ClearBoxes();
}

void TVat7_v16Data::RoundAmounts()
{
    FBoxes.RoundAmounts();
}

} // namespace Qmdataspace
