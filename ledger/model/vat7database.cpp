#include "ledger/model/vat7database.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"

namespace Qmdataspace {

TVat7DataBase::TVat7DataBase(uint16_t typeId, TVat7Edition edition, uint16_t companyColumn, TBasicDataObject* parent,
                             uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(typeId, parent, linkColumn, referential), FBoxes(*this, edition)
{
    // The columns differ by edition and are made from its layout, so the object owns them.
    SetPropertiesOwned(true);
    FBoxes.CreateColumns(ClockToday());
    if (!flat)
        FCompany = new TCompany(this, companyColumn);
}

TVat7DataBase::~TVat7DataBase() = default;

void TVat7DataBase::ClearBoxes()
{
    FBoxes.ClearBoxes();
}

void TVat7DataBase::RoundAmounts()
{
    FBoxes.RoundAmounts();
}

} // namespace Qmdataspace
