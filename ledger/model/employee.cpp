#include "ledger/model/employee.h"

#include "ledger/model/salary.h"

#include <QStringList>

namespace Qmdataspace {

TEmployee::TEmployee(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    if (!flat)
        FSalary = new TSalary(this, 929);
}

QString TEmployee::GetAddress() const
{
    QStringList parts;
    const QString street = Street.AsString().trimmed();
    const QString house = HouseNumber.AsString().trimmed();
    const QString flat = FlatNumber.AsString().trimmed();
    const QString postcode = Postcode.AsString().trimmed();
    const QString town = Town.AsString().trimmed();
    if (!street.isEmpty())
        parts << street;
    // A flat number means nothing without the house it is in.
    if (!house.isEmpty() && !flat.isEmpty())
        parts << house + "/" + flat + ",";
    else if (!house.isEmpty())
        parts << house + ",";
    if (!postcode.isEmpty())
        parts << postcode;
    if (!town.isEmpty())
        parts << town;
    return parts.join(' ');
}

QString TEmployee::GetDisplayName() const
{
    const QString first = FirstName.AsString().trimmed();
    const QString last = LastName.AsString().trimmed();
    if (!first.isEmpty() && !last.isEmpty())
        return last + " " + first;
    return first.isEmpty() ? last : first;
}

} // namespace Qmdataspace
