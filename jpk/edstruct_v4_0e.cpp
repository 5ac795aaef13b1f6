#include "jpk/edstruct_v4_0e.h"

#include "xml/xsdvalue.h"

namespace eDStruct_v4_0E {

TeDIdentyfikatorOsobyNiefizycznej::TeDIdentyfikatorOsobyNiefizycznej(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0)
{
    NIP = new TXsdElement(this, QStringLiteral("etd:NIP"), 145);
    PelnaNazwa = new TXsdElement(this, QStringLiteral("etd:PelnaNazwa"), 1);
    PelnaNazwa->FSimpleValue->FMinLength = 1;
    PelnaNazwa->FSimpleValue->FMaxLength = 240;
    REGON = new TXsdElement(this, QStringLiteral("etd:REGON"), 147);
    REGON->FMinOccurs = 0;
}

} // namespace eDStruct_v4_0E
