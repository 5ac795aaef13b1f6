#pragma once
// The typed element tree of the JPK_PKPIR audit file, schema version 2 (system code
// "JPK_PKPIR (2)", schema version "1-0"): the structure with its factory chain, one element
// class per complex type, the schema's own simple types 288 to 292 and the two row classes.
// The builder and the book's filling set the values; every value is checked against its
// facets as it is set.
#include "jpk/edstruct_v4_0e.h"
#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/xsddocument.h"
#include "xml/xsdelement.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdfieldrow.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvaluefactory.h"

#include <array>
#include <span>

namespace JpkPkpir_v2_0 {

class TJpkPkpir_KodFormularza : public TXsdString { // 288
public:
    explicit TJpkPkpir_KodFormularza(TXsdAtom* owner);
};

class TJpkPkpir_CelZlozenia : public TXsdByte { // 289
public:
    explicit TJpkPkpir_CelZlozenia(TXsdAtom* owner);
};

class TJpkPkpir_Kwotowy : public TXsdDecimal { // 290
public:
    explicit TJpkPkpir_Kwotowy(TXsdAtom* owner);
};

class TJpkPkpir_NaturalnyJPK : public eDElem_v4_0E::TeDNaturalny { // 291
public:
    explicit TJpkPkpir_NaturalnyJPK(TXsdAtom* owner);
};

class TJpkPkpir_ZnakowyJPK : public TXsdToken { // 292
public:
    explicit TJpkPkpir_ZnakowyJPK(TXsdAtom* owner);
};

class TJpkPkpirValueFactory : public TXsdValueFactory {
public:
    // Codes 288 to 292; none for any other code.
    TXsdValue* CreateValue(int typeCode, TXsdAtom* owner) override;
};

class TJpkPkpir_Naglowek : public TXsdElement {
public:
    TJpkPkpir_Naglowek(TXsdAtom* parent, const QString& name);

    TXsdElement* KodFormularza;
    TXsdElement* WariantFormularza;
    TXsdElement* CelZlozenia;
    TXsdElement* DataWytworzeniaJPK;
    TXsdElement* DataOd;
    TXsdElement* DataDo;
    TXsdElement* DomyslnyKodWaluty;
    TXsdElement* KodUrzedu;
};

class TJpkPkpir_AdresJPK : public TXsdElement {
public:
    TJpkPkpir_AdresJPK(TXsdAtom* parent, const QString& name);

    TXsdElement* KodKraju;
    TXsdElement* Wojewodztwo;
    TXsdElement* Powiat;
    TXsdElement* Gmina;
    TXsdElement* Ulica;
    TXsdElement* NrDomu;
    TXsdElement* NrLokalu;
    TXsdElement* Miejscowosc;
    TXsdElement* KodPocztowy;
    TXsdElement* Poczta;
};

class TJpkPkpir_Podmiot : public TXsdElement {
public:
    TJpkPkpir_Podmiot(TXsdAtom* parent, const QString& name);

    eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej* IdentyfikatorPodmiotu;
    TJpkPkpir_AdresJPK* AdresPodmiotu;
};

class TJpkPkpir_PKPIRInfo : public TXsdElement {
public:
    TJpkPkpir_PKPIRInfo(TXsdAtom* parent, const QString& name);

    TXsdElement* P_1;
    TXsdElement* P_2;
    TXsdElement* P_3;
    TXsdElement* P_4;
};

// A stock-taking made during the year.
class TJpkPkpir_PKPIRSpis : public TXsdElement {
public:
    // The parent is the stock-taking list; the item becomes its last child.
    TJpkPkpir_PKPIRSpis(TXsdAtom* parent, const QString& name);

    TXsdElement* P_5A;
    TXsdElement* P_5B;
};

class TJpkPkpir_PKPIRSpis_List : public TXsdElementsList {
public:
    TJpkPkpir_PKPIRSpis_List(TXsdAtom* parent, const QString& name);
};

// One row of the book. Its fields are held as bare values until asked for (see TXsdFieldRow).
class TJpkPkpir_PKPIRWiersz : public TXsdFieldRow {
public:
    // The fields, in the row's order.
    enum TField : int {
        fK_1,
        fK_2,
        fK_3,
        fK_4,
        fK_5,
        fK_6,
        fK_7,
        fK_8,
        fK_9,
        fK_10,
        fK_11,
        fK_12,
        fK_13,
        fK_14,
        fK_15,
        fK_16A,
        fK_16B,
        fK_17,
        KFieldCount
    };
    static std::span<const TXsdRowField> FieldTable();
    static std::span<const TXsdRowAttribute> AttributeTable();
    // The field of K_7 to K_15 by its number.
    static constexpr int KField(int number) { return fK_7 + number - 7; }

    // The parent is the rows list; the item becomes its last child.
    TJpkPkpir_PKPIRWiersz(TXsdAtom* parent, const QString& name);

    // K_7 to K_15 by their number.
    TXsdElement* K(int number) const { return Field(KField(number)); }

    TXsdElement* K_1() const { return Field(fK_1); }
    TXsdElement* K_2() const { return Field(fK_2); }
    TXsdElement* K_3() const { return Field(fK_3); }
    TXsdElement* K_4() const { return Field(fK_4); }
    TXsdElement* K_5() const { return Field(fK_5); }
    TXsdElement* K_6() const { return Field(fK_6); }
    TXsdElement* K_7() const { return Field(fK_7); }
    TXsdElement* K_8() const { return Field(fK_8); }
    TXsdElement* K_9() const { return Field(fK_9); }
    TXsdElement* K_10() const { return Field(fK_10); }
    TXsdElement* K_11() const { return Field(fK_11); }
    TXsdElement* K_12() const { return Field(fK_12); }
    TXsdElement* K_13() const { return Field(fK_13); }
    TXsdElement* K_14() const { return Field(fK_14); }
    TXsdElement* K_15() const { return Field(fK_15); }
    TXsdElement* K_16A() const { return Field(fK_16A); }
    TXsdElement* K_16B() const { return Field(fK_16B); }
    TXsdElement* K_17() const { return Field(fK_17); }

private:
    std::array<Xsd::TMultiVar, KFieldCount> FFieldValues;
};

class TJpkPkpir_PKPIRWiersz_List : public TXsdElementsList {
public:
    TJpkPkpir_PKPIRWiersz_List(TXsdAtom* parent, const QString& name);

    // The fields the list's rows share.
    TXsdRowFields& RowFields() { return FRowFields; }

private:
    TXsdRowFields FRowFields;
};

class TJpkPkpir_PKPIRCtrl : public TXsdElement {
public:
    TJpkPkpir_PKPIRCtrl(TXsdAtom* parent, const QString& name);

    TXsdElement* LiczbaWierszy;
    TXsdElement* SumaPrzychodow;
};

class TJpkPkpir_JPK : public TXsdDocument {
public:
    TJpkPkpir_JPK(const QString& rootName, TXsdStructure* structure);

    TJpkPkpir_Naglowek* Naglowek;
    TJpkPkpir_Podmiot* Podmiot1;
    TJpkPkpir_PKPIRInfo* PKPIRInfo;
    TJpkPkpir_PKPIRSpis_List* PKPIRSpis;
    TJpkPkpir_PKPIRWiersz_List* PKPIRWiersz;
    TJpkPkpir_PKPIRCtrl* PKPIRCtrl;
};

class TJpkPkpir : public TXsdStructure {
public:
    TJpkPkpir() = default;

    TXsdValueFactory* CreateValueFactory() override;
    TXsdDocument* CreateDocument() override;
    // None before Build.
    TJpkPkpir_JPK* GetJpk() const;
};

} // namespace JpkPkpir_v2_0
