#pragma once
// The typed element tree of the JPK_VAT audit file, form variant 3 (system code "JPK_VAT (3)",
// schema version "1-1"): the structure with its factory chain, one element class per complex
// type, the schema's own simple types 272 to 282 and the two row classes. The builder sets the
// values; every value is checked against its facets as it is set.
#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/xsddocument.h"
#include "xml/xsdelement.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvaluefactory.h"

#include <array>

namespace JpkVat_v3_0 {

// Simple types, by type code.
class TJpkVat_KodFormularza : public TXsdString { // 272
public:
    explicit TJpkVat_KodFormularza(TXsdAtom* owner);
};

class TJpkVat_DataCzas : public eDElem_v4_0E::TeDDataCzas { // 273
public:
    explicit TJpkVat_DataCzas(TXsdAtom* owner);
};

class TJpkVat_Data : public eDElem_v4_0E::TeDData { // 274
public:
    explicit TJpkVat_Data(TXsdAtom* owner);
};

class TJpkVat_DataT : public eDElem_v4_0E::TeDData { // 275
public:
    explicit TJpkVat_DataT(TXsdAtom* owner);
};

class TJpkVat_CelZlozenia : public eDElem_v4_0E::TeDNaturalny { // 276
public:
    explicit TJpkVat_CelZlozenia(TXsdAtom* owner);
};

class TJpkVat_NazwaSystemu : public TXsdToken { // 277
public:
    explicit TJpkVat_NazwaSystemu(TXsdAtom* owner);
};

class TJpkVat_Kwotowy : public TXsdDecimal { // 278
public:
    explicit TJpkVat_Kwotowy(TXsdAtom* owner);
};

class TJpkVat_NaturalnyJPK : public eDElem_v4_0E::TeDNaturalny { // 279
public:
    explicit TJpkVat_NaturalnyJPK(TXsdAtom* owner);
};

class TJpkVat_ZnakowyJPK : public TXsdToken { // 280
public:
    explicit TJpkVat_ZnakowyJPK(TXsdAtom* owner);
};

class TJpkVat_AdresEmail : public TXsdToken { // 281
public:
    explicit TJpkVat_AdresEmail(TXsdAtom* owner);
};

class TJpkVat_PelnaNazwa : public TXsdToken { // 282
public:
    explicit TJpkVat_PelnaNazwa(TXsdAtom* owner);
};

class TJpkVatValueFactory : public TXsdValueFactory {
public:
    // Codes 272 to 282; none for any other code.
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

class TJpkVat_Naglowek : public TXsdElement {
public:
    TJpkVat_Naglowek(TXsdAtom* parent, const QString& name);

    TXsdElement* KodFormularza;
    TXsdElement* WariantFormularza;
    TXsdElement* CelZlozenia;
    TXsdElement* DataWytworzeniaJPK;
    TXsdElement* DataOd;
    TXsdElement* DataDo;
    TXsdElement* NazwaSystemu;
};

class TJpkVat_Podmiot : public TXsdElement {
public:
    TJpkVat_Podmiot(TXsdAtom* parent, const QString& name);

    TXsdElement* NIP;
    TXsdElement* PelnaNazwa;
    TXsdElement* Email;
};

// The K_ fields of a row in numeric order: a sales row holds K_10 to K_39, a purchase row
// K_43 to K_50.
class TJpkVat_SprzedazWiersz : public TXsdElement {
public:
    static constexpr int KFirst = 10;
    static constexpr int KLast = 39;

    // The parent is the sales list; the row becomes its last child.
    TJpkVat_SprzedazWiersz(TXsdAtom* parent, const QString& name);

    TXsdElement* K(int number) const { return FK[number - KFirst]; }

    TXsdElement* LpSprzedazy;
    TXsdElement* NrKontrahenta;
    TXsdElement* NazwaKontrahenta;
    TXsdElement* AdresKontrahenta;
    TXsdElement* DowodSprzedazy;
    TXsdElement* DataWystawienia;
    TXsdElement* DataSprzedazy;

private:
    std::array<TXsdElement*, KLast - KFirst + 1> FK;
};

class TJpkVat_SprzedazWiersz_List : public TXsdElementsList {
public:
    TJpkVat_SprzedazWiersz_List(TXsdAtom* parent, const QString& name);
};

class TJpkVat_SprzedazCtrl : public TXsdElement {
public:
    TJpkVat_SprzedazCtrl(TXsdAtom* parent, const QString& name);

    TXsdElement* LiczbaWierszySprzedazy;
    TXsdElement* PodatekNalezny;
};

class TJpkVat_ZakupWiersz : public TXsdElement {
public:
    static constexpr int KFirst = 43;
    static constexpr int KLast = 50;

    // The parent is the purchase list; the row becomes its last child.
    TJpkVat_ZakupWiersz(TXsdAtom* parent, const QString& name);

    TXsdElement* K(int number) const { return FK[number - KFirst]; }

    TXsdElement* LpZakupu;
    TXsdElement* NrDostawcy;
    TXsdElement* NazwaDostawcy;
    TXsdElement* AdresDostawcy;
    TXsdElement* DowodZakupu;
    TXsdElement* DataZakupu;
    TXsdElement* DataWplywu;

private:
    std::array<TXsdElement*, KLast - KFirst + 1> FK;
};

class TJpkVat_ZakupWiersz_List : public TXsdElementsList {
public:
    TJpkVat_ZakupWiersz_List(TXsdAtom* parent, const QString& name);
};

class TJpkVat_ZakupCtrl : public TXsdElement {
public:
    TJpkVat_ZakupCtrl(TXsdAtom* parent, const QString& name);

    TXsdElement* LiczbaWierszyZakupow;
    TXsdElement* PodatekNaliczony;
};

class TJpkVat_JPK : public TXsdDocument {
public:
    TJpkVat_JPK(const QString& rootName, TXsdStructure* structure);

    TJpkVat_Naglowek* Naglowek;
    TJpkVat_Podmiot* Podmiot1;
    TJpkVat_SprzedazWiersz_List* SprzedazWiersz;
    TJpkVat_SprzedazCtrl* SprzedazCtrl;
    TJpkVat_ZakupWiersz_List* ZakupWiersz;
    TJpkVat_ZakupCtrl* ZakupCtrl;
};

class TJpkVat : public TXsdStructure {
public:
    TJpkVat() = default;

    TXsdValueFactory* CreateValueFactory() override;
    TXsdDocument* CreateDocument() override;
    // None before Build.
    TJpkVat_JPK* GetJpk() const;
};

} // namespace JpkVat_v3_0
