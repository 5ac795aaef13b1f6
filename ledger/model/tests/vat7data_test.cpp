// The VAT-7/VAT-7K data of the four form editions: their columns and kinds, clearing and
// rounding, the derived boxes, and their binary and object XML forms.
#include "datacore/basicobjectlist.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dataserverlink.h"
#include "datacore/dateproperty.h"
#include "datacore/objectproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "ledger/model/booksummary.h"
#include "ledger/model/company.h"
#include "ledger/model/declarationdata.h"
#include "ledger/model/stocktakinginfoitem.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7data.h"
#include "ledgertest.h"

#include <QBuffer>

#include <map>
#include <memory>

using namespace Qmdataspace;
using Ledgertest::BinaryOf;
using Ledgertest::LedgerTest;
using Ledgertest::Money;
using Ledgertest::ValuesOf;

namespace {

// The column table of the four editions as the form lists it: kind, then column/box of the
// first edition, edition 15, 16 and 17 ("-" where the edition has no such column, no box
// where the form prints it nowhere or gets it from the taxpayer).
const char* const ColumnTable = R"(
B 562 1102 1202 1302
V 563 1103 1203 1303
U 564/4 1104/4 1204/4 1304/4
U 565/4 1105/4 1205/4 1305/4
U 566/5 1106/5 1206/5 1306/5
V 567/6 1107/6 1207/6 1307/6
B 568/7 1108/7 1208/7 1308/7
C 569/10 1109/10 1209/10 1309/10
C 570/11 1110/11 1210/11 1310/11
C 571/12 1111/12 1211/12 1311/12
C 572/13 1112/13 1212/13 1312/13
C 573/14 1113/14 1213/14 1313/14
C 574/15 1114/15 1214/15 1314/15
C 575/16 1115/16 1215/16 1315/16
C 576/17 1116/17 1216/17 1316/17
C 577/18 1117/18 1217/18 1317/18
C 578/19 1118/19 1218/19 1318/19
C 579/20 1119/20 1219/20 1319/20
C 580/21 1120/21 1220/21 1320/21
C 581/22 1121/22 1221/22 1321/22
C 582/23 1122/23 1222/23 1322/23
C 583/24 1123/24 1223/24 1323/24
C 584/25 1124/25 1224/25 1324/25
C 585/26 1125/26 1225/26 1325/26
C 586/27 1126/27 1226/27 1326/27
C 587/28 1127/28 1227/28 1327/28
C 588/29 1128/29 1228/29 1328/29
C 589/30 1129/30 1229/30 1329/30
C 590/31 1130/31 1230/31 1330/31
C 591/32 - - -
C - 1131/32 1231/32 1331/32
C - 1132/33 1232/33 1332/33
C - 1133/34 1233/34 1333/34
C - 1134/35 1234/35 1334/35
C 592/33 1135/36 1235/36 1335/36
C - - 1236/37 1336/37
C 593/34 1136/37 1237/38 1337/38
C - - - 1338/39
C 594/37 1137/40 1238/41 1339/42
C 595/38 - - -
C 596/39 1138/41 1239/42 1340/43
C 597/40 1139/42 1240/43 1341/44
C 598/41 1140/43 1241/44 1342/45
C 599/42 1141/44 1242/45 1343/46
C 600/43 1142/45 1243/46 1344/47
C 601/44 1143/46 1244/47 1345/48
C - 1144/47 1245/48 1346/49
C - - - 1347/50
C 602/46 1145/49 1246/50 1348/52
C 603/47 1146/50 1247/51 1349/53
C 604/49 1147/52 1248/53 1350/55
C 605/52 1148/55 1249/56 1351/58
C 606/53 1149/56 1250/57 1352/59
C 607/54 1150/57 1251/58 1353/60
B 608/56 1151/59 1252/60 1354/62
B 609/57 1152/60 1253/61 1355/63
B 610/58 1153/61 1254/62 1356/64
B 611/59 1154/62 1255/63 1357/65
B 612/60 1155/63 1256/64 -
B 613/61 1156/64 1257/65 1358/66
B 614/62 1157/65 1258/66 1359/67
B 615/63 1158/66 1259/67 1360/68
U 616/64 1159/67 1260/68 1361/69
V 617/65 1160/68 1261/69 1362/70
V 618/66 1161/69 1262/70 1363/71
V - 1162/70 1263/71 -
V 619/68 1163/71 1264/72 1364/73
D 620/69 1164/72 1265/73 1365/74
U 621 1165 1266 1366
)";

// The kind of a box is the class of its property. The type code a property reports is the one
// registered first for its column number, which the stock-taking rows and the book summary share
// with edition 15: made before it in the same process, they fix it.
int KindOf(const TObjectProperty& property)
{
    // The casts yield the numbers that RowsOf gives the table's letters: 1 for B, 3 for U, 5 for
    // C, 6 for V and 8 for D. A new letter needs a change in both places.
    if (dynamic_cast<const TBooleanProperty*>(&property))
        return 1;
    if (dynamic_cast<const TUnsignedIntegerProperty*>(&property))
        return 3;
    if (dynamic_cast<const TCurrencyProperty*>(&property))
        return 5;
    if (dynamic_cast<const TVarcharProperty*>(&property))
        return 6;
    if (dynamic_cast<const TDateProperty*>(&property))
        return 8;
    // No letter of the table maps to 0, so a property of some other class fails the kind
    // comparison, and the map of defaults throws on it.
    return 0;
}

// One column of one edition, in the order of the table. Box stays 0 where the cell gives no box
// number.
struct Row {
    int TypeCode;
    unsigned Column;
    unsigned Box;
};

// The edition is an index from 0 to 3, the same one that Editions, EditionFormulas and boxesOf
// use. The order of the rows is kept, since the tests match row i with property i of the data
// object.
std::vector<Row> RowsOf(int edition)
{
    // Looked up with at(), so a letter in the table that is not listed here throws instead of
    // becoming a wrong kind.
    const std::map<QString, int> codes{{"B", 1}, {"U", 3}, {"C", 5}, {"V", 6}, {"D", 8}};
    std::vector<Row> rows;
    // The raw string begins and ends with a line break; skipping empty parts keeps those from
    // turning into rows without cells.
    for (const QString& line : QString(ColumnTable).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(' ');
        // Cell 0 is the kind, so the editions start at cell 1. For edition index 2 the line "C
        // 594/37 1137/40 1238/41 1339/42" gives "1238/41", which becomes the row {5, 1238, 41}.
        const QString cell = cells[1 + edition];
        // Skipped rows shift the ones after them, so the same position can mean different boxes in
        // two editions once the first "-" has been passed.
        if (cell == "-")
            continue;
        const QStringList parts = cell.split('/');
        // A cell without a slash has one part only: "563" becomes column 563 with box 0.
        rows.push_back({codes.at(cells[0]), parts[0].toUInt(), parts.size() > 1 ? parts[1].toUInt() : 0});
    }
    return rows;
}

// The numbers that set one edition apart. The two types are the ids given to the object factory;
// DataLink is the declaration's column that points to its data, and CompanyLink the data's column
// that points to the taxpayer, which is also the last row of the edition's column table.
struct Edition {
    const char* Name;
    uint16_t DataType;
    uint16_t DeclarationType;
    uint16_t DataLink;
    uint16_t CompanyLink;
};

// The order matters: tests that loop by index use the same number for the table's cell, the
// formulas and the box lists.
const Edition Editions[] = {
    {"first", 30, 31, 642, 621},
    {"15", 52, 53, 1182, 1165},
    {"16", 54, 55, 1282, 1266},
    {"17", 56, 57, 1382, 1366},
};

// The declaration's data object and its boxes, whatever the edition.
TBasicDataObject* DataOf(TBasicDataObject& declaration)
{
    // A null result has two causes: a declaration of none of the four classes, or a bare one that
    // holds no data. Callers that dereference the result must have made the declaration with its
    // sub-objects.
    if (auto* d = dynamic_cast<TVat7*>(&declaration))
        return d->GetVat7Data();
    if (auto* d = dynamic_cast<TVat7_v15*>(&declaration))
        return d->GetVat7Data();
    if (auto* d = dynamic_cast<TVat7_v16*>(&declaration))
        return d->GetVat7Data();
    if (auto* d = dynamic_cast<TVat7_v17*>(&declaration))
        return d->GetVat7Data();
    return nullptr;
}

TVat7Boxes& BoxesOf(TBasicDataObject& data)
{
    // The pointer casts try the first three editions; the last cast is to a reference, so an
    // object of a foreign class throws std::bad_cast and does not yield a null reference.
    if (auto* d = dynamic_cast<TVat7Data*>(&data))
        return d->Boxes();
    if (auto* d = dynamic_cast<TVat7_v15Data*>(&data))
        return d->Boxes();
    if (auto* d = dynamic_cast<TVat7_v16Data*>(&data))
        return d->Boxes();
    return dynamic_cast<TVat7_v17Data&>(data).Boxes();
}

// The derived values through the declaration's own operations.
struct Derived {
    // Filled by position in the template below, so the order of these fields and the order of the
    // getter calls there must change together.
    Currency TaxBase, Output, Input, Payable, Excess, Refund, CarryForward;
};

// The editions' getters are called by name on the concrete class. This template must stand before
// the overload for TBasicDataObject: there it is the exact match for the cast object, and without
// it the call would convert back to the base and recurse for ever.
template <class D> Derived DerivedOf(const D& d)
{
    return {d.GetTotalTaxBase(),   d.GetTotalOutputTax(), d.GetTotalInputTax(), d.GetTaxPayable(),
            d.GetExcessInputTax(), d.GetRefundTotal(),    d.GetCarryForward()};
}

Derived DerivedOf(const TBasicDataObject& declaration)
{
    // Finds the concrete class and hands over to the template. The last case casts to a reference
    // and throws on anything that is not one of the four declarations.
    if (auto* d = dynamic_cast<const TVat7*>(&declaration))
        return DerivedOf(*d);
    if (auto* d = dynamic_cast<const TVat7_v15*>(&declaration))
        return DerivedOf(*d);
    if (auto* d = dynamic_cast<const TVat7_v16*>(&declaration))
        return DerivedOf(*d);
    return DerivedOf(dynamic_cast<const TVat7_v17&>(declaration));
}

class Vat7Data : public LedgerTest { };

TEST_F(Vat7Data, EveryEditionHasTheColumnsAndKindsOfTheForm)
{
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(Editions[e].Name);
        const std::vector<Row> rows = RowsOf(e);
        // The second argument decides whether sub-objects are made: false builds the taxpayer too,
        // true gives the bare object that the end of the loop checks.
        std::unique_ptr<TBasicDataObject> data(TDataObjectFactory::CreateByType(Editions[e].DataType, false));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetTypeId(), Editions[e].DataType);
        // This has to stop the test and not merely record a failure, because the loop below uses
        // one index for both the rows and the properties.
        ASSERT_EQ(data->GetPropertyCount(), rows.size());
        TVat7Boxes& boxes = BoxesOf(*data);
        for (unsigned i = 0; i < rows.size(); ++i) {
            const TObjectProperty* property = data->GetProperty(i);
            EXPECT_EQ(property->GetColumn(), rows[i].Column) << i;
            EXPECT_EQ(KindOf(*property), rows[i].TypeCode) << rows[i].Column;
            EXPECT_TRUE(property->GetColumnCaption().isEmpty());
            EXPECT_TRUE(property->GetVersionSign().isEmpty());
            // The addresses are compared, not the amounts: a box must be the data object's own
            // property, so that a value set through the boxes is the value that gets stored.
            if (rows[i].TypeCode == 5) {
                EXPECT_EQ(boxes.GetAmount(rows[i].Box), property) << "box " << rows[i].Box;
            }
            // The limit of 10 leaves out the two ticks of the header: the quarterly one, which has
            // box 0 here, and the correction in box 7. They are checked by their named accessors.
            if (rows[i].TypeCode == 1 && rows[i].Box >= 10) {
                EXPECT_EQ(boxes.GetTick(rows[i].Box), property) << "box " << rows[i].Box;
            }
        }
        // The named parts find their own columns.
        EXPECT_EQ(boxes.Quarterly().GetColumn(), rows[0].Column);
        // The first seven rows have no "-" in any edition, so fixed positions from the start work
        // for the header. The date and the phone are counted from the end, because the number of
        // rows between differs.
        EXPECT_EQ(boxes.Reserved().GetColumn(), rows[1].Column);
        EXPECT_EQ(boxes.Month().GetColumn(), rows[2].Column);
        EXPECT_EQ(boxes.Quarter().GetColumn(), rows[3].Column);
        EXPECT_EQ(boxes.Year().GetColumn(), rows[4].Column);
        EXPECT_EQ(boxes.TaxOffice().GetColumn(), rows[5].Column);
        EXPECT_EQ(boxes.Correction().GetColumn(), rows[6].Column);
        EXPECT_EQ(boxes.CompanyId().GetColumn(), Editions[e].CompanyLink);
        // The last row is the link to the taxpayer, the one before it the date and the one before
        // that the phone: 619, 620 and 621 in the first edition.
        EXPECT_EQ(boxes.FillDate().GetColumn(), rows[rows.size() - 2].Column);
        EXPECT_EQ(boxes.Phone().GetColumn(), rows[rows.size() - 3].Column);
        // The table has a text column just before the phone in editions 15 and 16 only (1162 and
        // 1263); in the other two the accessor gives null.
        EXPECT_EQ(boxes.Signature() != nullptr, e == 1 || e == 2);
        // A box the edition does not have is none, and reads as 0.
        EXPECT_EQ(boxes.GetAmount(35 + (e == 0 ? 0 : 100)), nullptr);
        // The highest box number in the table is 74, so 99 is missing from every edition.
        EXPECT_EQ(boxes.Box(99), Currency());
        // Box 7 exists as the correction tick, yet the lookup by number does not offer it; the
        // test reaches it through Correction().
        EXPECT_EQ(boxes.GetTick(7), nullptr);

        // The taxpayer hangs by the company column; a bare object has none.
        TCompany* company = nullptr;
        // Each step overwrites the pointer, so the last sub-object is the one that must be the
        // taxpayer. Without sub-objects it stays null and the assertion stops the test.
        for (unsigned i = 0; i < data->GetSubObjectCount(); ++i)
            company = dynamic_cast<TCompany*>(data->GetSubObject(i));
        ASSERT_NE(company, nullptr);
        EXPECT_EQ(company->GetLinkColumn(), Editions[e].CompanyLink);
        // A bare object lacks the sub-objects but still has the full set of columns, the link to
        // the taxpayer included.
        std::unique_ptr<TBasicDataObject> bare(TDataObjectFactory::CreateByType(Editions[e].DataType, true));
        EXPECT_EQ(bare->GetSubObjectCount(), 0u);
        EXPECT_EQ(bare->GetPropertyCount(), rows.size());
    }
}

TEST_F(Vat7Data, DeclarationsOwnTheirDataByTheirLinkColumn)
{
    for (const Edition& edition : Editions) {
        SCOPED_TRACE(edition.Name);
        std::unique_ptr<TBasicDataObject> declaration(TDataObjectFactory::CreateByType(edition.DeclarationType, false));
        ASSERT_NE(declaration, nullptr);
        EXPECT_EQ(declaration->GetTypeId(), edition.DeclarationType);
        // A declaration has just two columns of its own, each a link to one sub-object: 542, the
        // same in all editions, and the edition's own link to its VAT data. The boxes live in the
        // data object.
        ASSERT_EQ(declaration->GetPropertyCount(), 2u);
        EXPECT_EQ(declaration->GetProperty(0)->GetColumn(), 542);
        EXPECT_EQ(declaration->GetProperty(1)->GetColumn(), edition.DataLink);
        EXPECT_EQ(declaration->GetProperty(1)->GetTypeCode(), 3);
        ASSERT_EQ(declaration->GetSubObjectCount(), 2u);
        EXPECT_NE(dynamic_cast<TDeclarationData*>(declaration->GetSubObject(0)), nullptr);
        TBasicDataObject* data = DataOf(*declaration);
        // The accessor and the list of sub-objects must give the same object, at index 1 after the
        // common declaration data.
        ASSERT_EQ(declaration->GetSubObject(1), data);
        EXPECT_EQ(data->GetTypeId(), edition.DataType);
        EXPECT_EQ(data->GetLinkColumn(), edition.DataLink);
        EXPECT_FALSE(data->IsReferential());

        std::unique_ptr<TBasicDataObject> bare(TDataObjectFactory::CreateByType(edition.DeclarationType, true));
        EXPECT_EQ(DataOf(*bare), nullptr);
        EXPECT_EQ(bare->GetSubObjectCount(), 0u);
        // DerivedOf calls all seven getters, so this also shows that none of them fails when the
        // declaration has no data; the payable is then zero.
        EXPECT_EQ(DerivedOf(*bare).Payable, Currency());
    }
    TVat7 declaration;
    EXPECT_EQ(declaration.GetCompany(), declaration.GetVat7Data()->GetCompany());
    EXPECT_NE(declaration.GetCompany(), nullptr);
    // The third constructor argument has the meaning of the factory's flag: true makes a bare
    // declaration, and GetCompany then has no data to ask and returns null.
    EXPECT_EQ(TVat7(nullptr, 0, true).GetCompany(), nullptr);
    EXPECT_EQ(TVat7_v17(nullptr, 0, true).GetCompany(), nullptr);
}

TEST_F(Vat7Data, DefaultsAtConstruction)
{
    // The date column takes the current day when the object is constructed, so the day has to be
    // fixed before the factory is called.
    SetToday(2017, 2, 14);
    for (const Edition& edition : Editions) {
        SCOPED_TRACE(edition.Name);
        std::unique_ptr<TBasicDataObject> data(TDataObjectFactory::CreateByType(edition.DataType, false));
        for (unsigned i = 0; i < data->GetPropertyCount(); ++i) {
            const TObjectProperty* p = data->GetProperty(i);
            // Keyed by the kind, not by the column: an amount prints with six decimals even when
            // zero, and the link to the taxpayer counts as an unsigned 0.
            static const std::map<int, QString> defaults{
                {1, "0"}, {3, "0"}, {5, "0.000000"}, {6, ""}, {8, "2017-02-14"}};
            EXPECT_EQ(p->AsString(), defaults.at(KindOf(*p))) << p->GetColumn();
        }
    }
}

TEST_F(Vat7Data, ClearBoxesLeavesHeaderDateAndTaxpayer)
{
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(Editions[e].Name);
        std::unique_ptr<TBasicDataObject> data(TDataObjectFactory::CreateByType(Editions[e].DataType, false));
        for (unsigned i = 0; i < data->GetPropertyCount(); ++i) {
            TObjectProperty* p = data->GetProperty(i);
            // Every property gets a value other than its cleared one, so a box that ClearBoxes
            // misses shows up. A date cannot take "7" and gets a day that differs from the
            // default.
            p->SetAsString(KindOf(*p) == 8 ? QString("2016-05-06") : QString("7"));
        }
        const QStringList before = ValuesOf(*data);
        TVat7Boxes& boxes = BoxesOf(*data);
        boxes.FirstName().SetValue("Anna");
        dynamic_cast<TCompany*>(data->GetSubObject(0))->Nip.SetValue("1234563218");
        // The call goes through the concrete class of each edition; as in BoxesOf, the final cast
        // throws if the object is none of them.
        if (auto* d = dynamic_cast<TVat7Data*>(data.get()))
            d->ClearBoxes();
        else if (auto* d = dynamic_cast<TVat7_v15Data*>(data.get()))
            d->ClearBoxes();
        else if (auto* d = dynamic_cast<TVat7_v16Data*>(data.get()))
            d->ClearBoxes();
        else
            dynamic_cast<TVat7_v17Data&>(*data).ClearBoxes();

        // The first edition keeps the signatory's texts; the later ones empty them.
        const bool signatoryKept = e == 0;
        const std::vector<Row> rows = RowsOf(e);
        for (unsigned i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const TObjectProperty* p = data->GetPropertyByColumn(row.Column);
            // The rows from the quarterly tick to the correction tick, indexes 0 to 6, are the
            // header and must survive.
            const bool header = i < 7;
            // Text columns with a box of 65 or more: 65, 66 and 68 in the first edition, 68 to 71
            // in edition 15. The limit leaves out the texts of the header, the tax office in box 6
            // and the reserved column without a box.
            const bool signatory = row.TypeCode == 6 && row.Box >= 65;
            const bool kept
                = header || row.TypeCode == 8 || row.Column == Editions[e].CompanyLink || (signatory && signatoryKept);
            // The text a property gives once cleared, by kind. Dates have no case of their own
            // here because they are kept; the exact day is checked after the loop.
            const QString cleared = row.TypeCode == 5 ? "0.000000" : (row.TypeCode == 6 ? "" : "0");
            if (kept) {
                EXPECT_NE(p->AsString(), cleared) << row.Column;
            } else {
                EXPECT_EQ(p->AsString(), cleared) << row.Column;
            }
        }
        EXPECT_EQ(boxes.FirstName().GetValue(), signatoryKept ? "Anna" : "");
        EXPECT_EQ(boxes.TaxOffice().GetValue(), "7");
        EXPECT_EQ(boxes.FillDate().AsString(), "2016-05-06");
        EXPECT_EQ(dynamic_cast<TCompany*>(data->GetSubObject(0))->Nip.GetValue(), "1234563218");
        EXPECT_NE(ValuesOf(*data), before);
    }
}

TEST_F(Vat7Data, RoundAmountsToWholeZlotyHalfAwayFromZero)
{
    // The pair 1234.4999 and 1234 requires rounding in a single step: going through grosze first
    // would give 1234.50 and then 1235. The negative cases tell rounding away from zero from
    // rounding up, which would turn -2.50 into -2.
    const struct {
        const char* Amount;
        const char* Rounded;
    } cases[] = {{"0.50", "1"}, {"-0.50", "-1"}, {"1234.4999", "1234"}, {"2.49", "2"},
                 {"2.50", "3"}, {"-2.50", "-3"}, {"20.80", "21"},       {"-1234.5001", "-1235"}};
    for (const Edition& edition : Editions) {
        SCOPED_TRACE(edition.Name);
        std::unique_ptr<TBasicDataObject> data(TDataObjectFactory::CreateByType(edition.DataType, false));
        TVat7Boxes& boxes = BoxesOf(*data);
        // All amount columns are collected in property order, so that setting and checking walk
        // the same list and the same index picks the same case in both loops.
        std::vector<TCurrencyProperty*> money;
        for (unsigned i = 0; i < data->GetPropertyCount(); ++i)
            if (auto* amount = dynamic_cast<TCurrencyProperty*>(data->GetProperty(i)))
                money.push_back(amount);
        // The cases repeat in turn over the amounts: property 0 and property 8 both get 0.50 and
        // must both end as 1.
        for (unsigned i = 0; i < money.size(); ++i)
            money[i]->SetValue(Money(cases[i % std::size(cases)].Amount));
        boxes.RoundAmounts();
        for (unsigned i = 0; i < money.size(); ++i)
            EXPECT_EQ(money[i]->GetValue(), Money(cases[i % std::size(cases)].Rounded))
                << money[i]->GetColumn() << " from " << cases[i % std::size(cases)].Amount;
    }
    // The data object has a RoundAmounts of its own, which must have the same effect on its boxes.
    TVat7_v16Data data;
    data.Boxes().GetAmount(19)->SetValue(Money("0.5"));
    data.RoundAmounts();
    EXPECT_EQ(data.Boxes().Box(19), Money("1"));
}

// The derived boxes of the form, written as the form adds them up ("-" subtracts).
struct Formulas {
    // The sums are lists of box numbers with single spaces between them, read by SumOf. They are
    // typed in by hand and not taken from the program, so they check it independently.
    const char* TaxBase;
    const char* Output;
    const char* Input;
    unsigned PayableLess[2];
    unsigned ExcessPlus;
    const char* Refund;
};

// In the order of Editions. Boxes with the same meaning move between editions: the refund is 52 to
// 54 in the first and 58 to 60 in edition 17, so a formula cannot be carried over unchanged.
const Formulas EditionFormulas[] = {
    {"10 11 13 15 17 19 21 22 23 25 27 31",
     "16 18 20 24 26 28 32 33 -34",
     "37 38 40 42 43 44",
     {46, 47},
     49,
     "52 53 54"},
    {"10 11 13 15 17 19 21 22 23 25 27 29 31 32 34",
     "16 18 20 24 26 28 30 33 35 36 -37",
     "40 42 44 45 46 47",
     {49, 50},
     52,
     "55 56 57"},
    {"10 11 13 15 17 19 21 22 23 25 27 29 31 32 34",
     "16 18 20 24 26 28 30 33 35 36 37 -38",
     "41 43 45 46 47 48",
     {50, 51},
     53,
     "56 57 58"},
    {"10 11 13 15 17 19 21 22 23 25 27 29 31 32 34",
     "16 18 20 24 26 28 30 33 35 36 37 -38 -39",
     "42 44 46 47 48 49 50",
     {52, 53},
     55,
     "58 59 60"},
};

// Box gives 0 for a box the edition lacks, so a mistyped number in a formula would drop out of the
// sum quietly and show only as a difference from the program's result.
Currency SumOf(const TVat7Boxes& boxes, const char* formula)
{
    Currency sum;
    for (const QString& term : QString(formula).split(' ')) {
        const int box = term.toInt();
        // The sign is part of the term: "36 -37" adds box 36 and then subtracts box 37. The number
        // is negated before the conversion to unsigned, which would otherwise ask for a huge box
        // number.
        sum += box < 0 ? -boxes.Box(unsigned(-box)) : boxes.Box(unsigned(box));
    }
    return sum;
}

TEST_F(Vat7Data, DerivedBoxesAddUpTheFormsBoxes)
{
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(Editions[e].Name);
        std::unique_ptr<TBasicDataObject> declaration(
            TDataObjectFactory::CreateByType(Editions[e].DeclarationType, false));
        // The boxes belong to the declaration's data, so amounts set here are what the
        // declaration's getters add up.
        TVat7Boxes& boxes = BoxesOf(*DataOf(*declaration));
        // Every box its own number of zloty and grosze, so that a wrong box shows.
        for (const Row& row : RowsOf(e))
            if (row.TypeCode == 5)
                boxes.GetAmount(row.Box)->SetValue(Currency::FromRaw(int64_t(row.Box) * 10101));
        // A raw unit is a ten-thousandth of a zloty, so box 20 now holds 202020 raw units, or
        // 20.2020 zloty.
        const Formulas& f = EditionFormulas[e];
        const Derived d = DerivedOf(*declaration);
        EXPECT_EQ(d.TaxBase, SumOf(boxes, f.TaxBase));
        EXPECT_EQ(d.Output, SumOf(boxes, f.Output));
        EXPECT_EQ(d.Input, SumOf(boxes, f.Input));
        EXPECT_EQ(d.Refund, SumOf(boxes, f.Refund));
        // Input above output here: nothing payable, the excess carries the cash-register refund.
        ASSERT_LT(d.Output, d.Input);
        EXPECT_EQ(d.Payable, Currency());
        // In the first edition, counted in units of 1.0101 zloty, output is 163 and input 244, so
        // the excess is 81 plus box 49, which makes 130.
        EXPECT_EQ(d.Excess, d.Input - d.Output + boxes.Box(f.ExcessPlus));
        // The result may go below zero: in the first edition the refund boxes 52, 53 and 54 add up
        // to 159 against an excess of 130, which leaves -29 units.
        EXPECT_EQ(d.CarryForward, d.Excess - d.Refund);
    }
}

TEST_F(Vat7Data, TaxPayableExcessAndCarryForwardRulesAreTheSameInEveryEdition)
{
    // Amounts in zloty: output tax (one 23% box), input tax (other acquisitions), the
    // deductions from the tax payable, the cash-register refund, the refund boxes and the
    // box that lowers the output tax; then what the form derives. Equal totals leave an excess
    // in every edition, the first one included: the cash-register refund alone.
    const struct {
        const char* Name;
        // The inputs stand in the order of the columns of boxesOf; the values array below repeats
        // that order, and all three must change together.
        int Output, Input, Deducted, Abandoned, CashRefund, Refund1, Refund2, Lowering;
        // With output above input the payable is output less input less both deductions, and it is
        // not cut off at zero: 300 - 100 - 150 - 100 gives -50. Otherwise it is 0 and the excess
        // is input less output plus the cash-register refund: 800 - 300 + 20 gives 520, and the
        // deductions play no part.
        int Payable, Excess, RefundTotal, CarryForward;
    } cases[] = {
        {"output above input", 1000, 400, 100, 50, 0, 10, 20, 0, 450, 0, 30, -30},
        {"equal, no cash-register refund", 500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"equal, cash-register refund", 500, 500, 0, 0, 70, 30, 0, 0, 0, 70, 30, 40},
        {"equal, cash-register refund, no refund", 500, 500, 0, 0, 70, 0, 0, 0, 0, 70, 0, 70},
        {"deductions above the difference", 300, 100, 150, 100, 0, 0, 0, 0, -50, 0, 0, 0},
        {"input above output", 300, 800, 40, 40, 20, 100, 0, 0, 0, 520, 100, 420},
        {"input one zloty above output", 500, 501, 0, 0, 70, 0, 0, 0, 0, 71, 0, 71},
        {"lowering box makes output negative", 0, 0, 0, 0, 5, 0, 0, 200, 0, 205, 0, 205},
        {"lowering box cuts the payable", 1000, 0, 0, 0, 0, 0, 0, 400, 600, 0, 0, 0},
    };
    // Per edition: the 23% tax box, the input tax of other acquisitions, the cash-register
    // deduction, the abandonment of collection, the cash-register refund, two refund boxes and
    // the box that lowers the output tax.
    const unsigned boxesOf[4][8] = {{20, 42, 46, 47, 49, 52, 53, 34},
                                    {20, 44, 49, 50, 52, 55, 56, 37},
                                    {20, 45, 50, 51, 53, 56, 57, 38},
                                    {20, 46, 52, 53, 55, 58, 59, 39}};
    for (int e = 0; e < 4; ++e) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Editions[e].Name) + ": " + c.Name);
            std::unique_ptr<TBasicDataObject> declaration(
                TDataObjectFactory::CreateByType(Editions[e].DeclarationType, false));
            TVat7Boxes& boxes = BoxesOf(*DataOf(*declaration));
            const int values[8]
                = {c.Output, c.Input, c.Deducted, c.Abandoned, c.CashRefund, c.Refund1, c.Refund2, c.Lowering};
            for (int i = 0; i < 8; ++i)
                boxes.GetAmount(boxesOf[e][i])->SetValue(Currency::FromRaw(int64_t(values[i]) * 10000));
            const Derived d = DerivedOf(*declaration);
            // The output tax itself may be negative. With nothing but a lowering of 200 it is
            // -200, and the excess becomes 0 + 200 + 5 = 205.
            EXPECT_EQ(d.Output, Currency::FromRaw(int64_t(c.Output - c.Lowering) * 10000));
            EXPECT_EQ(d.Payable, Currency::FromRaw(int64_t(c.Payable) * 10000));
            EXPECT_EQ(d.Excess, Currency::FromRaw(int64_t(c.Excess) * 10000));
            EXPECT_EQ(d.Refund, Currency::FromRaw(int64_t(c.RefundTotal) * 10000));
            EXPECT_EQ(d.CarryForward, Currency::FromRaw(int64_t(c.CarryForward) * 10000));
        }
    }
    // Edition 17 lowers the output tax by the motor fuels too.
    TVat7_v17 v17;
    // 100 less 30 less 90 leaves -20, and with no input tax those 20 zloty become the excess.
    v17.GetVat7Data()->Boxes().GetAmount(20)->SetValue(Money("100"));
    v17.GetVat7Data()->Boxes().GetAmount(38)->SetValue(Money("30"));
    v17.GetVat7Data()->Boxes().GetAmount(39)->SetValue(Money("90"));
    EXPECT_EQ(v17.GetTotalOutputTax(), Money("-20"));
    EXPECT_EQ(v17.GetExcessInputTax(), Money("20"));
}

// The derived boxes add up amounts of up to the money range each: a sum beyond it is the
// program's out-of-range error, never a wrapped negative, while a large sum within it stands.
TEST_F(Vat7Data, ADerivedSumBeyondTheMoneyRangeIsTheOutOfRangeError)
{
    // One such amount fits the range, two do not: the limit lies a little above 922337203685477
    // zloty, and the sum would be 1000000000000000.
    const Currency half = Money("500000000000000");
    const struct {
        const char* Name;
        unsigned BoxA, BoxB; // edition 17; BoxB holds -half where Negative is set
        // The sign is chosen so that both amounts push the result the same way. Where the program
        // subtracts box B, minus half turns into plus half, as in output less the lowering box.
        bool Negative;
        Currency (TVat7_v17::*Derived)() const;
    } cases[] = {
        {"tax base", 19, 22, false, &TVat7_v17::GetTotalTaxBase},
        {"output tax", 20, 24, false, &TVat7_v17::GetTotalOutputTax},
        {"output tax less a negative lowering box", 20, 38, true, &TVat7_v17::GetTotalOutputTax},
        {"input tax", 44, 46, false, &TVat7_v17::GetTotalInputTax},
        {"payable against a negative input", 20, 46, true, &TVat7_v17::GetTaxPayable},
        {"excess against a negative output", 44, 20, true, &TVat7_v17::GetExcessInputTax},
        {"refund total", 58, 59, false, &TVat7_v17::GetRefundTotal},
        {"carried forward less a negative refund", 44, 58, true, &TVat7_v17::GetCarryForward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVat7_v17 declaration;
        TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
        boxes.GetAmount(c.BoxA)->SetValue(half);
        boxes.GetAmount(c.BoxB)->SetValue(c.Negative ? -half : half);
        // The inner brackets are needed, since a call binds more tightly than the member pointer
        // operator.
        EXPECT_THROW((declaration.*c.Derived)(), ECurrencyOverflow);
    }
    TVat7_v17 declaration;
    TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    boxes.GetAmount(19)->SetValue(Money("500000000000000"));
    // 500000000000000 + 422337203685477 is 922337203685477, the largest whole number of zloty that
    // a signed 64-bit count of ten-thousandths can hold.
    boxes.GetAmount(22)->SetValue(Money("422337203685477"));
    EXPECT_EQ(declaration.GetTotalTaxBase(), Money("922337203685477"));
}

// Something other than the default in every property.
void FillDistinctValues(TBasicDataObject& object)
{
    object.SetId(4711);
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty* p = object.GetProperty(i);
        // The column number serves as the value, so two columns exchanged in writing or reading
        // give a difference. Ticks and dates cannot carry it and get one fixed value other than
        // the default.
        const QString n = QString::number(p->GetColumn());
        switch (KindOf(*p)) {
        case 1: p->SetAsString("1"); break;
        case 3: p->SetAsString(n); break;
        // A minus sign and four decimals, such as -1109.5678, show a form that loses the sign or
        // the last digits.
        case 5: p->SetAsString("-" + n + ".5678"); break;
        // Letters outside ASCII, typographic quotes, an ampersand and angle brackets test both the
        // text encoding and the escaping in XML.
        case 6: p->SetAsString(QStringLiteral("Urząd „%1” & <s>").arg(n)); break;
        case 8: p->SetAsString("2016-03-04"); break;
        default: p->SetAsString(n);
        }
    }
}



TEST_F(Vat7Data, EveryTypeRoundTripsThroughBinaryAndFullXml)
{
    for (const Edition& edition : Editions) {
        for (uint16_t type : {edition.DataType, edition.DeclarationType}) {
            SCOPED_TRACE(type);
            std::unique_ptr<TBasicDataObject> original(TDataObjectFactory::CreateByType(type, false));
            FillDistinctValues(*original);
            // The copy starts bare and with default values, so whatever matches the original
            // afterwards came from the stream.
            std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(type, true));
            QByteArray bytes = BinaryOf(*original);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            copy->ReadBinary(buffer, CurrentContainerSign());
            // The reader must use up exactly the bytes the writer made; leftovers would mean that
            // the two disagree on the layout even if the values match.
            EXPECT_TRUE(buffer.atEnd());
            EXPECT_EQ(ValuesOf(*copy), ValuesOf(*original));

            uint32_t nextId = 100;
            Ledgertest::FillTree(*original, nextId, [](TBasicDataObject& o) { FillDistinctValues(o); });
            Ledgertest::ExpectFullXmlReadsBack(*original);

            // The clone is compared by its full XML text, so a difference in anything that form
            // writes shows up, not only one in the object's own columns.
            std::unique_ptr<TBasicDataObject> clone(original->Clone());
            EXPECT_EQ(Ledgertest::FullXml(*clone).toStdString(), Ledgertest::FullXml(*original).toStdString());
        }
    }
}

// A suite of its own, last: the classes it makes first fix the process-wide record of the shared
// column numbers for every test that runs after it in the same process.
class Vat7SharedColumns : public LedgerTest {};

TEST_F(Vat7SharedColumns, BoxesReportTheKindOfTheClassMadeFirstForTheirColumnNumber)
{
    // The stock-taking rows hold an unsigned kind in 1108 and the book summary an amount in 1151;
    // edition 15 has its correction tick in 1108 and a tick box in 1151.
    TStockTakingInfoItem row(nullptr, 0, true, false);
    TBookSummary summary(nullptr, 0, true, false);
    TVat7_v15Data data;
    // Only the reported code changes: 3 and 5 instead of the 1 of a tick. The property is still a
    // boolean, as the SetValue(true) below needs.
    EXPECT_EQ(data.GetPropertyByColumn(1108)->GetTypeCode(), 3);
    EXPECT_EQ(data.GetPropertyByColumn(1151)->GetTypeCode(), 5);
    data.Boxes().Correction().SetValue(true);
    QList<QByteArray> lines;
    data.WriteXml(lines, true, true);
    const QByteArray xml = Datacore::JoinXmlLines(lines);
    EXPECT_TRUE(xml.contains("<fld column=\"1108\" value=\"1\" type=\"3\" />")) << xml.constData();
    // The object XML reader rebuilds the tick as the kind the column was registered with.
    TBasicDataObject generic(0, nullptr, 0, false);
    // The generic object is not one of the VAT types, so the reader has to choose the class of the
    // property from the XML alone, and type 3 leads to an unsigned integer. The value 1 survives
    // the change of class.
    ASSERT_TRUE(generic.ReadXmlText(xml));
    EXPECT_NE(dynamic_cast<TUnsignedIntegerProperty*>(generic.GetPropertyByColumn(1108)), nullptr);
    EXPECT_EQ(generic.GetPropertyByColumn(1108)->AsString(), "1");
}

} // namespace
