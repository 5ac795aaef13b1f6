/*
 * Sets the limits of the elementary value types and makes the values by type code. A constructor
 * hands its owner to a built-in base type and then fills in lengths, digit counts, bounds,
 * patterns or enumerations; the classes add no checking code of their own, so the base types do
 * the work with these settings. Where one type here derives from another, the parent's constructor
 * has run first, and a later assignment replaces the parent's limit. CreateValue is the way in: it
 * maps a type code to a class and returns a new value through the common base pointer.
 */
#include "xml/edeklaracje/edelem_v4_0e.h"

#include "xml/xsdtext.h"

using Xsd::TMultiVar;

namespace eDElem_v4_0E {

namespace {

// Gives a calendar day at midnight as the double that TMultiVar::FromDateTime takes. Nothing here
// checks whether the encoding succeeded, so the arguments must form a real date, as the two fixed
// bounds of TeDData do.
double DateOf(int year, int month, int day)
{
    double result = 0;
    Xsd::TryEncodeDateTime(year, month, day, 0, 0, 0, result);
    return result;
}

} // namespace

TeDZnakowy::TeDZnakowy(TXsdAtom* owner) : TXsdToken(owner)
{
    // The street, building, flat, post code and e-mail types inherit this minimum, which is why an
    // empty street is refused although TeDUlica sets a maximum alone.
    FMinLength = 1;
    FMaxLength = 240;
}

TeDZnakowy::~TeDZnakowy() = default;

TeDTekstowy::TeDTekstowy(TXsdAtom* owner) : TXsdString(owner)
{
    FMinLength = 1;
    FMaxLength = 3500;
}

TeDTekstowy::~TeDTekstowy() = default;

TeDkProcentowy::TeDkProcentowy(TXsdAtom* owner) : TXsdDecimal(owner)
{
    // The argument 3 goes with a minimum and a maximum, 1 elsewhere with a minimum alone. The
    // tests show that a decimal outside its bounds is moved to the nearest one instead of refused:
    // 150 is written as 100.00 and -5 as 0.00.
    SetBounds(3);
    SetMinValue(0.0);
    SetMaxValue(100.0);
    // Five digits with two after the point are just enough for the upper bound, 100.00.
    FTotalDigits = 5;
    FFractionDigits = 2;
    FWhiteSpace = 2;
}

TeDkProcentowy::~TeDkProcentowy() = default;

TeDCalkowity::TeDCalkowity(TXsdAtom* owner) : TXsdInteger(owner)
{
    FTotalDigits = 14;
    FWhiteSpace = 2;
}

TeDCalkowity::~TeDCalkowity() = default;

TeDNaturalny::TeDNaturalny(TXsdAtom* owner) : TXsdNonNegativeInteger(owner)
{
    FTotalDigits = 14;
    FWhiteSpace = 2;
}

TeDNaturalny::~TeDNaturalny() = default;

TeDKwota2::TeDKwota2(TXsdAtom* owner) : TXsdDecimal(owner)
{
    // No bounds are set, so negative amounts pass. Extra decimals are rounded, not refused:
    // -1234.567 is written as -1234.57.
    FTotalDigits = 16;
    FFractionDigits = 2;
    FWhiteSpace = 2;
}

TeDKwota2::~TeDKwota2() = default;

TeDRzeczywisty::TeDRzeczywisty(TXsdAtom* owner) : TeDKwota2(owner)
{
    SetBounds(1);
    SetMinValue(0.0);
}

TeDRzeczywisty::~TeDRzeczywisty() = default;

TeDKwota2Nieujemna::TeDKwota2Nieujemna(TXsdAtom* owner) : TeDKwota2(owner)
{
    // Same limits as TeDRzeczywisty, under a type code of its own. A negative amount becomes zero
    // without an error: -12.50 is written as 0.00.
    SetBounds(1);
    SetMinValue(0.0);
}

TeDKwota2Nieujemna::~TeDKwota2Nieujemna() = default;

TeDKwotaC::TeDKwotaC(TXsdAtom* owner) : TXsdInteger(owner)
{
    FTotalDigits = 14;
}

TeDKwotaC::~TeDKwotaC() = default;

TeDKwotaCNieujemna::TeDKwotaCNieujemna(TXsdAtom* owner) : TeDKwotaC(owner)
{
    // Unlike the two-decimal amounts, this integer type reports a value below its minimum: -1 is
    // out of range and is not raised to 0.
    SetBounds(1);
    SetMinValue(0);
}

TeDKwotaCNieujemna::~TeDKwotaCNieujemna() = default;

TeDData::TeDData(TXsdAtom* owner) : TXsdDate(owner)
{
    // The same bounds for every date of a file: worked out once.
    static const TMultiVar kMin = TMultiVar::FromDateTime(DateOf(1900, 1, 1));
    static const TMultiVar kMax = TMultiVar::FromDateTime(DateOf(2030, 12, 31));
    // Both bounds are inclusive: 2030-12-31 is stored, 2031-01-01 is out of range.
    SetBounds(3);
    SetMinValue(kMin);
    SetMaxValue(kMax);
    // The pattern checks the shape alone. 1899-12-31 matches it and is refused by the lower bound
    // instead.
    SetPattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    FFormat = QStringLiteral("yyyy-mm-dd");
}

TeDData::~TeDData() = default;

TeDDataCzas::TeDDataCzas(TXsdAtom* owner) : TXsdDateTime(owner)
{
    FWhiteSpace = 2;
}

TeDDataCzas::~TeDDataCzas() = default;

TeDRok::TeDRok(TXsdAtom* owner) : TXsdInteger(owner)
{
    // The same span of years as TeDData, so the two belong together when the last year moves.
    SetBounds(3);
    SetMinValue(1900);
    SetMaxValue(2030);
}

TeDRok::~TeDRok() = default;

TeDMiesiac::TeDMiesiac(TXsdAtom* owner) : TXsdByte(owner)
{
    SetMinValue(1);
    SetMaxValue(12);
}

TeDMiesiac::~TeDMiesiac() = default;

TeDKwartal::TeDKwartal(TXsdAtom* owner) : TXsdByte(owner)
{
    SetMinValue(1);
    SetMaxValue(4);
}

TeDKwartal::~TeDKwartal() = default;

TeDAdresEmail::TeDAdresEmail(TXsdAtom* owner) : TeDZnakowy(owner)
{
    // Each side of the single @ takes 1 to 127 characters, and \p{L} admits letters beyond ASCII.
    // The pattern alone would allow 127 + 1 + 127 = 255 characters, while the maximum of 240 comes
    // from TeDZnakowy.
    SetPattern(QStringLiteral("^[0-9\\p{L}'\\.\\-_]{1,127}@[0-9\\p{L}'\\.\\-_]{1,127}$"));
    FWhiteSpace = 2;
}

TeDAdresEmail::~TeDAdresEmail() = default;

TeDNrNIP::TeDNrNIP(TXsdAtom* owner) : TXsdString(owner)
{
    // Ten digits without separators: the first is not 0, and the second and third are not both 0.
    // So 526... passes and 500... fails. No check digit is worked out here.
    SetPattern(QStringLiteral("^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$"));
}

TeDNrNIP::~TeDNrNIP() = default;

TeDNrPESEL::TeDNrPESEL(TXsdAtom* owner) : TXsdString(owner)
{
    SetPattern(QStringLiteral("^\\d{11}$"));
}

TeDNrPESEL::~TeDNrPESEL() = default;

TeDNrREGON::TeDNrREGON(TXsdAtom* owner) : TXsdString(owner)
{
    // Both alternatives carry their own anchors, so exactly 9 or exactly 14 digits pass and 10 do
    // not.
    SetPattern(QStringLiteral("^\\d{9}$|^\\d{14}$"));
}

TeDNrREGON::~TeDNrREGON() = default;

TeDNrAKC::TeDNrAKC(TXsdAtom* owner) : TXsdString(owner)
{
    SetPattern(QStringLiteral("^[A-Z]{2}\\d{11}$"));
}

TeDNrAKC::~TeDNrAKC() = default;

TeDNrKRS::TeDNrKRS(TXsdAtom* owner) : TXsdString(owner)
{
    // Kept as a string, so leading zeros count among the ten digits and are not lost.
    SetPattern(QStringLiteral("^\\d{10}$"));
}

TeDNrKRS::~TeDNrKRS() = default;

TeDNrIdentyfikacjiPodatkowej::TeDNrIdentyfikacjiPodatkowej(TXsdAtom* owner) : TXsdString(owner)
{
    FMinLength = 1;
    FMaxLength = 30;
    FWhiteSpace = 1;
}

TeDNrIdentyfikacjiPodatkowej::~TeDNrIdentyfikacjiPodatkowej() = default;

TeDNrDokumentuStwierdzajacegoTozsamosc::TeDNrDokumentuStwierdzajacegoTozsamosc(TXsdAtom* owner) : TXsdString(owner)
{
    FMinLength = 1;
    FMaxLength = 50;
    FWhiteSpace = 1;
}

TeDNrDokumentuStwierdzajacegoTozsamosc::~TeDNrDokumentuStwierdzajacegoTozsamosc() = default;

TeDImie::TeDImie(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 30;
}

TeDImie::~TeDImie() = default;

TeDNazwisko::TeDNazwisko(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 81;
}

TeDNazwisko::~TeDNazwisko() = default;

TeDMiejscowosc::TeDMiejscowosc(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 56;
}

TeDMiejscowosc::~TeDMiejscowosc() = default;

TeDJednAdmin::TeDJednAdmin(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 36;
}

TeDJednAdmin::~TeDJednAdmin() = default;

TeDUlica::TeDUlica(TXsdAtom* owner) : TeDZnakowy(owner)
{
    // Replaces the 240 set by the parent. A longer text is cut without an error: the tests set 70
    // characters and read back 65.
    FMaxLength = 65;
}

TeDUlica::~TeDUlica() = default;

TeDNrBudynku::TeDNrBudynku(TXsdAtom* owner) : TeDZnakowy(owner)
{
    FMaxLength = 9;
}

TeDNrBudynku::~TeDNrBudynku() = default;

TeDNrLokalu::TeDNrLokalu(TXsdAtom* owner) : TeDZnakowy(owner)
{
    FMaxLength = 10;
}

TeDNrLokalu::~TeDNrLokalu() = default;

TeDKodPocztowy::TeDKodPocztowy(TXsdAtom* owner) : TeDZnakowy(owner)
{
    FMaxLength = 8;
}

TeDKodPocztowy::~TeDKodPocztowy() = default;

// The letters of a country code are matched in their case, as the official schema matches
// them: a lower-case "pl" taken here would be written into the file and the tax office would
// refuse the whole file for it.
TeDKodKraju::TeDKodKraju(TXsdAtom* owner) : TXsdString(owner)
{
    FMinLength = 2;
    FMaxLength = 2;
    SetPattern(QStringLiteral("^[A-Z]{2}$"));
}

TeDKodKraju::~TeDKodKraju() = default;

TeDKodKrajuUrodzenia::TeDKodKrajuUrodzenia(TXsdAtom* owner) : TXsdString(owner)
{
    FMinLength = 2;
    FMaxLength = 2;
    SetPattern(QStringLiteral("^[A-Z]{2}$"));
}

TeDKodKrajuUrodzenia::~TeDKodKrajuUrodzenia() = default;

TeDKodKrajuWydania::TeDKodKrajuWydania(TXsdAtom* owner) : TeDKodKraju(owner)
{
    // Two capital letters except PL: the first half takes P followed by anything but L, the second
    // any pair that does not start with P. PA and DE pass. The length of exactly 2 still comes
    // from TeDKodKraju.
    SetPattern(QStringLiteral("^P[A-KM-Z]$|^[A-OQ-Z][A-Z]$"));
}

TeDKodKrajuWydania::~TeDKodKrajuWydania() = default;

TeDCelZlozenia::TeDCelZlozenia(TXsdAtom* owner) : TXsdByte(owner)
{
    // The permitted numbers are a list here, not bounds; 3 is reported as out of range. The
    // captions are left empty.
    AddEnumeration(TMultiVar(1), QString());
    AddEnumeration(TMultiVar(2), QString());
}

TeDCelZlozenia::~TeDCelZlozenia() = default;

TeDNrDokumentu::TeDNrDokumentu(TXsdAtom* owner) : TeDZnakowy(owner)
{
    // Both lengths replace the parent's 1 to 240. The length alone is not enough: 1/234 also has
    // five characters, but the pattern wants the slash in third place.
    FMinLength = 5;
    FMaxLength = 5;
    SetPattern(QStringLiteral("^\\d{2}/\\d{2}$"));
}

TeDNrDokumentu::~TeDNrDokumentu() = default;

TeDWybor1::TeDWybor1(TXsdAtom* owner) : TXsdByte(owner)
{
    AddEnumeration(TMultiVar(1), QString());
}

TeDWybor1::~TeDWybor1() = default;

TeDWybor1_2::TeDWybor1_2(TXsdAtom* owner) : TXsdByte(owner)
{
    AddEnumeration(TMultiVar(1), QString());
    AddEnumeration(TMultiVar(2), QString());
}

TeDWybor1_2::~TeDWybor1_2() = default;

TeDWybor1_3::TeDWybor1_3(TXsdAtom* owner) : TXsdByte(owner)
{
    AddEnumeration(TMultiVar(1), QString());
    AddEnumeration(TMultiVar(2), QString());
    AddEnumeration(TMultiVar(3), QString());
}

TeDWybor1_3::~TeDWybor1_3() = default;

// Makes a new value on each call and gives it back as a raw pointer; the tests put it straight
// into a unique_ptr. A new type needs its case here as well as its class.
TXsdValue* TeDElemValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case 129: return new TeDZnakowy(owner);
    case 130: return new TeDTekstowy(owner);
    case 131: return new TeDkProcentowy(owner);
    case 132: return new TeDCalkowity(owner);
    case 133: return new TeDNaturalny(owner);
    case 134: return new TeDKwota2(owner);
    case 135: return new TeDRzeczywisty(owner);
    case 136: return new TeDKwota2Nieujemna(owner);
    case 137: return new TeDKwotaC(owner);
    case 138: return new TeDKwotaCNieujemna(owner);
    case 139: return new TeDData(owner);
    case 140: return new TeDDataCzas(owner);
    case 141: return new TeDRok(owner);
    case 142: return new TeDMiesiac(owner);
    case 143: return new TeDKwartal(owner);
    case 144: return new TeDAdresEmail(owner);
    case 145: return new TeDNrNIP(owner);
    case 146: return new TeDNrPESEL(owner);
    case 147: return new TeDNrREGON(owner);
    case 148: return new TeDNrAKC(owner);
    case 149: return new TeDNrKRS(owner);
    case 150: return new TeDNrIdentyfikacjiPodatkowej(owner);
    case 151: return new TeDNrDokumentuStwierdzajacegoTozsamosc(owner);
    case 152: return new TeDImie(owner);
    case 153: return new TeDNazwisko(owner);
    case 154: return new TeDMiejscowosc(owner);
    case 155: return new TeDJednAdmin(owner);
    case 156: return new TeDUlica(owner);
    case 157: return new TeDNrBudynku(owner);
    case 158: return new TeDNrLokalu(owner);
    case 159: return new TeDKodPocztowy(owner);
    case 160: return new TeDKodKraju(owner);
    case 161: return new TeDKodKrajuUrodzenia(owner);
    case 162: return new TeDKodKrajuWydania(owner);
    case 163: return new TeDCelZlozenia(owner);
    case 164: return new TeDNrDokumentu(owner);
    case 165: return new TeDWybor1(owner);
    case 166: return new TeDWybor1_2(owner);
    case 167: return new TeDWybor1_3(owner);
    // A null pointer says that the code belongs to another dictionary, as 192 or 240 does; callers
    // must be ready for it.
    default: return nullptr;
    }
}

} // namespace eDElem_v4_0E
