#include "ledger/model/company.h"

#include "foundation/strutils.h"
#include "ledger/model/book.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"

namespace Qmdataspace {

TCompany::TCompany(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(22, parent, linkColumn, referential),
      FullName(this, QString(), 332),
      FirstName(this, QString(), 333),
      LastName(this, QString(), 334),
      Nip(this, QString(), 335),
      Regon(this, QString(), 336),
      Pesel(this, QString(), 337),
      BirthDate(this, TDateTime(EmptyDate), 338),
      Street(this, QString(), 339),
      HouseNumber(this, QString(), 340),
      FlatNumber(this, QString(), 341),
      Town(this, QString(), 342),
      PostalCode(this, QString(), 343),
      PostOffice(this, QString(), 344),
      Commune(this, QString(), 345),
      County(this, QString(), 346),
      Voivodship(this, QString(), 347),
      Country(this, QString(), 348),
      IsPartnership(this, false, 349),
      ContributionsId(this, 0, 350),
      Email(this, QString(), 351, "QM500MOR18")
{
    if (!flat) {
        // The partners list comes before the contributions; as with the book, the company's
        // own full XML therefore does not read back, and nothing reads it.
        FPartners = new TPartnersList(this, 402);
        FContributions = new TContributions(this, 350);
    }
}

TBook* TCompany::GetBook() const
{
    return dynamic_cast<TBook*>(GetParent());
}

QString TCompany::GetDisplayName() const
{
    if (IsPartnership.GetValue() || !FullName.IsBlank())
        return FullName.GetValue();
    // Trimmed as the platform's Trim: blanks and control characters only, so that a no-break
    // space typed into a name stays part of it.
    return TrimControls(FirstName.GetValue() + QLatin1Char(' ') + LastName.GetValue()).toString();
}

bool TCompany::IsComplete() const
{
    // Exactly empty: a text of blanks counts as filled.
    for (const TVarcharProperty* required :
         {&Nip, &Regon, &Street, &HouseNumber, &FlatNumber, &Town, &PostalCode, &PostOffice, &Commune, &County,
          &Voivodship, &Country})
        if (required->IsEmpty())
            return false;
    if (IsPartnership.GetValue())
        return !FullName.IsEmpty();
    return !FirstName.IsEmpty() && !LastName.IsEmpty() && !Pesel.IsEmpty() && BirthDate.GetValue() != EmptyDate;
}

} // namespace Qmdataspace
