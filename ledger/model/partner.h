#pragma once
// A partner of a partnership: the person's names, identifiers, address, share and own
// contributions and taxation settings.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "foundation/currency.h"

namespace Qmdataspace {

class TContributions;

class TPartner : public TBasicDataObject {
public:
    explicit TPartner(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                      bool referential = false);

    // First and last name, blank parts left out.
    virtual QString GetDisplayName() const;
    // The postal address on one line: "street house/flat postal-code town".
    virtual QString GetAddress() const;
    // Same first name, last name and tax number, as exact texts.
    virtual bool IsSamePerson(const TPartner& other) const;

    // The partner's part of an amount: the share stored as Currency, the Currency product,
    // then rounded to grosze half away from zero.
    Currency GetShareOf(Currency amount) const;

    // None when the partner was constructed bare.
    TContributions* GetContributions() const { return FContributions; }

    TUnsignedIntegerProperty CompanyId;
    TVarcharProperty FirstName;
    TVarcharProperty LastName;
    TDateProperty BirthDate;
    TVarcharProperty Nip;
    TVarcharProperty Regon;
    TVarcharProperty Pesel;
    TVarcharProperty Street;
    TVarcharProperty HouseNumber;
    TVarcharProperty FlatNumber;
    TVarcharProperty Town;
    TVarcharProperty PostalCode;
    TVarcharProperty PostOffice;
    TVarcharProperty Country;
    TVarcharProperty Voivodship;
    TVarcharProperty County;
    TVarcharProperty Commune;
    // A fraction: 1.0 is the whole.
    TDoubleProperty Share;
    TUnsignedIntegerProperty ContributionsId;

private:
    TContributions* FContributions = nullptr;
};

} // namespace Qmdataspace
