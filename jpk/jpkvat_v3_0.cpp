#include "jpk/jpkvat_v3_0.h"

#include "jpk/jpkxsd.h"

#include "xml/edeklaracje/edkodykraj_v4_1e.h"
#include "xml/edeklaracje/edus_v4_0e.h"
#include "xml/xsdtext.h"
#include "xml/xsdvalue.h"

#include <bit>
#include <new>

namespace JpkVat_v3_0 {

using Xsd::TMultiVar;

namespace {

TMultiVar JpkVatMoment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    double result = 0;
    Xsd::TryEncodeDateTime(year, month, day, hour, minute, second, result);
    return TMultiVar::FromDateTime(result);
}

QString JpkVatKName(int number)
{
    return QStringLiteral("K_") + QString::number(number);
}

} // namespace

TJpkVat_KodFormularza::TJpkVat_KodFormularza(TXsdAtom* owner) : TXsdString(owner)
{
    AddEnumeration(QStringLiteral("JPK_VAT"), QString());
}

TJpkVat_DataCzas::TJpkVat_DataCzas(TXsdAtom* owner) : TeDDataCzas(owner)
{
    // The bounds are the same for every value: worked out once, not on every row.
    static const TMultiVar kMin = JpkVatMoment(2016, 7, 1);
    static const TMultiVar kMax = JpkVatMoment(2030, 12, 31, 23, 59, 59);
    SetBounds(3);
    SetMinValue(kMin);
    SetMaxValue(kMax);
}

TJpkVat_Data::TJpkVat_Data(TXsdAtom* owner) : TeDData(owner)
{
    static const TMultiVar kMin = JpkVatMoment(2016, 7, 1);
    static const TMultiVar kMax = JpkVatMoment(2030, 1, 1);
    SetMinValue(kMin);
    SetMaxValue(kMax);
}

TJpkVat_DataT::TJpkVat_DataT(TXsdAtom* owner) : TeDData(owner)
{
    static const TMultiVar kMin = JpkVatMoment(2006, 1, 1);
    static const TMultiVar kMax = JpkVatMoment(2030, 1, 1);
    SetMinValue(kMin);
    SetMaxValue(kMax);
}

TJpkVat_CelZlozenia::TJpkVat_CelZlozenia(TXsdAtom* owner) : TeDNaturalny(owner)
{
    SetBounds(3);
    SetMinValue(0);
    SetMaxValue(999);
}

TJpkVat_NazwaSystemu::TJpkVat_NazwaSystemu(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 240;
}

TJpkVat_Kwotowy::TJpkVat_Kwotowy(TXsdAtom* owner) : TXsdDecimal(owner)
{
    FTotalDigits = 18;
    FFractionDigits = 2;
}

TJpkVat_NaturalnyJPK::TJpkVat_NaturalnyJPK(TXsdAtom* owner) : TeDNaturalny(owner)
{
    SetBounds(1);
    SetMinValue(1);
}

TJpkVat_ZnakowyJPK::TJpkVat_ZnakowyJPK(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 256;
}

TJpkVat_AdresEmail::TJpkVat_AdresEmail(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 5;
    FMaxLength = 50;
    SetPattern(QStringLiteral("^([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_\\-\\.]+)\\.([a-zA-Z]{2,5})$"));
}

TJpkVat_PelnaNazwa::TJpkVat_PelnaNazwa(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 250;
}

TXsdValue* TJpkVatValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case 272: return new TJpkVat_KodFormularza(owner);
    case 273: return new TJpkVat_DataCzas(owner);
    case 274: return new TJpkVat_Data(owner);
    case 275: return new TJpkVat_DataT(owner);
    case 276: return new TJpkVat_CelZlozenia(owner);
    case 277: return new TJpkVat_NazwaSystemu(owner);
    case 278: return new TJpkVat_Kwotowy(owner);
    case 279: return new TJpkVat_NaturalnyJPK(owner);
    case 280: return new TJpkVat_ZnakowyJPK(owner);
    case 281: return new TJpkVat_AdresEmail(owner);
    case 282: return new TJpkVat_PelnaNazwa(owner);
    default: return nullptr;
    }
}

TJpkVat_Naglowek::TJpkVat_Naglowek(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    KodFormularza = Qmjpk::NewJpkElement(this, QStringLiteral("KodFormularza"), 272);
    WariantFormularza = Qmjpk::NewJpkElement(this, QStringLiteral("WariantFormularza"), 8);
    CelZlozenia = Qmjpk::NewJpkElement(this, QStringLiteral("CelZlozenia"), 276);
    DataWytworzeniaJPK = Qmjpk::NewJpkElement(this, QStringLiteral("DataWytworzeniaJPK"), 273);
    DataOd = Qmjpk::NewJpkElement(this, QStringLiteral("DataOd"), 274);
    DataDo = Qmjpk::NewJpkElement(this, QStringLiteral("DataDo"), 274);
    NazwaSystemu = Qmjpk::NewJpkElement(this, QStringLiteral("NazwaSystemu"), 277);
    Qmjpk::AddJpkFixedAttribute(KodFormularza, QStringLiteral("kodSystemowy"), QStringLiteral("JPK_VAT (3)"));
    Qmjpk::AddJpkFixedAttribute(KodFormularza, QStringLiteral("wersjaSchemy"), QStringLiteral("1-1"));
    WariantFormularza->FSimpleValue->AddEnumeration(3, QString());
}

TJpkVat_Podmiot::TJpkVat_Podmiot(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    NIP = Qmjpk::NewJpkElement(this, QStringLiteral("NIP"), 145);
    PelnaNazwa = Qmjpk::NewJpkElement(this, QStringLiteral("PelnaNazwa"), 282);
    Email = Qmjpk::NewJpkElement(this, QStringLiteral("Email"), 281, true);
}

template <int First, int Last>
TJpkVat_AmountRow<First, Last>::TJpkVat_AmountRow(TXsdAtom* parent, const QString& name) : TXsdFieldRow(parent, name)
{
}

template <int First, int Last>
TJpkVat_AmountRow<First, Last>::~TJpkVat_AmountRow()
{
    for (int i = std::popcount(FHeldBits) - 1; i >= 0; --i)
        FHeldAmounts[i].~TMultiVar();
    Xsd::FreeCell(FHeldAmounts, FHeldCapacity * sizeof(TMultiVar));
}

template <int First, int Last>
void TJpkVat_AmountRow<First, Last>::SetAmount(int number, const TMultiVar& value)
{
    const int slot = number - First;
    const quint32 bit = 1u << slot;
    if (!(FMade & bit) && Fields()) {
        TXsdRowFields& amounts = static_cast<TJpkVat_AmountRowList<First, Last>*>(FParent)->AmountFields();
        const int at = std::popcount(FHeldBits & (bit - 1));
        if (FHeldBits & bit) {
            if (amounts.TryStore(slot, value, FHeldAmounts[at]))
                return;
        } else {
            TMultiVar stored;
            if (amounts.TryStore(slot, value, stored)) {
                const int count = std::popcount(FHeldBits);
                if (quint32(count) == FHeldCapacity) {
                    // The two amounts (net and tax) a row usually has, then twice as many.
                    const quint32 capacity = FHeldCapacity ? 2 * FHeldCapacity : 2;
                    auto* grown = static_cast<TMultiVar*>(Xsd::AllocateCell(capacity * sizeof(TMultiVar)));
                    for (int i = 0; i < count; ++i) {
                        new (&grown[i]) TMultiVar(std::move(FHeldAmounts[i]));
                        FHeldAmounts[i].~TMultiVar();
                    }
                    Xsd::FreeCell(FHeldAmounts, FHeldCapacity * sizeof(TMultiVar));
                    FHeldAmounts = grown;
                    FHeldCapacity = capacity;
                }
                // Into its place in numeric order, the later ones moved up by one.
                new (&FHeldAmounts[count]) TMultiVar();
                for (int i = count; i > at; --i)
                    FHeldAmounts[i] = std::move(FHeldAmounts[i - 1]);
                FHeldAmounts[at] = std::move(stored);
                FHeldBits |= bit;
                return;
            }
        }
    }
    // A made amount, a row away from its list, or a value the checks refuse: the element's own
    // value takes it, and reports a refusal with the element as the owner.
    K(number)->FSimpleValue->SetValue(value);
}

template <int First, int Last>
TXsdRowFields* TJpkVat_AmountRow<First, Last>::ListFields(TXsdAtom* parent)
{
    auto* list = dynamic_cast<TJpkVat_AmountRowList<First, Last>*>(parent);
    return list ? &list->RowFields() : nullptr;
}

template <int First, int Last>
TXsdElement* TJpkVat_AmountRow<First, Last>::K(int number) const
{
    const int slot = number - First;
    const quint32 bit = 1u << slot;
    const qsizetype at = FieldsEnd() + std::popcount(FMade & (bit - 1));
    if (FMade & bit)
        return static_cast<TXsdElement*>(Lists()->Children[at]);
    // Built once: a file may hold a hundred thousand rows.
    static const std::array<QString, KCount> kNames = [] {
        std::array<QString, KCount> names;
        for (int k = First; k <= Last; ++k)
            names[std::size_t(k - First)] = JpkVatKName(k);
        return names;
    }();
    auto* self = const_cast<TJpkVat_AmountRow*>(this);
    auto* amount = new TXsdElement(self, kNames[std::size_t(slot)], 278);
    amount->FMinOccurs = 0;
    if (FHeldBits & bit) {
        // The value held bare goes to the element; the later held ones move down by one.
        const int held = std::popcount(FHeldBits & (bit - 1));
        const int count = std::popcount(FHeldBits);
        amount->FSimpleValue->FValue = std::move(FHeldAmounts[held]);
        for (int i = held; i + 1 < count; ++i)
            FHeldAmounts[i] = std::move(FHeldAmounts[i + 1]);
        FHeldAmounts[count - 1].~TMultiVar();
        FHeldBits &= ~bit;
    }
    // The new child joined at the end; its place is among the amounts, by its number.
    TXsdAtomChildren& children = self->EditLists().Children;
    children.removeLast();
    children.insert(at, amount);
    FMade |= bit;
    return amount;
}

template <int First, int Last>
void TJpkVat_AmountRow<First, Last>::MakeEverything() const
{
    TXsdFieldRow::MakeEverything();
    for (int k = First; k <= Last; ++k)
        K(k);
}

template <int First, int Last>
void TJpkVat_AmountRow<First, Last>::WriteAfterFields(TXsdLines& lines) const
{
    // Only a row of its list writes through here (away from it every amount is made).
    auto* list = static_cast<TJpkVat_AmountRowList<First, Last>*>(FParent);
    qsizetype next = FieldsEnd();
    int held = 0;
    for (int i = 0; i < KCount; ++i) {
        const quint32 bit = 1u << i;
        if (FMade & bit)
            Lists()->Children[next++]->WriteXml(lines);
        else if (FHeldBits & bit)
            list->AmountFields().WriteField(lines, i, FHeldAmounts[held++], false);
        else
            lines.Append(list->UnsetAmountLine(First + i));
    }
    if (const TXsdAtomLists* lists = Lists())
        for (; next < lists->Children.size(); ++next)
            if (lists->Children[next]->IsElement())
                lists->Children[next]->WriteXml(lines);
}

template <int First, int Last>
std::span<const TXsdRowField> TJpkVat_AmountRowList<First, Last>::AmountTable()
{
    static const std::array<TXsdRowField, Last - First + 1> kTable = [] {
        std::array<TXsdRowField, Last - First + 1> table;
        for (int k = First; k <= Last; ++k)
            table[std::size_t(k - First)] = {JpkVatKName(k), 278, true};
        return table;
    }();
    return kTable;
}

template <int First, int Last>
TJpkVat_AmountRowList<First, Last>::TJpkVat_AmountRowList(TXsdAtom* parent, const QString& name,
                                                          std::span<const TXsdRowField> fields)
    : TXsdElementsList(parent, name), FRowFields(FStructure, fields), FAmountFields(FStructure, AmountTable())
{
    // Each line as an amount made and never set writes it, through the binding's own type.
    for (int k = First; k <= Last; ++k) {
        TXsdElement unset(nullptr, JpkVatKName(k), 278, FStructure);
        TXsdLines lines;
        unset.WriteXml(lines);
        FUnsetLines[std::size_t(k - First)] = lines[0].toByteArray();
    }
}

template class TJpkVat_AmountRow<10, 39>;
template class TJpkVat_AmountRowList<10, 39>;
template class TJpkVat_AmountRow<43, 50>;
template class TJpkVat_AmountRowList<43, 50>;

std::span<const TXsdRowField> TJpkVat_SprzedazWiersz::FieldTable()
{
    static const TXsdRowField kTable[KFieldCount] = {
        {QStringLiteral("LpSprzedazy"), 279, false},
        {QStringLiteral("NrKontrahenta"), 150, false},
        {QStringLiteral("NazwaKontrahenta"), 280, false},
        {QStringLiteral("AdresKontrahenta"), 280, false},
        {QStringLiteral("DowodSprzedazy"), 280, false},
        {QStringLiteral("DataWystawienia"), 275, false},
        {QStringLiteral("DataSprzedazy"), 275, true},
    };
    return kTable;
}

TJpkVat_SprzedazWiersz::TJpkVat_SprzedazWiersz(TXsdAtom* parent, const QString& name)
    : TJpkVat_AmountRow(parent, name)
{
    StartFields(FieldTable(), {}, ListFields(parent), FFieldValues.data());
}

TJpkVat_SprzedazWiersz_List::TJpkVat_SprzedazWiersz_List(TXsdAtom* parent, const QString& name)
    : TJpkVat_AmountRowList(parent, name, TJpkVat_SprzedazWiersz::FieldTable())
{
    FNoWrapper = true;
}

TJpkVat_SprzedazCtrl::TJpkVat_SprzedazCtrl(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    LiczbaWierszySprzedazy = Qmjpk::NewJpkElement(this, QStringLiteral("LiczbaWierszySprzedazy"), 279);
    PodatekNalezny = Qmjpk::NewJpkElement(this, QStringLiteral("PodatekNalezny"), 278);
}

std::span<const TXsdRowField> TJpkVat_ZakupWiersz::FieldTable()
{
    static const TXsdRowField kTable[KFieldCount] = {
        {QStringLiteral("LpZakupu"), 279, false},
        {QStringLiteral("NrDostawcy"), 150, false},
        {QStringLiteral("NazwaDostawcy"), 280, false},
        {QStringLiteral("AdresDostawcy"), 280, false},
        {QStringLiteral("DowodZakupu"), 280, false},
        {QStringLiteral("DataZakupu"), 275, false},
        {QStringLiteral("DataWplywu"), 275, true},
    };
    return kTable;
}

TJpkVat_ZakupWiersz::TJpkVat_ZakupWiersz(TXsdAtom* parent, const QString& name) : TJpkVat_AmountRow(parent, name)
{
    StartFields(FieldTable(), {}, ListFields(parent), FFieldValues.data());
}

TJpkVat_ZakupWiersz_List::TJpkVat_ZakupWiersz_List(TXsdAtom* parent, const QString& name)
    : TJpkVat_AmountRowList(parent, name, TJpkVat_ZakupWiersz::FieldTable())
{
    FNoWrapper = true;
}

TJpkVat_ZakupCtrl::TJpkVat_ZakupCtrl(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    LiczbaWierszyZakupow = Qmjpk::NewJpkElement(this, QStringLiteral("LiczbaWierszyZakupow"), 279);
    PodatekNaliczony = Qmjpk::NewJpkElement(this, QStringLiteral("PodatekNaliczony"), 278);
}

TJpkVat_JPK::TJpkVat_JPK(const QString& rootName, TXsdStructure* structure) : TXsdDocument(rootName, structure)
{
    Naglowek = new TJpkVat_Naglowek(this, QStringLiteral("Naglowek"));
    Podmiot1 = new TJpkVat_Podmiot(this, QStringLiteral("Podmiot1"));
    SprzedazWiersz = new TJpkVat_SprzedazWiersz_List(this, QStringLiteral("SprzedazWiersz"));
    SprzedazCtrl = new TJpkVat_SprzedazCtrl(this, QStringLiteral("SprzedazCtrl"));
    SprzedazCtrl->FMinOccurs = 0;
    ZakupWiersz = new TJpkVat_ZakupWiersz_List(this, QStringLiteral("ZakupWiersz"));
    ZakupCtrl = new TJpkVat_ZakupCtrl(this, QStringLiteral("ZakupCtrl"));
    ZakupCtrl->FMinOccurs = 0;
}

TXsdValueFactory* TJpkVat::CreateValueFactory()
{
    auto* root = new TXsdValueFactory;
    root->AddFactory(new eDElem_v4_0E::TeDElemValueFactory);
    root->AddFactory(new eDUs_v4_0E::TeDUsValueFactory);
    root->AddFactory(new eDKodyKraj_v4_1E::TeDKodyKrajValueFactory);
    root->AddFactory(new TJpkVatValueFactory);
    return root;
}

TXsdDocument* TJpkVat::CreateDocument()
{
    auto* document = new TJpkVat_JPK(QStringLiteral("JPK"), this);
    // Copied from the published schemas: the form's own namespace, the e-Deklaracje type
    // definitions it imports, and XML Schema.
    document->FRootAttributes << QStringLiteral("xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\"")
                              << QStringLiteral("xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/"
                                                "2016/01/25/eD/DefinicjeTypy/\"")
                              << QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    return document;
}

TJpkVat_JPK* TJpkVat::GetJpk() const
{
    return dynamic_cast<TJpkVat_JPK*>(FDocument);
}

} // namespace JpkVat_v3_0
