#pragma once
// The typed element tree of the JPK_VAT audit file, form variant 3 (system code "JPK_VAT (3)",
// schema version "1-1"): the structure with its factory chain, one element class per complex
// type, the schema's own simple types 272 to 282 and the two row classes. The builder sets the
// values; every value is checked against its facets as it is set.
#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/xsddocument.h"
#include "xml/xsdelement.h"
#include "xml/xsdelementslist.h"
#include "xml/xsdfieldrow.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdstructure.h"
#include "xml/xsdvaluefactory.h"

#include <QByteArray>

#include <array>
#include <span>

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

// A row with the amounts K_First to K_Last after its fixed fields, in numeric order. The fixed
// fields are held as bare values until asked for (see TXsdFieldRow). An amount is made when it is
// first asked for: a file of a hundred thousand rows has most of its amounts at zero, and an
// amount never asked for is written as one made and left unset is ("0.00"), so the file is the
// same either way. An amount set through SetAmount is held bare, checked as its element's value
// would check it, until it is asked for. Asked for through its K_ member or through the row's
// children, an amount is there as though it had always been.
template <int First, int Last>
class TJpkVat_AmountRow : public TXsdFieldRow {
public:
    static constexpr int KFirst = First;
    static constexpr int KLast = Last;
    static constexpr int KCount = Last - First + 1;

    // Sets K_number as its element's value would take it, without making the element.
    void SetAmount(int number, const Xsd::TMultiVar& value);

    ~TJpkVat_AmountRow() override;

protected:
    TJpkVat_AmountRow(TXsdAtom* parent, const QString& name);
    // The amount K_number, made on first use; numbers outside the row's are not asked for.
    TXsdElement* K(int number) const;
    // The fields the row's list shares with its rows; none away from such a list.
    static TXsdRowFields* ListFields(TXsdAtom* parent);
    void MakeEverything() const override;
    void WriteAfterFields(TXsdLines& lines) const override;

private:
    static_assert(KCount <= 32);

    template <class, int>
    friend class ::TXsdRowMember;
    // What the row's members reach: a fixed field by its index (all below First), an amount by
    // its number.
    TXsdElement* MemberElement(int child) const { return child < First ? Field(child) : K(child); }

    // Bit i: K_(First + i) is made. The made amounts follow the fields in numeric order, so an
    // amount's place is found by counting the made ones before it.
    mutable quint32 FMade = 0;
    // Bit i: K_(First + i) is held bare, in FHeldAmounts, in numeric order likewise.
    mutable quint32 FHeldBits = 0;
    mutable quint32 FHeldCapacity = 0;
    mutable Xsd::TMultiVar* FHeldAmounts = nullptr; // a cell of the tree storage
};

// The rows of one kind. Holds the line each amount of its rows writes while unset, made once
// by the binding's own value type: a row writes those lines for the amounts it never made.
template <int First, int Last>
class TJpkVat_AmountRowList : public TXsdElementsList {
public:
    // `fields` are the fixed fields of the list's rows.
    TJpkVat_AmountRowList(TXsdAtom* parent, const QString& name, std::span<const TXsdRowField> fields);

    const QByteArray& UnsetAmountLine(int number) const { return FUnsetLines[number - First]; }
    TXsdRowFields& RowFields() { return FRowFields; }
    // The amounts as fields, K_First first: they check and write the amounts the rows hold bare.
    TXsdRowFields& AmountFields() { return FAmountFields; }

private:
    static std::span<const TXsdRowField> AmountTable();

    std::array<QByteArray, Last - First + 1> FUnsetLines;
    TXsdRowFields FRowFields;
    TXsdRowFields FAmountFields;
};

// A sales row holds K_10 to K_39.
class TJpkVat_SprzedazWiersz : public TJpkVat_AmountRow<10, 39> {
public:
    // The fixed fields, in the row's order.
    enum TField : int {
        fLpSprzedazy,
        fNrKontrahenta,
        fNazwaKontrahenta,
        fAdresKontrahenta,
        fDowodSprzedazy,
        fDataWystawienia,
        fDataSprzedazy,
        KFieldCount
    };
    static std::span<const TXsdRowField> FieldTable();

    // The parent is the sales list; the row becomes its last child.
    TJpkVat_SprzedazWiersz(TXsdAtom* parent, const QString& name);

private:
    std::array<Xsd::TMultiVar, KFieldCount> FFieldValues;

public:
    // The children, in the row's order: each made when first reached.
    TXsdRowMember<TJpkVat_SprzedazWiersz, fLpSprzedazy> LpSprzedazy{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fNrKontrahenta> NrKontrahenta{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fNazwaKontrahenta> NazwaKontrahenta{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fAdresKontrahenta> AdresKontrahenta{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fDowodSprzedazy> DowodSprzedazy{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fDataWystawienia> DataWystawienia{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, fDataSprzedazy> DataSprzedazy{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 10> K_10{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 11> K_11{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 12> K_12{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 13> K_13{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 14> K_14{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 15> K_15{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 16> K_16{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 17> K_17{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 18> K_18{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 19> K_19{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 20> K_20{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 21> K_21{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 22> K_22{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 23> K_23{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 24> K_24{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 25> K_25{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 26> K_26{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 27> K_27{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 28> K_28{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 29> K_29{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 30> K_30{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 31> K_31{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 32> K_32{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 33> K_33{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 34> K_34{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 35> K_35{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 36> K_36{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 37> K_37{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 38> K_38{this};
    TXsdRowMember<TJpkVat_SprzedazWiersz, 39> K_39{this};
};

class TJpkVat_SprzedazWiersz_List : public TJpkVat_AmountRowList<10, 39> {
public:
    TJpkVat_SprzedazWiersz_List(TXsdAtom* parent, const QString& name);
};

class TJpkVat_SprzedazCtrl : public TXsdElement {
public:
    TJpkVat_SprzedazCtrl(TXsdAtom* parent, const QString& name);

    TXsdElement* LiczbaWierszySprzedazy;
    TXsdElement* PodatekNalezny;
};

// A purchase row holds K_43 to K_50.
class TJpkVat_ZakupWiersz : public TJpkVat_AmountRow<43, 50> {
public:
    // The fixed fields, in the row's order.
    enum TField : int {
        fLpZakupu,
        fNrDostawcy,
        fNazwaDostawcy,
        fAdresDostawcy,
        fDowodZakupu,
        fDataZakupu,
        fDataWplywu,
        KFieldCount
    };
    static std::span<const TXsdRowField> FieldTable();

    // The parent is the purchase list; the row becomes its last child.
    TJpkVat_ZakupWiersz(TXsdAtom* parent, const QString& name);

private:
    std::array<Xsd::TMultiVar, KFieldCount> FFieldValues;

public:
    // The children, in the row's order: each made when first reached.
    TXsdRowMember<TJpkVat_ZakupWiersz, fLpZakupu> LpZakupu{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fNrDostawcy> NrDostawcy{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fNazwaDostawcy> NazwaDostawcy{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fAdresDostawcy> AdresDostawcy{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fDowodZakupu> DowodZakupu{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fDataZakupu> DataZakupu{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, fDataWplywu> DataWplywu{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 43> K_43{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 44> K_44{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 45> K_45{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 46> K_46{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 47> K_47{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 48> K_48{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 49> K_49{this};
    TXsdRowMember<TJpkVat_ZakupWiersz, 50> K_50{this};
};

class TJpkVat_ZakupWiersz_List : public TJpkVat_AmountRowList<43, 50> {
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
    virtual TJpkVat_JPK* GetJpk() const;
};

} // namespace JpkVat_v3_0
