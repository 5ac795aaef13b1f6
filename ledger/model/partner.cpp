#include "ledger/model/partner.h"

#include "ledger/model/clock_p.h"
#include "ledger/model/contributions.h"
#include "ledger/model/taxscale.h"

namespace Qmdataspace {

namespace {

// Adds a part that is not blank, untrimmed, with the separator only after earlier text.
void Join(QString& text, const TVarcharProperty& part, const QString& separator)
{
    if (part.IsBlank())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part.GetValue();
}

} // namespace

TPartner::TPartner(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(23, parent, linkColumn, referential),
      CompanyId(this, 0, 402),
      FirstName(this, QString(), 403),
      LastName(this, QString(), 404),
      BirthDate(this, ClockToday(), 405),
      Nip(this, QString(), 406),
      Regon(this, QString(), 407),
      Pesel(this, QString(), 408),
      Street(this, QString(), 409),
      HouseNumber(this, QString(), 410),
      FlatNumber(this, QString(), 411),
      Town(this, QString(), 412),
      PostalCode(this, QString(), 413),
      PostOffice(this, QString(), 414),
      Country(this, QString(), 415),
      Voivodship(this, QString(), 416),
      County(this, QString(), 417),
      Commune(this, QString(), 418),
      Share(this, 1.0, 419),
      ContributionsId(this, 0, 420)
{
    if (!flat)
        FContributions = new TContributions(this, 420);
}

QString TPartner::GetDisplayName() const
{
    QString text;
    Join(text, FirstName, QStringLiteral(" "));
    Join(text, LastName, QStringLiteral(" "));
    return text;
}

QString TPartner::GetAddress() const
{
    QString text;
    Join(text, Street, QString());
    Join(text, HouseNumber, QStringLiteral(" "));
    Join(text, FlatNumber, QStringLiteral("/"));
    Join(text, PostalCode, QStringLiteral(" "));
    Join(text, Town, QStringLiteral(" "));
    return text;
}

bool TPartner::IsSamePerson(const TPartner& other) const
{
    return FirstName.AsUtf8String() == other.FirstName.AsUtf8String()
        && LastName.AsUtf8String() == other.LastName.AsUtf8String() && Nip.AsUtf8String() == other.Nip.AsUtf8String();
}

Currency TPartner::GetShareOf(Currency amount) const
{
    return RoundMoney(Currency::FromReal(Share.GetValue()) * amount, 2);
}

} // namespace Qmdataspace
