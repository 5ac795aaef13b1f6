#include "jpk/jpkpkpir_v2_0.h"

#include "jpk/jpkxsd.h"

#include "xml/edeklaracje/edkodycechkraj_v3_0e.h"
#include "xml/edeklaracje/edkodykraj_v4_1e.h"
#include "xml/edeklaracje/edus_v4_0e.h"
#include "xml/xsdvalue.h"

namespace JpkPkpir_v2_0 {

TJpkPkpir_KodFormularza::TJpkPkpir_KodFormularza(TXsdAtom* owner) : TXsdString(owner)
{
    AddEnumeration(QStringLiteral("JPK_PKPIR"), QString());
}

TJpkPkpir_CelZlozenia::TJpkPkpir_CelZlozenia(TXsdAtom* owner) : TXsdByte(owner)
{
    AddEnumeration(1, QString());
}

TJpkPkpir_Kwotowy::TJpkPkpir_Kwotowy(TXsdAtom* owner) : TXsdDecimal(owner)
{
    FTotalDigits = 18;
    FFractionDigits = 2;
}

TJpkPkpir_NaturalnyJPK::TJpkPkpir_NaturalnyJPK(TXsdAtom* owner) : TeDNaturalny(owner)
{
    SetBounds(1);
    SetMinValue(1);
}

TJpkPkpir_ZnakowyJPK::TJpkPkpir_ZnakowyJPK(TXsdAtom* owner) : TXsdToken(owner)
{
    FMinLength = 1;
    FMaxLength = 256;
}

TXsdValue* TJpkPkpirValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case 288: return new TJpkPkpir_KodFormularza(owner);
    case 289: return new TJpkPkpir_CelZlozenia(owner);
    case 290: return new TJpkPkpir_Kwotowy(owner);
    case 291: return new TJpkPkpir_NaturalnyJPK(owner);
    case 292: return new TJpkPkpir_ZnakowyJPK(owner);
    default: return nullptr;
    }
}

TJpkPkpir_Naglowek::TJpkPkpir_Naglowek(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    KodFormularza = Qmjpk::NewJpkElement(this, QStringLiteral("KodFormularza"), 288);
    WariantFormularza = Qmjpk::NewJpkElement(this, QStringLiteral("WariantFormularza"), 8);
    CelZlozenia = Qmjpk::NewJpkElement(this, QStringLiteral("CelZlozenia"), 289);
    DataWytworzeniaJPK = Qmjpk::NewJpkElement(this, QStringLiteral("DataWytworzeniaJPK"), 140);
    DataOd = Qmjpk::NewJpkElement(this, QStringLiteral("DataOd"), 139);
    DataDo = Qmjpk::NewJpkElement(this, QStringLiteral("DataDo"), 139);
    DomyslnyKodWaluty = Qmjpk::NewJpkElement(this, QStringLiteral("DomyslnyKodWaluty"), 226);
    KodUrzedu = Qmjpk::NewJpkElement(this, QStringLiteral("KodUrzedu"), 192);
    Qmjpk::AddJpkFixedAttribute(KodFormularza, QStringLiteral("kodSystemowy"), QStringLiteral("JPK_PKPIR (2)"));
    Qmjpk::AddJpkFixedAttribute(KodFormularza, QStringLiteral("wersjaSchemy"), QStringLiteral("1-0"));
    WariantFormularza->FSimpleValue->AddEnumeration(2, QString());
}

TJpkPkpir_AdresJPK::TJpkPkpir_AdresJPK(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    KodKraju = Qmjpk::NewJpkElement(this, QStringLiteral("KodKraju"), 160);
    Wojewodztwo = Qmjpk::NewJpkElement(this, QStringLiteral("Wojewodztwo"), 155, true);
    Powiat = Qmjpk::NewJpkElement(this, QStringLiteral("Powiat"), 155, true);
    Gmina = Qmjpk::NewJpkElement(this, QStringLiteral("Gmina"), 155, true);
    Ulica = Qmjpk::NewJpkElement(this, QStringLiteral("Ulica"), 156, true);
    NrDomu = Qmjpk::NewJpkElement(this, QStringLiteral("NrDomu"), 157, true);
    NrLokalu = Qmjpk::NewJpkElement(this, QStringLiteral("NrLokalu"), 158, true);
    Miejscowosc = Qmjpk::NewJpkElement(this, QStringLiteral("Miejscowosc"), 154);
    KodPocztowy = Qmjpk::NewJpkElement(this, QStringLiteral("KodPocztowy"), 159, true);
    Poczta = Qmjpk::NewJpkElement(this, QStringLiteral("Poczta"), 154, true);
}

TJpkPkpir_Podmiot::TJpkPkpir_Podmiot(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    IdentyfikatorPodmiotu =
        new eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej(this, QStringLiteral("IdentyfikatorPodmiotu"));
    AdresPodmiotu = new TJpkPkpir_AdresJPK(this, QStringLiteral("AdresPodmiotu"));
}

TJpkPkpir_PKPIRInfo::TJpkPkpir_PKPIRInfo(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    P_1 = Qmjpk::NewJpkElement(this, QStringLiteral("P_1"), 290);
    P_2 = Qmjpk::NewJpkElement(this, QStringLiteral("P_2"), 290);
    P_3 = Qmjpk::NewJpkElement(this, QStringLiteral("P_3"), 290);
    P_4 = Qmjpk::NewJpkElement(this, QStringLiteral("P_4"), 290);
}

TJpkPkpir_PKPIRSpis::TJpkPkpir_PKPIRSpis(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    Qmjpk::AddJpkFixedAttribute(this, QStringLiteral("typ"), QStringLiteral("G"));
    P_5A = Qmjpk::NewJpkElement(this, QStringLiteral("P_5A"), 139, true);
    P_5B = Qmjpk::NewJpkElement(this, QStringLiteral("P_5B"), 290, true);
}

TJpkPkpir_PKPIRSpis_List::TJpkPkpir_PKPIRSpis_List(TXsdAtom* parent, const QString& name)
    : TXsdElementsList(parent, name)
{
    FNoWrapper = true;
}

std::span<const TXsdRowField> TJpkPkpir_PKPIRWiersz::FieldTable()
{
    static const TXsdRowField kTable[KFieldCount] = {
        {QStringLiteral("K_1"), 291, false},   {QStringLiteral("K_2"), 139, false},
        {QStringLiteral("K_3"), 292, false},   {QStringLiteral("K_4"), 292, false},
        {QStringLiteral("K_5"), 292, false},   {QStringLiteral("K_6"), 292, false},
        {QStringLiteral("K_7"), 290, false},   {QStringLiteral("K_8"), 290, false},
        {QStringLiteral("K_9"), 290, false},   {QStringLiteral("K_10"), 290, false},
        {QStringLiteral("K_11"), 290, false},  {QStringLiteral("K_12"), 290, false},
        {QStringLiteral("K_13"), 290, false},  {QStringLiteral("K_14"), 290, false},
        {QStringLiteral("K_15"), 290, false},  {QStringLiteral("K_16A"), 292, true},
        {QStringLiteral("K_16B"), 290, true},  {QStringLiteral("K_17"), 292, true},
    };
    return kTable;
}

std::span<const TXsdRowAttribute> TJpkPkpir_PKPIRWiersz::AttributeTable()
{
    // A required text attribute with its fixed value.
    static const TXsdRowAttribute kTable[] = {{QStringLiteral("typ"), 2, QStringLiteral("G")}};
    return kTable;
}

TJpkPkpir_PKPIRWiersz::TJpkPkpir_PKPIRWiersz(TXsdAtom* parent, const QString& name) : TXsdFieldRow(parent, name)
{
    auto* list = dynamic_cast<TJpkPkpir_PKPIRWiersz_List*>(parent);
    StartFields(FieldTable(), AttributeTable(), list ? &list->RowFields() : nullptr, FFieldValues.data());
}

TJpkPkpir_PKPIRWiersz_List::TJpkPkpir_PKPIRWiersz_List(TXsdAtom* parent, const QString& name)
    : TXsdElementsList(parent, name),
      FRowFields(FStructure, TJpkPkpir_PKPIRWiersz::FieldTable(), TJpkPkpir_PKPIRWiersz::AttributeTable())
{
    FNoWrapper = true;
}

TJpkPkpir_PKPIRCtrl::TJpkPkpir_PKPIRCtrl(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
{
    LiczbaWierszy = Qmjpk::NewJpkElement(this, QStringLiteral("LiczbaWierszy"), 291);
    SumaPrzychodow = Qmjpk::NewJpkElement(this, QStringLiteral("SumaPrzychodow"), 290);
}

TJpkPkpir_JPK::TJpkPkpir_JPK(const QString& rootName, TXsdStructure* structure)
    : TXsdDocument(rootName, structure)
{
    Naglowek = new TJpkPkpir_Naglowek(this, QStringLiteral("Naglowek"));
    Podmiot1 = new TJpkPkpir_Podmiot(this, QStringLiteral("Podmiot1"));
    PKPIRInfo = new TJpkPkpir_PKPIRInfo(this, QStringLiteral("PKPIRInfo"));
    PKPIRSpis = new TJpkPkpir_PKPIRSpis_List(this, QStringLiteral("PKPIRSpis"));
    PKPIRWiersz = new TJpkPkpir_PKPIRWiersz_List(this, QStringLiteral("PKPIRWiersz"));
    PKPIRCtrl = new TJpkPkpir_PKPIRCtrl(this, QStringLiteral("PKPIRCtrl"));
}

TXsdValueFactory* TJpkPkpir::CreateValueFactory()
{
    auto* root = new TXsdValueFactory;
    root->AddFactory(new eDElem_v4_0E::TeDElemValueFactory);
    root->AddFactory(new eDUs_v4_0E::TeDUsValueFactory);
    root->AddFactory(new eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory);
    root->AddFactory(new eDKodyKraj_v4_1E::TeDKodyKrajValueFactory);
    root->AddFactory(new TJpkPkpirValueFactory);
    return root;
}

TXsdDocument* TJpkPkpir::CreateDocument()
{
    auto* document = new TJpkPkpir_JPK(QStringLiteral("JPK"), this);
    // Copied from the published schemas: the form's own namespace, the e-Deklaracje type
    // definitions and country and currency codes it imports, and XML Schema.
    document->FRootAttributes
        << QStringLiteral("xmlns=\"http://jpk.mf.gov.pl/wzor/2016/10/26/10262/\"")
        << QStringLiteral("xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\"")
        << QStringLiteral("xmlns:kck=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/\"")
        << QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    return document;
}

TJpkPkpir_JPK* TJpkPkpir::GetJpk() const
{
    return dynamic_cast<TJpkPkpir_JPK*>(FDocument);
}

} // namespace JpkPkpir_v2_0
