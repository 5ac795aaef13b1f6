#include "ledger/model/vat7_v17data.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"

namespace Qmdataspace {

TVat7_v17Data::TVat7_v17Data(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(56, parent, linkColumn, referential), FBoxes(*this, TVat7Edition::V17)
{
    // The columns differ by edition and are made from its layout, so the object owns them.
    SetPropertiesOwned(true);
    FBoxes.CreateColumns(ClockToday());
    if (!flat)
        FCompany = new TCompany(this, 1366);
}

TVat7_v17Data::~TVat7_v17Data() = default;

void TVat7_v17Data::ClearBoxes()
{
    FBoxes.ClearBoxes();
}

void TVat7_v17Data::RoundAmounts()
{
    FBoxes.RoundAmounts();
}

} // namespace Qmdataspace
