#pragma once
// The e-Deklaracje data structures, version 4-0E, that the audit files use: the basic
// identification of a taxpayer who is not a natural person. Its elements carry the "etd:"
// prefix of the type-definition namespace.
#include "xml/xsdelement.h"

namespace eDStruct_v4_0E {

class TeDIdentyfikatorOsobyNiefizycznej : public TXsdElement {
public:
    TeDIdentyfikatorOsobyNiefizycznej(TXsdAtom* parent, const QString& name);

    TXsdElement* NIP;
    TXsdElement* PelnaNazwa; // a token of 1 to 240 characters
    TXsdElement* REGON;      // optional
};

} // namespace eDStruct_v4_0E
