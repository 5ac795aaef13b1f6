/*
 * Fills a string value with a fixed list of country codes, so that a text is accepted when it
 * equals one of them in full. The constructor copies the array entry by entry, in order, and the
 * factory makes such a value for a single type code.
 */
#include "xml/edeklaracje/edkodykraj_v4_1e.h"

using Xsd::TMultiVar;

namespace eDKodyKraj_v4_1E {

namespace {

// The order is part of the contract, so the array must not be sorted by code: the tests look
// entries up by position, with DE at 147 between NL and NE, and PL at 166.
const char* const KCountryCodes[] = {
    "AF", "AX", "AL", "DZ", "AD", "AO", "AI", "AQ", "AG", "AN", "SA", "AR", "AM", "AW", "AU", "AT",
    "AZ", "BS", "BH", "BD", "BB", "BE", "BZ", "BJ", "BM", "BT", "BY", "BO", "BA", "BW", "BR", "BN",
    "IO", "BG", "BF", "BI", "XC", "CL", "CN", "HR", "CY", "TD", "ME", "DK", "DM", "DO", "DJ", "EG",
    "EC", "ER", "EE", "ET", "FK", "FJ", "PH", "FI", "FR", "TF", "GA", "GM", "GH", "GI", "GR", "GD",
    "GL", "GE", "GU", "GG", "GY", "GF", "GP", "GT", "GN", "GQ", "GW", "HT", "ES", "HN", "HK", "IN",
    "ID", "IQ", "IR", "IE", "IS", "IL", "JM", "JP", "YE", "JE", "JO", "KY", "KH", "CM", "CA", "QA",
    "KZ", "KE", "KG", "KI", "CO", "KM", "CG", "CD", "KP", "XK", "CR", "CU", "KW", "LA", "LS", "LB",
    "LR", "LY", "LI", "LT", "LV", "LU", "MK", "MG", "YT", "MO", "MW", "MV", "MY", "ML", "MT", "MP",
    "MA", "MQ", "MR", "MU", "MX", "XL", "FM", "UM", "MD", "MC", "MN", "MS", "MZ", "MM", "NA", "NR",
    "NP", "NL", "DE", "NE", "NG", "NI", "NU", "NF", "NO", "NC", "NZ", "PS", "OM", "PK", "PW", "PA",
    "PG", "PY", "PE", "PN", "PF", "PL", "GS", "PT", "PR", "CF", "CZ", "KR", "ZA", "RE", "RU", "RO",
    "RW", "EH", "BL", "KN", "LC", "MF", "VC", "SV", "WS", "AS", "SM", "SN", "RS", "SC", "SL", "SG",
    "SK", "SI", "SO", "LK", "PM", "US", "SZ", "SD", "SR", "SJ", "SH", "SY", "CH", "SE", "TJ", "TH",
    "TW", "TZ", "TG", "TK", "TO", "TT", "TN", "TR", "TM", "TV", "UG", "UA", "UY", "UZ", "VU", "WF",
    "VA", "HU", "VE", "GB", "VN", "IT", "TL", "CI", "BV", "CX", "IM", "CK", "VI", "VG", "HM", "CC",
    "MH", "FO", "SB", "ST", "TC", "ZM", "CV", "ZW", "AE",
};

} // namespace

TeDKodKraju::TeDKodKraju(TXsdAtom* owner) : TXsdNormalizedString(owner)
{
    // The comparison is exact despite the normalized-string parent: "pl", " PL" and an empty text
    // are out of range.
    for (const char* code : KCountryCodes)
        AddEnumeration(TMultiVar(code), QString());
}

TeDKodKraju::~TeDKodKraju() = default;

TXsdValue* TeDKodyKrajValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    // Code 160 also checks a country code, but by pattern; this factory answers it with null.
    return typeCode == 240 ? new TeDKodKraju(owner) : nullptr;
}

} // namespace eDKodyKraj_v4_1E
