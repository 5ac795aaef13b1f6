#pragma once
// The taxpayer of a book: names, identifiers, address, legal form and e-mail, the partners
// of a partnership and the owner's contributions and taxation settings.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TBook;
class TContributions;
class TPartnersList;

class TCompany : public TBasicDataObject {
public:
    explicit TCompany(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                      bool referential = false);

    // The parent when it is a book.
    virtual TBook* GetBook() const;
    // A partnership's full name; a person's full name when given, else first and last name.
    virtual QString GetDisplayName() const;
    // The data the declarations require are filled in.
    virtual bool IsComplete() const;

    // None when the company was constructed bare.
    TPartnersList* GetPartners() const { return FPartners; }
    TContributions* GetContributions() const { return FContributions; }

    TVarcharProperty FullName;
    TVarcharProperty FirstName;
    TVarcharProperty LastName;
    TVarcharProperty Nip;
    TVarcharProperty Regon;
    TVarcharProperty Pesel;
    TDateProperty BirthDate;
    TVarcharProperty Street;
    TVarcharProperty HouseNumber;
    TVarcharProperty FlatNumber;
    TVarcharProperty Town;
    TVarcharProperty PostalCode;
    TVarcharProperty PostOffice;
    TVarcharProperty Commune;
    TVarcharProperty County;
    TVarcharProperty Voivodship;
    TVarcharProperty Country;
    // False: a natural person.
    TBooleanProperty IsPartnership;
    TUnsignedIntegerProperty ContributionsId;
    TVarcharProperty Email;

private:
    TPartnersList* FPartners = nullptr;
    TContributions* FContributions = nullptr;
};

} // namespace Qmdataspace
