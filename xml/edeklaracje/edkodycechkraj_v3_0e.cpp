/*
 * Holds the code lists as constant arrays and copies them into the values that check against them.
 * A constructor passes its array to AddCodes, which adds one enumeration entry per code in array
 * order, so the order here is the order a caller lists them in. Every value gets entries of its
 * own, and a text outside a filled list is refused as out of range. CreateValue picks the class by
 * type code.
 */
#include "xml/edeklaracje/edkodycechkraj_v3_0e.h"

using Xsd::TMultiVar;

namespace eDKodyCechKraj_v3_0E {

namespace {

// Greece stands here as EL and the United Kingdom as GB; GR and UK are refused. The tests expect
// 32 codes, from AT to MC.
const char* const KMSCountryCodes[] = {
    "AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL", "HR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IC", "XI", "XJ", "MC",
};

// The tests expect 166 codes, from AED to ZWL, so an added or dropped code must be matched there.
const char* const KCurrCodes[] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD",
    "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BOV", "BRL", "BSD", "BTN", "BWP",
    "BYR", "BZD", "CAD", "CDF", "CHF", "CLF", "CLP", "CNY", "COP", "COU", "CRC", "CUC",
    "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR",
    "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ", "GWP", "GYD", "HKD",
    "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD",
    "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP",
    "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT",
    "MOP", "MRO", "MUR", "MVR", "MWK", "MXN", "MXV", "MYR", "MZN", "NAD", "NGN", "NIO",
    "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR",
    "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD", "SHP", "SLL",
    "SOS", "SRD", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP", "TRY",
    "TTD", "TVD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VND", "VUV",
    "WST", "XAF", "XCD", "XOF", "XPD", "XPF", "YER", "ZAR", "ZMK", "ZWL",
};

const char* const KMSCurrCodes[] = {
    "BGN", "CZK", "DKK", "EEK", "EUR", "GBP", "HRK", "HUF", "LTL", "LVL", "PLN", "RON",
    "SEK",
};

// The list above without PLN, 12 codes against 13. The two are separate arrays, so another
// currency has to be changed in both.
const char* const KMSCurrCodesExPLN[] = {
    "BGN", "CZK", "DKK", "EEK", "EUR", "GBP", "HRK", "HUF", "LTL", "LVL", "RON", "SEK",
};

// Lower case, unlike the other lists, and matched that way: en is accepted, EN is not.
const char* const KEULanguageCodes[] = {
    "bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "ga", "hr", "hu", "it", "lt", "lv",
    "mt", "nl", "pl", "pt", "ro", "sk", "sl", "sv", "tr",
};

// Taking the array by reference lets the compiler work out N, so no length has to be kept beside a
// list. The captions stay empty.
template <size_t N>
void AddCodes(TXsdValue* value, const char* const (&codes)[N])
{
    for (const char* code : codes)
        value->AddEnumeration(TMultiVar(code), QString());
}

} // namespace

// Adds no codes, so the enumeration count is 0 and there is no list to refuse a text: the tests
// store both ZZ and PL.
TeDCountryCodeExMS_Type::TeDCountryCodeExMS_Type(TXsdAtom* owner) : TXsdString(owner)
{
}

TeDCountryCodeExMS_Type::~TeDCountryCodeExMS_Type() = default;

TeDMSCountryCode_Type::TeDMSCountryCode_Type(TXsdAtom* owner) : TXsdString(owner)
{
    AddCodes(this, KMSCountryCodes);
}

TeDMSCountryCode_Type::~TeDMSCountryCode_Type() = default;

TeDCurrCode_Type::TeDCurrCode_Type(TXsdAtom* owner) : TXsdString(owner)
{
    AddCodes(this, KCurrCodes);
}

TeDCurrCode_Type::~TeDCurrCode_Type() = default;

TeDMSCurrCode_Type::TeDMSCurrCode_Type(TXsdAtom* owner) : TXsdString(owner)
{
    AddCodes(this, KMSCurrCodes);
}

TeDMSCurrCode_Type::~TeDMSCurrCode_Type() = default;

TeDMSCurrCodeExPLN_Type::TeDMSCurrCodeExPLN_Type(TXsdAtom* owner) : TXsdString(owner)
{
    AddCodes(this, KMSCurrCodesExPLN);
}

TeDMSCurrCodeExPLN_Type::~TeDMSCurrCodeExPLN_Type() = default;

TeDEULanguageCode_Type::TeDEULanguageCode_Type(TXsdAtom* owner) : TXsdString(owner)
{
    AddCodes(this, KEULanguageCodes);
}

TeDEULanguageCode_Type::~TeDEULanguageCode_Type() = default;

TXsdValue* TeDKodyCechKrajValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case 224: return new TeDCountryCodeExMS_Type(owner);
    case 225: return new TeDMSCountryCode_Type(owner);
    case 226: return new TeDCurrCode_Type(owner);
    case 227: return new TeDMSCurrCode_Type(owner);
    case 228: return new TeDMSCurrCodeExPLN_Type(owner);
    case 229: return new TeDEULanguageCode_Type(owner);
    // Codes outside 224 to 229 get a null pointer, not an exception.
    default: return nullptr;
    }
}

} // namespace eDKodyCechKraj_v3_0E
