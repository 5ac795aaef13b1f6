#pragma once
#include "xml/xsdstringtypes.h"
#include "xml/xsdvaluefactory.h"

// The e-Deklaracje tax-office codes, version 4-0E: the 400 four-digit office codes with the
// offices' names as captions, in ascending code order. Type code 192.
namespace eDUs_v4_0E {

class TeDKodUS : public TXsdString {
public:
    // The owner may be none: a picker holds a value only to list the offices.
    explicit TeDKodUS(TXsdAtom* owner);
    ~TeDKodUS() override;
};

class TeDUsValueFactory : public TXsdValueFactory {
public:
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

} // namespace eDUs_v4_0E
