#include "fvmodeltest.h"

#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/fvsigns.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"

#include <QStringList>

#include <map>
#include <memory>
#include <utility>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::GetFvDataObjectFactory;

struct FvSignCase {
    const char* Name;
    bool IsOracle; // ColumnExistsInVersion(Column, Stored) when set, else IsKnownSignature(Stored)
    const char* Column;
    const char* Stored;
    bool Expected;
};

const FvSignCase FvSignCases[] = {
    {"TemporaryNeverStored", true, "TMP", "", false},
    {"TemporaryNotInCurrentData", true, "TMP", "FV300MOR17", false},
    {"EmptyStoredSignHoldsAll", true, "FV260MOR13", "", true},
    {"OlderDataLacksColumn", true, "FV260MOR13", "FV251MOR13", false},
    {"NewerDataHoldsColumn", true, "FV260MOR13", "FV300MOR17", true},
    {"SameSignHoldsColumn", true, "FV260MOR13", "FV260MOR13", true},
    {"SideLine194StoresWhat240Stores", true, "FV240MOR12", "FV194MOR12", true},
    {"Version240StoresWhat194Stores", true, "FV194MOR12", "FV240MOR12", true},
    {"SideLine195StoresWhat250Stores", true, "FV250MOR13", "FV195MOR13", true},
    {"Version250StoresWhat195Stores", true, "FV195MOR13", "FV250MOR13", true},
    {"SideLine194LacksWhat250Stores", true, "FV250MOR13", "FV194MOR12", false},
    // The side line ranks above 230 though declared before 200.
    {"SideLine194HoldsWhat230Stores", true, "FV230MOR12", "FV194MOR12", true},
    {"LongSignRanksBetween191And192", true, "FV1910MO11", "FV191MOR11", false},
    {"LongSignHolds191", true, "FV191MOR11", "FV1910MO11", true},
    {"SiblingSignIsNoDataSign", true, "FV200MOR12", "LZ110MOR16", false},
    {"EmptyColumnSignInEveryVersion", true, "", "FV190MOR10", true},
    {"EmptyColumnSignInUnknownData", true, "", "XX000XXX00", true},
    {"UnknownColumnSignInUnknownData", true, "LZ100MOR14", "XX000XXX00", true},
    {"ArchiveSignIsNoDataSign", true, "FV190MOR10", "FV271MOR16_BCK", false},
    {"OldestSignKnown", false, "", "FV190MOR10", true},
    {"CurrentSignKnown", false, "", "FV300MOR17", true},
    {"SideLineSignKnown", false, "", "FV195MOR13", true},
    {"LongSignKnown", false, "", "FV1910MO11", true},
    {"ArchiveSignUnknown", false, "", "FV271MOR16_BCK", false},
    {"LowerCaseSignUnknown", false, "", "fv300mor17", false},
    {"SiblingSignUnknown", false, "", "LZ120MOR16", false},
    {"EmptySignUnknown", false, "", "", false},
};

class FvSignTable : public ::testing::TestWithParam<FvSignCase> {};

TEST_P(FvSignTable, Answers)
{
    const FvSignCase& c = GetParam();
    auto* factory = GetFvDataObjectFactory();
    const bool result = c.IsOracle ? factory->ColumnExistsInVersion(c.Column, c.Stored)
                                   : factory->IsKnownSignature(c.Stored);
    EXPECT_EQ(result, c.Expected) << c.Column << " / " << c.Stored;
}

INSTANTIATE_TEST_SUITE_P(Signs, FvSignTable, ::testing::ValuesIn(FvSignCases),
                         [](const ::testing::TestParamInfo<FvSignCase>& info) { return info.param.Name; });

TEST(FvSigns, TwentyOneDataSignsWithTheirRanksAndTwelveArchiveSigns)
{
    ASSERT_EQ(Zoreradarod::DataSigns().size(), 21);
    EXPECT_EQ(Zoreradarod::DataSigns().first(), "FV190MOR10");
    EXPECT_EQ(Zoreradarod::DataSigns().last(), Zoreradarod::CurrentDataSign);
    for (const QByteArray& sign : Zoreradarod::DataSigns())
        EXPECT_EQ(sign.size(), 10) << sign.constData();
    EXPECT_EQ(Zoreradarod::DataSignRank("FV194MOR12"), Zoreradarod::DataSignRank("FV240MOR12"));
    EXPECT_EQ(Zoreradarod::DataSignRank("FV195MOR13"), Zoreradarod::DataSignRank("FV250MOR13"));
    EXPECT_EQ(Zoreradarod::DataSignRank("FV300MOR17"), 19);
    ASSERT_EQ(Zoreradarod::ArchiveSigns().size(), 12);
    EXPECT_EQ(Zoreradarod::ArchiveSigns().last(), "FV271MOR16_BCK");
    for (const QByteArray& sign : Zoreradarod::ArchiveSigns())
        EXPECT_TRUE(GetFvDataObjectFactory()->IsKnownSignature(sign.left(10))) << sign.constData();
}

// Every class of the model, by type id.
const uint16_t FvBuiltTypes[] = {16, 17, 18, 19, 20, 22, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69, 70, 71, 72, 73, 74,
                                 75, 76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95,
                                 96};

TEST_F(FvModelTest, CreatesEveryBuiltClassWithItsTypeId)
{
    for (uint16_t type : FvBuiltTypes) {
        for (bool shallow : {false, true}) {
            std::unique_ptr<TBasicDataObject> object(GetFvDataObjectFactory()->CreateObject(type, shallow));
            ASSERT_NE(object, nullptr) << type;
            EXPECT_EQ(object->GetTypeId(), type);
            EXPECT_EQ(object->GetParent(), nullptr);
            EXPECT_EQ(object->GetLinkColumn(), 0);
            EXPECT_FALSE(object->IsReferential());
        }
    }
}

TEST_F(FvModelTest, MakesNothingForAbstractBasesAndUnusedIds)
{
    for (uint16_t type : {0, 12, 15, 21, 23, 26, 41, 68, 88, 89, 97, 0xFFFF})
        EXPECT_EQ(GetFvDataObjectFactory()->CreateObject(type, false), nullptr) << type;
    // The framework's own remark-dictionary item still comes through the factory.
    std::unique_ptr<TBasicDataObject> memo(TDataObjectFactory::CreateByType(11, false));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->GetTypeId(), 11);
}

TEST_F(FvModelTest, ShallowObjectsLeaveOutTheirSubObjects)
{
    // Type and the number of sub-objects and sub-lists a full object has.
    const std::pair<uint16_t, unsigned> withSubObjects[] = {
        {16, 1}, {20, 3}, {22, 3}, {25, 1}, {48, 2}, {51, 3}, {52, 2}, {61, 3}, {62, 2}, {65, 3}, {69, 4},
        {70, 1}, {71, 3}, {74, 3}, {75, 1}, {76, 2}, {91, 1}, {92, 1}, {93, 2}, {94, 3}, {95, 3}, {96, 2}};
    for (const auto& [type, count] : withSubObjects) {
        std::unique_ptr<TBasicDataObject> full(GetFvDataObjectFactory()->CreateObject(type, false));
        std::unique_ptr<TBasicDataObject> shallow(GetFvDataObjectFactory()->CreateObject(type, true));
        EXPECT_EQ(full->GetSubObjectCount(), count) << type;
        EXPECT_EQ(shallow->GetSubObjectCount(), 0u) << type;
    }
    // The register always has its lines; an interest note always has its document data and
    // interest settings, and leaves out only its own data.
    std::unique_ptr<TBasicDataObject> reg(GetFvDataObjectFactory()->CreateObject(54, true));
    EXPECT_EQ(reg->GetSubObjectCount(), 1u);
    std::unique_ptr<TBasicDataObject> note(GetFvDataObjectFactory()->CreateObject(66, false));
    std::unique_ptr<TBasicDataObject> shallowNote(GetFvDataObjectFactory()->CreateObject(66, true));
    EXPECT_EQ(note->GetSubObjectCount(), 3u);
    EXPECT_EQ(shallowNote->GetSubObjectCount(), 2u);
    // An accounting note always has its note data, which follows no flag.
    std::unique_ptr<TBasicDataObject> accounting(GetFvDataObjectFactory()->CreateObject(72, false));
    std::unique_ptr<TBasicDataObject> shallowAccounting(GetFvDataObjectFactory()->CreateObject(72, true));
    EXPECT_EQ(accounting->GetSubObjectCount(), 2u);
    ASSERT_EQ(shallowAccounting->GetSubObjectCount(), 1u);
    EXPECT_EQ(shallowAccounting->GetSubObject(0)->GetSubObjectCount(), 3u);
}

struct FvLayoutCase {
    uint16_t Type;
    const char* Columns; // column:type code, in declaration order
};

const FvLayoutCase FvLayoutCases[] = {
    {16, "422:10 423:10 424:6 425:6 426:6 427:6 428:6 429:6 430:6 431:6 432:6 433:6 434:6 435:8 436:3 437:4 438:10"},
    {17, "462:10 463:6 464:6 465:4 466:5 467:5 468:4 469:3 470:13 471:1 472:6"},
    {18, "52:3"},
    {19, "482:3"},
    {20, "1792:3 1793:6 1794:1 1795:8 1796:6 1797:6 1798:3 1799:1 1800:8 1801:10 1802:3 1803:1 1804:3 1805:4 "
         "1806:2 1807:8 1808:3 1809:3 1810:3 1811:3 1812:1 1813:1 1814:1"},
    {22, "1852:3 1853:3 1854:3 1855:3 1856:4 1857:3 1858:8 1859:1 1860:3 1861:1 1862:3 1863:3 1864:1 1865:1 "
         "1866:1 1867:3 1868:3 1869:3 1870:6 1871:4"},
    {24, "1902:3 1903:2 1904:8 1905:3"},
    {25, "1922:8 1923:1 1924:3 1925:1"},
    {30, "232:1 233:4 234:2"},
    {31, "322:6 323:6 324:6 325:6 326:6 327:6 328:6 329:3 330:4 331:8"},
    {32, "1832:3 1882:3 202:3 502:3"},
    {33, ""},
    {34, "452:3 453:3 454:3"},
    {35, "1832:3 1882:3 202:3 542:3"},
    {36, "532:1 533:3"},
    {37, "562:3 563:3 564:3"},
    {38, "1832:3 1882:3 602:3"},
    {39, "622:8 623:3"},
    {40, "582:3 583:3 584:3"},
    {45, "1832:3 1882:3 202:3 732:3"},
    {46, "712:1 713:3 714:3 715:4 716:5 717:1"},
    {47, "1942:3 1943:3 1944:3"},
    {48, "1832:3 782:3 783:3"},
    {49, "772:10 773:1 774:10 775:1 776:5 777:1"},
    {50, "802:3 803:6 804:6 805:3 806:3"},
    {51, "1832:3 782:3 783:3 822:3 823:3"},
    {52, "1832:3 782:3 783:3 842:3"},
    {53, "862:3 863:3 864:6 865:8 866:8 867:6 868:6 869:6 870:4 871:5 872:5 873:5 874:5 875:5 876:5 877:3"},
    {54, ""},
    {59, "1192:3 1193:3 1194:8 1195:5 1196:10"},
    {60, "1222:3 1223:3 1224:6 1225:8 1226:5 1227:8 1228:5 1229:4 1230:3"},
    {61, "1832:3 1402:3 1272:3"},
    {62, "1252:3 1253:3"},
    {63, "1292:3 1293:2 1294:8"},
    {64, "1312:3 1313:3 1314:6 1315:8 1316:5 1317:8 1318:8 1319:4 1320:3"},
    {65, "1342:3 1343:1"},
    {66, "1832:3 1402:3 1362:3"},
    {67, "1382:4 1383:3 1384:10 1385:10"},
    {69, "1422:6 1423:3 1424:3 1425:3 1426:3"},
    {70, "1442:3 1443:3"},
    {71, "1452:3 1453:1"},
    {72, "1832:3 1472:3"},
    {73, "1492:6 1493:5 1494:5 1495:3"},
    {74, "1512:3 1513:3 1514:3"},
    {75, "1532:6 1533:10"},
    {76, "1552:3 1553:7 1554:10 1555:3 1556:3 1557:3 1558:3"},
    {77, "1572:3 1573:1 1574:6 1575:3"},
    {79, "1612:3 1613:3 1614:3"},
    {80, "1632:3 1633:4 1634:3"},
    {81, "1832:3 1592:3 1662:3"},
    {82, "1732:3 1733:3 1734:3"},
    {83, ""},
    {84, "1832:3 1592:3 1712:3"},
    {85, "1752:1 1753:3 1754:3 1755:3 1756:9 1757:2"},
    {86, "1832:3 1882:3 202:3 1762:3"},
    {87, "1782:3 1783:3 1784:3"},
    {90, "2052:8 2053:4"},
    {91, "2062:3 2063:3"},
    {92, "2082:3 2083:3 2084:3 2085:1"},
    {93, "2102:3 2103:3 2104:3 2105:3 2106:4 2107:8"},
    {94, "2132:3 2133:3 2134:3 2135:3 2136:3 2137:3 2138:3"},
    {95, "2152:3 2153:3 2154:8 2155:3 2156:4 2157:3 2158:3 2159:1 2160:1 2161:3 2162:10 2163:10"},
    {96, "1832:3 2182:3"},
};

TEST_F(FvModelTest, EveryBuiltClassDeclaresItsColumnsInOrder)
{
    for (const FvLayoutCase& c : FvLayoutCases) {
        std::unique_ptr<TBasicDataObject> object(GetFvDataObjectFactory()->CreateObject(c.Type, true));
        QStringList columns;
        for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
            const TObjectProperty* property = object->GetProperty(i);
            columns << QStringLiteral("%1:%2").arg(property->GetColumn()).arg(property->GetTypeCode());
        }
        EXPECT_EQ(columns.join(u' ').toStdString(), c.Columns) << c.Type;
    }
    // Columns that older data lacks name the first data sign that holds them.
    std::unique_ptr<TBasicDataObject> product(GetFvDataObjectFactory()->CreateObject(17, true));
    EXPECT_EQ(product->GetPropertyByColumn(470)->GetVersionSign(), "FV191MOR11");
    EXPECT_EQ(product->GetPropertyByColumn(471)->GetVersionSign(), "FV260MOR13");
    EXPECT_EQ(product->GetPropertyByColumn(472)->GetVersionSign(), "FV260MOR13");
    EXPECT_EQ(product->GetPropertyByColumn(462)->GetVersionSign(), "");
    EXPECT_EQ(product->GetPropertyByColumn(462)->GetColumnCaption(), "PRODUCT_NAME");
    std::unique_ptr<TBasicDataObject> invoiceData(GetFvDataObjectFactory()->CreateObject(22, true));
    EXPECT_EQ(invoiceData->GetPropertyByColumn(1860)->GetVersionSign(), "FV192MOR11");
    EXPECT_EQ(invoiceData->GetPropertyByColumn(1868)->GetVersionSign(), "FV271MOR16");
    EXPECT_EQ(invoiceData->GetPropertyByColumn(1871)->GetVersionSign(), "FV300MOR17");
    std::unique_ptr<TBasicDataObject> payment(GetFvDataObjectFactory()->CreateObject(59, true));
    EXPECT_EQ(payment->GetPropertyByColumn(1193)->GetVersionSign(), "FV200MOR12");
    std::unique_ptr<TBasicDataObject> reminderData(GetFvDataObjectFactory()->CreateObject(62, true));
    EXPECT_EQ(reminderData->GetPropertyByColumn(1253)->GetVersionSign(), "FV200MOR12");
    std::unique_ptr<TBasicDataObject> noteData(GetFvDataObjectFactory()->CreateObject(65, true));
    EXPECT_EQ(noteData->GetPropertyByColumn(1343)->GetVersionSign(), "FV200MOR12");
    EXPECT_EQ(noteData->GetPropertyByColumn(1343)->GetColumnCaption(), "INTERESTNOTEDATA_STORE_PAYMENT_INFORMATION");
    std::unique_ptr<TBasicDataObject> settings(GetFvDataObjectFactory()->CreateObject(67, true));
    EXPECT_EQ(settings->GetPropertyByColumn(1384)->GetVersionSign(), "FV200MOR12");
    EXPECT_EQ(settings->GetPropertyByColumn(1385)->GetVersionSign(), "FV200MOR12");
    std::unique_ptr<TBasicDataObject> record(GetFvDataObjectFactory()->CreateObject(60, true));
    EXPECT_EQ(record->GetPropertyByColumn(1226)->GetColumnCaption(), "REMINDERRECORD_TOTAL_AMOUNT");
}

// The first sibling-product version that stores a column is registered with the column; in the
// whole model only the three columns below name one.
TEST_F(FvModelTest, SiblingSignsAreRegisteredWithTheirColumns)
{
    const std::map<uint16_t, QByteArray> expected{
        {1814, "LZ110MOR16"}, {1867, "LZ120MOR16"}, {1868, "LZ120MOR16"}};
    std::map<uint16_t, QByteArray> found;
    for (const FvLayoutCase& c : FvLayoutCases) {
        std::unique_ptr<TBasicDataObject> object(GetFvDataObjectFactory()->CreateObject(c.Type, true));
        for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
            const TObjectProperty* property = object->GetProperty(i);
            if (!property->GetSiblingSign().isEmpty())
                found[property->GetColumn()] = property->GetSiblingSign();
        }
    }
    EXPECT_EQ(found, expected);
    // Their first data signs stay as declared.
    std::unique_ptr<TBasicDataObject> documentData(GetFvDataObjectFactory()->CreateObject(20, true));
    EXPECT_EQ(documentData->GetPropertyByColumn(1814)->GetVersionSign(), "FV262MOR15");
    std::unique_ptr<TBasicDataObject> invoiceData(GetFvDataObjectFactory()->CreateObject(22, true));
    EXPECT_EQ(invoiceData->GetPropertyByColumn(1867)->GetVersionSign(), "FV271MOR16");
    EXPECT_EQ(invoiceData->GetPropertyByColumn(1868)->GetColumnCaption(), "BASICINVOICEDATA_SCOPE");
}

TEST_F(FvModelTest, EveryBuiltClassSurvivesAnObjectXmlRoundTrip)
{
    for (uint16_t type : FvBuiltTypes) {
        std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(type, false));
        uint32_t nextId = 100;
        Fvmodeltest::FillFvTree(*object, nextId);
        const QByteArray xml = Fvmodeltest::FvFullXml(*object);

        std::unique_ptr<TBasicDataObject> applied(TDataObjectFactory::CreateByType(type, false));
        ASSERT_TRUE(applied->ApplyReplyText(xml, false)) << type;
        EXPECT_EQ(Fvmodeltest::FvFullXml(*applied).toStdString(), xml.toStdString()) << type;

        TBasicDataObject generic(0, nullptr, 0, false);
        ASSERT_TRUE(generic.ReadXmlText(xml)) << type;
        EXPECT_EQ(Fvmodeltest::FvFullXml(generic).toStdString(), xml.toStdString()) << type;
    }
}

} // namespace
