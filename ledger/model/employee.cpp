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
    // Trimmed as every text of the model is: blanks and control characters, nothing else (a
    // no-break space is a character like any other).
    QStringList parts;
    const QString street = Street.AsTrimmed();
    const QString house = HouseNumber.AsTrimmed();
    const QString flat = FlatNumber.AsTrimmed();
    const QString postcode = Postcode.AsTrimmed();
    const QString town = Town.AsTrimmed();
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
    const QString first = FirstName.AsTrimmed();
    const QString last = LastName.AsTrimmed();
    if (!first.isEmpty() && !last.isEmpty())
        return last + " " + first;
    return first.isEmpty() ? last : first;
}

} // namespace Qmdataspace
