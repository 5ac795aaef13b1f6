/*
 * Declares value types that differ from their built-in parents in the limits their constructors
 * set, together with the factory that makes them. The parent chosen decides how a bad value is
 * met: by the tests, decimals are moved to a bound, while integers and bytes out of range are
 * refused. A few types derive from others in this header and take over their limits, so a change
 * to TeDZnakowy, TeDKwota2, TeDKwotaC or TeDKodKraju reaches further than its own code. The number
 * after a class is the type code under which the factory makes it.
 */
#pragma once
#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdvaluefactory.h"

// The e-Deklaracje elementary data types, version 4-0E: amounts, dates, tax and register
// numbers, names and address parts, each a built-in type carrying the schema's facets.
// The factory answers their type codes 129 to 167.
namespace eDElem_v4_0E {

// Parent of the street, building, flat, post code, e-mail and document-number types, which narrow
// its length or add a pattern.
class TeDZnakowy : public TXsdToken { // 129
public:
    // The owner may be null here and in the other types of this header: the tests create a value
    // for every code from 129 to 167 without one.
    explicit TeDZnakowy(TXsdAtom* owner);
    ~TeDZnakowy() override;
};

class TeDTekstowy : public TXsdString { // 130
public:
    explicit TeDTekstowy(TXsdAtom* owner);
    ~TeDTekstowy() override;
};

class TeDkProcentowy : public TXsdDecimal { // 131
public:
    explicit TeDkProcentowy(TXsdAtom* owner);
    ~TeDkProcentowy() override;
};

class TeDCalkowity : public TXsdInteger { // 132
public:
    explicit TeDCalkowity(TXsdAtom* owner);
    ~TeDCalkowity() override;
};

// The refusal of negative numbers comes from the built-in parent; the constructor sets no bound
// for it.
class TeDNaturalny : public TXsdNonNegativeInteger { // 133
public:
    explicit TeDNaturalny(TXsdAtom* owner);
    ~TeDNaturalny() override;
};

class TeDKwota2 : public TXsdDecimal { // 134
public:
    explicit TeDKwota2(TXsdAtom* owner);
    ~TeDKwota2() override;
};

// Built on the two-decimal amount, so it is written with two decimals as well, and a negative
// input ends up as 0.00.
class TeDRzeczywisty : public TeDKwota2 { // 135
public:
    explicit TeDRzeczywisty(TXsdAtom* owner);
    ~TeDRzeczywisty() override;
};

class TeDKwota2Nieujemna : public TeDKwota2 { // 136
public:
    explicit TeDKwota2Nieujemna(TXsdAtom* owner);
    ~TeDKwota2Nieujemna() override;
};

class TeDKwotaC : public TXsdInteger { // 137
public:
    explicit TeDKwotaC(TXsdAtom* owner);
    ~TeDKwotaC() override;
};

class TeDKwotaCNieujemna : public TeDKwotaC { // 138
public:
    explicit TeDKwotaCNieujemna(TXsdAtom* owner);
    ~TeDKwotaCNieujemna() override;
};

// Checks a text twice, by the shape of the date and by the span 1900-01-01 to 2030-12-31.
class TeDData : public TXsdDate { // 139
public:
    explicit TeDData(TXsdAtom* owner);
    ~TeDData() override;
};

class TeDDataCzas : public TXsdDateTime { // 140
public:
    explicit TeDDataCzas(TXsdAtom* owner);
    ~TeDDataCzas() override;
};

class TeDRok : public TXsdInteger { // 141
public:
    explicit TeDRok(TXsdAtom* owner);
    ~TeDRok() override;
};

// A byte type: 0 and 13 are out of range, and so is 300, which does not fit a signed byte at all.
class TeDMiesiac : public TXsdByte { // 142
public:
    explicit TeDMiesiac(TXsdAtom* owner);
    ~TeDMiesiac() override;
};

class TeDKwartal : public TXsdByte { // 143
public:
    explicit TeDKwartal(TXsdAtom* owner);
    ~TeDKwartal() override;
};

class TeDAdresEmail : public TeDZnakowy { // 144
public:
    explicit TeDAdresEmail(TXsdAtom* owner);
    ~TeDAdresEmail() override;
};

class TeDNrNIP : public TXsdString { // 145
public:
    explicit TeDNrNIP(TXsdAtom* owner);
    ~TeDNrNIP() override;
};

class TeDNrPESEL : public TXsdString { // 146
public:
    explicit TeDNrPESEL(TXsdAtom* owner);
    ~TeDNrPESEL() override;
};

// One type for two lengths, 9 and 14 digits, told apart by the pattern alone.
class TeDNrREGON : public TXsdString { // 147
public:
    explicit TeDNrREGON(TXsdAtom* owner);
    ~TeDNrREGON() override;
};

class TeDNrAKC : public TXsdString { // 148
public:
    explicit TeDNrAKC(TXsdAtom* owner);
    ~TeDNrAKC() override;
};

class TeDNrKRS : public TXsdString { // 149
public:
    explicit TeDNrKRS(TXsdAtom* owner);
    ~TeDNrKRS() override;
};

class TeDNrIdentyfikacjiPodatkowej : public TXsdString { // 150
public:
    explicit TeDNrIdentyfikacjiPodatkowej(TXsdAtom* owner);
    ~TeDNrIdentyfikacjiPodatkowej() override;
};

class TeDNrDokumentuStwierdzajacegoTozsamosc : public TXsdString { // 151
public:
    explicit TeDNrDokumentuStwierdzajacegoTozsamosc(TXsdAtom* owner);
    ~TeDNrDokumentuStwierdzajacegoTozsamosc() override;
};

class TeDImie : public TXsdToken { // 152
public:
    explicit TeDImie(TXsdAtom* owner);
    ~TeDImie() override;
};

class TeDNazwisko : public TXsdToken { // 153
public:
    explicit TeDNazwisko(TXsdAtom* owner);
    ~TeDNazwisko() override;
};

class TeDMiejscowosc : public TXsdToken { // 154
public:
    explicit TeDMiejscowosc(TXsdAtom* owner);
    ~TeDMiejscowosc() override;
};

class TeDJednAdmin : public TXsdToken { // 155
public:
    explicit TeDJednAdmin(TXsdAtom* owner);
    ~TeDJednAdmin() override;
};

class TeDUlica : public TeDZnakowy { // 156
public:
    explicit TeDUlica(TXsdAtom* owner);
    ~TeDUlica() override;
};

class TeDNrBudynku : public TeDZnakowy { // 157
public:
    explicit TeDNrBudynku(TXsdAtom* owner);
    ~TeDNrBudynku() override;
};

class TeDNrLokalu : public TeDZnakowy { // 158
public:
    explicit TeDNrLokalu(TXsdAtom* owner);
    ~TeDNrLokalu() override;
};

class TeDKodPocztowy : public TeDZnakowy { // 159
public:
    explicit TeDKodPocztowy(TXsdAtom* owner);
    ~TeDKodPocztowy() override;
};

// Accepts any two capital letters, so it checks the form of a code and not whether such a country
// exists. A class of the same name in eDKodyKraj_v4_1E, code 240, checks against a list; the
// namespaces keep them apart.
class TeDKodKraju : public TXsdString { // 160
public:
    explicit TeDKodKraju(TXsdAtom* owner);
    ~TeDKodKraju() override;
};

class TeDKodKrajuUrodzenia : public TXsdString { // 161
public:
    explicit TeDKodKrajuUrodzenia(TXsdAtom* owner);
    ~TeDKodKrajuUrodzenia() override;
};

// Inherits the length of TeDKodKraju but puts a narrower pattern in its place, which leaves out
// PL.
class TeDKodKrajuWydania : public TeDKodKraju { // 162
public:
    explicit TeDKodKrajuWydania(TXsdAtom* owner);
    ~TeDKodKrajuWydania() override;
};

class TeDCelZlozenia : public TXsdByte { // 163
public:
    explicit TeDCelZlozenia(TXsdAtom* owner);
    ~TeDCelZlozenia() override;
};

class TeDNrDokumentu : public TeDZnakowy { // 164
public:
    explicit TeDNrDokumentu(TXsdAtom* owner);
    ~TeDNrDokumentu() override;
};

class TeDWybor1 : public TXsdByte { // 165
public:
    explicit TeDWybor1(TXsdAtom* owner);
    ~TeDWybor1() override;
};

// Differs from TeDWybor1 and TeDWybor1_3 in how many numbers, counted from 1, its list permits.
class TeDWybor1_2 : public TXsdByte { // 166
public:
    explicit TeDWybor1_2(TXsdAtom* owner);
    ~TeDWybor1_2() override;
};

class TeDWybor1_3 : public TXsdByte { // 167
public:
    explicit TeDWybor1_3(TXsdAtom* owner);
    ~TeDWybor1_3() override;
};

// Has no state of its own, so one instance can serve any number of calls.
class TeDElemValueFactory : public TXsdValueFactory {
public:
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

} // namespace eDElem_v4_0E
