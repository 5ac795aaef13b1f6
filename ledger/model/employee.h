#pragma once
// A person on the company's payroll: identity, home address and the archival mark of someone
// no longer employed. The salary settings hang under the employee as one sub-object.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TSalary;

class TEmployee : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 44;

    explicit TEmployee(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                       bool referential = false);

    // Street, house/flat, postcode and town, the blank ones left out, joined with blanks.
    virtual QString GetAddress() const;
    // "Last First", or the one name there is.
    virtual QString GetDisplayName() const;

    // None for an employee constructed bare.
    TSalary* GetSalary() const { return FSalary; }

    TVarcharProperty FirstName{this, QString(), 912};
    TVarcharProperty LastName{this, QString(), 913};
    TVarcharProperty Nip{this, QString(), 914};
    TVarcharProperty Pesel{this, QString(), 915};
    TDateProperty BirthDate{this, TDateTime(EmptyDate), 916};
    TVarcharProperty Country{this, QString(), 917};
    TVarcharProperty Voivodship{this, QString(), 918};
    TVarcharProperty County{this, QString(), 919};
    TVarcharProperty Commune{this, QString(), 920};
    TVarcharProperty Street{this, QString(), 921};
    TVarcharProperty HouseNumber{this, QString(), 922};
    TVarcharProperty FlatNumber{this, QString(), 923};
    TVarcharProperty Town{this, QString(), 924};
    TVarcharProperty Postcode{this, QString(), 925};
    TVarcharProperty PostOffice{this, QString(), 926};
    // Stored and copied with the employee; nothing reads it.
    TTextProperty Notes{this, QString(), 927};
    TBooleanProperty Archival{this, false, 928};
    TUnsignedIntegerProperty SalaryId{this, 0, 929};  // link column of the salary settings
    TUnsignedIntegerProperty PayrollId{this, 0, 930}; // link column of the payroll's list

private:
    TSalary* FSalary = nullptr;
};

} // namespace Qmdataspace
