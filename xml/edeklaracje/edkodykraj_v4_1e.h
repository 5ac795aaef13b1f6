#pragma once
#include "xml/xsdstringtypes.h"
#include "xml/xsdvaluefactory.h"

// The e-Deklaracje country-code dictionary, version 4-1E: 249 two-letter codes in the order of
// the countries' Polish names (Greece GR, the United Kingdom GB, plus AN, XC, XK and XL).
// Type code 240.
namespace eDKodyKraj_v4_1E {

class TeDKodKraju : public TXsdNormalizedString {
public:
    explicit TeDKodKraju(TXsdAtom* owner);
    ~TeDKodKraju() override;
};

class TeDKodyKrajValueFactory : public TXsdValueFactory {
public:
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

} // namespace eDKodyKraj_v4_1E
