#pragma once
#include "xml/xsdstringtypes.h"
#include "xml/xsdvaluefactory.h"

// The e-Deklaracje country-features code lists: member-state country codes, currency codes,
// member-state currency codes with and without the zloty, EU language codes. Type codes 224
// to 229.
namespace eDKodyCechKraj_v3_0E {

// 224: any country code outside the member-state list.
class TeDCountryCodeExMS_Type : public TXsdString {
public:
    explicit TeDCountryCodeExMS_Type(TXsdAtom* owner);
    ~TeDCountryCodeExMS_Type() override;
};

// 225: member-state country codes.
class TeDMSCountryCode_Type : public TXsdString {
public:
    explicit TeDMSCountryCode_Type(TXsdAtom* owner);
    ~TeDMSCountryCode_Type() override;
};

// 226: currency codes.
class TeDCurrCode_Type : public TXsdString {
public:
    explicit TeDCurrCode_Type(TXsdAtom* owner);
    ~TeDCurrCode_Type() override;
};

// 227: member-state currency codes.
class TeDMSCurrCode_Type : public TXsdString {
public:
    explicit TeDMSCurrCode_Type(TXsdAtom* owner);
    ~TeDMSCurrCode_Type() override;
};

// 228: member-state currency codes other than the zloty.
class TeDMSCurrCodeExPLN_Type : public TXsdString {
public:
    explicit TeDMSCurrCodeExPLN_Type(TXsdAtom* owner);
    ~TeDMSCurrCodeExPLN_Type() override;
};

// 229: EU language codes.
class TeDEULanguageCode_Type : public TXsdString {
public:
    explicit TeDEULanguageCode_Type(TXsdAtom* owner);
    ~TeDEULanguageCode_Type() override;
};

class TeDKodyCechKrajValueFactory : public TXsdValueFactory {
public:
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

} // namespace eDKodyCechKraj_v3_0E
