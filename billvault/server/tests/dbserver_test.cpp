// The extended actions of billvault's request server, asked through the data-access client as
// every caller does, so each reply's digest is checked on the way.
#include "servertestsupport.h"

#include "billvault/server/dbserver.h"

#include "billvault/queries/queryengine.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/stockitemevent.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"
#include "storage/request.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using TServerFields = QList<std::pair<QByteArray, QString>>;

class VaultServer : public Servertest::VaultServerTest {
protected:
    void SetUp() override
    {
        VaultServerTest::SetUp();
        Dbstorage::InstallOrdwellQueryEngine();
    }

    // The reply text of action 51 with the fields; a failure reply raises EDatabaseError.
    static QByteArray Ask(const TServerFields& fields) { return AskExtended(fields).trimmed(); }
    // The code of the failure reply; 0 when the action succeeded.
    static int FailureOf(const TServerFields& fields) { return ExtendedFailureOf(fields); }

    uint32_t AddData(unsigned type, const char* number, TDateTime issued)
    {
        Zoreradarod::TBasicDocumentData data;
        data.DocumentType.SetValue(type);
        data.SerialNo.SetValue(QString::fromUtf8(number));
        data.DateOfIssue.SetValue(issued);
        FStore->InsertObjectTree(data);
        return data.GetId();
    }
    template <class T>
    uint32_t AddDocument(const char* number)
    {
        T document;
        document.GetDocumentData()->SerialNo.SetValue(QString::fromUtf8(number));
        FStore->InsertObjectTree(document);
        return document.GetId();
    }
    unsigned CountOf(int type) const { return FStore->FindContainer(type)->Count(); }

};

TEST_F(VaultServer, UnknownOrMissingActionsAndMissingFields)
{
    EXPECT_EQ(FailureOf({}), 13);
    EXPECT_EQ(FailureOf({{"exaction", "0"}}), 13);
    EXPECT_EQ(FailureOf({{"exaction", "36"}}), 13);
    // Each handler with required fields answers 7 when one is missing.
    const TServerFields missing[] = {
        {{"exaction", "1"}, {"documenttype", "1"}, {"documentdate", "2017-03-07"}, {"seqnoprefix", "FV/"},
         {"seqnosuffix", ""}},
        {{"exaction", "2"}},
        {{"exaction", "5"}, {"referentialseqno", "FV/1"}, {"referentialobjecttype", "28"}},
        {{"exaction", "6"}, {"referentialobjecttype", "28"}, {"referentialdocumentid", "1"}},
        {{"exaction", "11"}},
        {{"exaction", "21"}},
        {{"exaction", "25"}, {"id", "1"}},
    };
    for (const TServerFields& fields : missing)
        EXPECT_EQ(FailureOf(fields), 7) << fields.first().second.toStdString();
}

TEST_F(VaultServer, NextAndLastNumbers)
{
    AddData(1, "FV/7/2017", EncodeDate(2017, 1, 10));
    AddData(7, "FV/12/2017", EncodeDate(2017, 2, 10));
    AddData(1, "PF/40/2017", EncodeDate(2017, 2, 11));
    const auto next = [](const char* padding) {
        return TServerFields{{"exaction", "1"},    {"documenttype", "1"},   {"documentdate", "2017-03-07"},
                             {"seqnoprefix", "FV/"}, {"seqnosuffix", "/#RRRR#"}, {"seqnopadding", padding}};
    };
    EXPECT_EQ(Ask(next("3")), "FV/013/2017");
    EXPECT_EQ(FailureOf(next("4294967295")), 28);
    TServerFields fiscal = next("3");
    fiscal[1].second = QStringLiteral("22");
    EXPECT_EQ(Ask(fiscal), "NULL");
    EXPECT_EQ(Ask({{"exaction", "2"}, {"documenttype", "1"}}), "PF/40/2017");
    EXPECT_EQ(Ask({{"exaction", "2"}, {"documenttype", "9"}}), "NULL");
}

TEST_F(VaultServer, SameNumberIsFoundOnOtherDocumentsAndOnlyTheyAreDeleted)
{
    const uint32_t first = AddDocument<Zoreradarod::TRegularInvoice>("FV/1/2019");
    const uint32_t alone = AddDocument<Zoreradarod::TRegularInvoice>("FV/2/2019");
    AddDocument<Zoreradarod::TReceipt>("FV/1/2019");
    const auto same = [](const char* exaction, const char* number, uint32_t id) {
        return TServerFields{{"exaction", exaction},
                             {"referentialseqno", number},
                             {"referentialobjecttype", "28"},
                             {"referentialdocumentid", QString::number(id)}};
    };
    EXPECT_EQ(Ask(same("5", "FV/1/2019", first)), "YES");
    EXPECT_EQ(Ask(same("5", "FV/2/2019", alone)), "NO") << "its own number is no namesake";
    EXPECT_EQ(Ask(same("5", "FV/3/2019", alone)), "NO");
    EXPECT_EQ(Ask(same("6", "FV/2/2019", alone)), "OK");
    EXPECT_EQ(CountOf(28), 2u);
    EXPECT_EQ(Ask(same("6", "FV/1/2019", first)), "OK");
    EXPECT_EQ(CountOf(28), 2u) << "the document itself stays";
    EXPECT_EQ(CountOf(32), 0u) << "the receipt of the same number is gone";
    EXPECT_EQ(Ask(same("5", "FV/1/2019", first)), "NO");
}

TEST_F(VaultServer, ADocumentNotStoredHasEveryStoredDocumentOfItsNumberForANamesake)
{
    const uint32_t stored = AddDocument<Zoreradarod::TRegularInvoice>("FV/1/2019");
    const auto same = [](const char* exaction, const char* type, uint32_t id) {
        return TServerFields{{"exaction", exaction},
                             {"referentialseqno", "FV/1/2019"},
                             {"referentialobjecttype", type},
                             {"referentialdocumentid", QString::number(id)}};
    };
    // A new document (id 0), an id never stored, and a type the store has no table for.
    EXPECT_EQ(Ask(same("5", "28", 0)), "YES");
    EXPECT_EQ(Ask(same("5", "28", stored + 100)), "YES");
    EXPECT_EQ(Ask(same("5", "9999", 1)), "YES");
    EXPECT_EQ(Ask(same("6", "28", 0)), "OK");
    EXPECT_EQ(CountOf(28), 0u) << "the stored namesake is deleted";
    EXPECT_EQ(Ask(same("5", "28", 0)), "NO");
}

TEST_F(VaultServer, InvoiceOfAnInvoiceDataAndReferencesToADocument)
{
    const uint32_t invoice = AddDocument<Zoreradarod::TRegularInvoice>("FV/1/2019");
    const uint32_t dataId = FStore->FindContainer(28)->FindById(invoice)->GetPropertyByColumn(1882)->AsString().toUInt();
    ASSERT_NE(dataId, 0u);
    EXPECT_EQ(Ask({{"exaction", "11"}, {"id", QString::number(dataId)}}), "28;" + QByteArray::number(invoice));
    EXPECT_EQ(Ask({{"exaction", "11"}, {"id", "999"}}), "0;0");

    auto* data = dynamic_cast<Zoreradarod::TBasicInvoiceData*>(FStore->FindContainer(22)->FindById(dataId));
    ASSERT_NE(data, nullptr);
    data->SourceDocumentId.SetValue(5);
    data->SourceDocumentType.SetValue(14);
    EXPECT_EQ(Ask({{"exaction", "25"}, {"id", "5"}, {"documenttype", "14"}}), "YES");
    EXPECT_EQ(Ask({{"exaction", "25"}, {"id", "5"}, {"documenttype", "15"}}), "NO");
}

TEST_F(VaultServer, CountsAndDateRangesOfEveryGroup)
{
    struct TGroupCase {
        const char* Count;
        const char* Range;
        unsigned FirstType;
        unsigned LastType;
    };
    const TGroupCase groups[] = {
        {"8", "7", 1, 10},   {"10", "9", 11, 13}, {"15", "14", 14, 15}, {"17", "16", 16, 16},
        {"18", "19", 17, 17}, {"23", "24", 18, 21}, {"27", "28", 22, 22},
    };
    for (const TGroupCase& g : groups) {
        EXPECT_EQ(Ask({{"exaction", g.Count}}), "0") << g.Count;
        EXPECT_EQ(Ask({{"exaction", g.Range}}), "1899-12-30\r\n1899-12-30") << g.Range;
    }
    // A document without a date of issue counts, but has no place in the range: a group of
    // undated documents alone answers two empty dates.
    for (const TGroupCase& g : groups)
        AddData(g.LastType, "C", TDateTime());
    for (const TGroupCase& g : groups) {
        EXPECT_EQ(Ask({{"exaction", g.Count}}), "1") << g.Count;
        EXPECT_EQ(Ask({{"exaction", g.Range}}), "1899-12-30\r\n1899-12-30") << g.Range;
    }
    // Dated documents of the group's first and last type around another undated one, and a
    // later one dated between them: met after an undated document, it must not become the
    // first date, whatever the order of the table.
    for (const TGroupCase& g : groups) {
        AddData(g.FirstType, "A", EncodeDate(2019, 5, int(g.FirstType)));
        AddData(g.LastType, "B", EncodeDate(2020, 1, int(g.LastType)));
        AddData(g.FirstType, "D", TDateTime());
        AddData(g.FirstType, "E", EncodeDate(2019, 8, int(g.FirstType)));
    }
    for (const TGroupCase& g : groups) {
        EXPECT_EQ(Ask({{"exaction", g.Count}}), "5") << g.Count;
        const QByteArray expected = DateToDBStr(EncodeDate(2019, 5, int(g.FirstType))).toUtf8() + "\r\n" +
                                    DateToDBStr(EncodeDate(2020, 1, int(g.LastType))).toUtf8();
        EXPECT_EQ(Ask({{"exaction", g.Range}}), expected) << g.Range;
    }
}

TEST_F(VaultServer, DateRangeOfAStockItemsHistory)
{
    const auto addEvent = [this](uint32_t item, TDateTime time) {
        Zoreradarod::TStockItemEvent event;
        event.StockItemId.SetValue(item);
        event.Time.SetValue(time);
        FStore->InsertObjectTree(event);
    };
    addEvent(4, EncodeDate(2020, 3, 2) + 0.5);
    addEvent(5, EncodeDate(2018, 1, 1));
    addEvent(4, EncodeDate(2019, 7, 9) + 0.25);
    EXPECT_EQ(Ask({{"exaction", "21"}, {"id", "4"}}), "2019-07-09\r\n2020-03-02");
    EXPECT_EQ(Ask({{"exaction", "21"}, {"id", "6"}}), "1899-12-30\r\n1899-12-30");
    // Noon of 29 December 1899 is -1.5 days: its day is the 29th, not the 28th.
    addEvent(7, TDateTime(-1.5));
    addEvent(7, EncodeDate(2021, 6, 30) + 0.75);
    EXPECT_EQ(Ask({{"exaction", "21"}, {"id", "7"}}), "1899-12-29\r\n2021-06-30");
    // An event without a date and time has no place in the history's range, as an undated
    // document has none in the documents'.
    addEvent(4, TDateTime());
    addEvent(4, EncodeDate(2019, 12, 1));
    EXPECT_EQ(Ask({{"exaction", "21"}, {"id", "4"}}), "2019-07-09\r\n2020-03-02");
}

// The object XML of a customer as a caller sends it.
QString DirectoryCustomerXml(const char* name, const char* pesel, const char* phone)
{
    Zoreradarod::TCustomer customer;
    customer.Name.SetValue(QString::fromUtf8(name));
    customer.Pesel.SetValue(QString::fromUtf8(pesel));
    customer.Phone.SetValue(QString::fromUtf8(phone));
    QList<QByteArray> lines;
    customer.WriteXml(lines, true, true);
    return QString::fromUtf8(Datacore::JoinXmlLines(lines));
}

TEST_F(VaultServer, DirectoryDuplicatesAreReportedAndOverwritten)
{
    const auto store = [](const char* exaction, const QString& xml, const char* columns) {
        TServerFields fields{{"exaction", exaction}, {"objecttype", "16"}, {"objectxml", xml}};
        if (columns)
            fields.append({"columns", QString::fromUtf8(columns)});
        return Ask(fields);
    };
    EXPECT_EQ(store("34", DirectoryCustomerXml("Jan Kowalski", "90010112345", "111"), nullptr), "OK");
    EXPECT_EQ(store("35", DirectoryCustomerXml("Jan Kowalski s.c.", "90010112345", "222"), nullptr), "OK");
    // Different names, one PESEL: the second is a duplicate of the first and overwrote it.
    ASSERT_EQ(CountOf(16), 1u);
    ASSERT_EQ(CountOf(18), 1u);

    // A second listed customer of the same PESEL, stored past the directory's duplicate test.
    Zoreradarod::TCustomer twin;
    twin.Name.SetValue(QStringLiteral("Kowalski Jan"));
    twin.Pesel.SetValue(QStringLiteral("90010112345"));
    FStore->InsertObjectTree(twin);
    const uint32_t listed = 0;
    FStore->AddToDirectory(twin, &listed);
    ASSERT_EQ(CountOf(18), 2u);

    // A bare "FAIL" is the answer, not a failure: the client passes it on as the reply text.
    EXPECT_EQ(store("33", DirectoryCustomerXml("Nowak", "90010112345", ""), nullptr), "FAIL");
    EXPECT_EQ(store("33", DirectoryCustomerXml("Nowak", "80010112345", ""), nullptr), "OK");

    EXPECT_EQ(store("34", DirectoryCustomerXml("Inny", "90010112345", "333"), "425"), "OK");
    EXPECT_EQ(CountOf(16), 2u) << "both duplicates overwritten, nothing inserted";
    const Dbstorage::TGlobalContainer* customers = FStore->FindContainer(16);
    for (unsigned i = 0; i < customers->Count(); ++i)
        EXPECT_EQ(customers->GetObject(i)->GetPropertyByColumn(425)->AsString(), QStringLiteral("333"));

    EXPECT_EQ(store("34", DirectoryCustomerXml("Nowak", "80010112345", ""), nullptr), "OK");
    EXPECT_EQ(CountOf(16), 3u);
    EXPECT_EQ(CountOf(18), 3u);
}

// Without "columns" the object's whole column set is sent: every value of a listed duplicate
// is overwritten, in both modes.
TEST_F(VaultServer, DirectoryStoreWithoutColumnsOverwritesEveryValue)
{
    for (const char* exaction : {"34", "35"}) {
        TServerFields first{{"exaction", exaction}, {"objecttype", "16"},
                            {"objectxml", DirectoryCustomerXml("Jan Kowalski", "90010112345", "111")}};
        ASSERT_EQ(Ask(first), "OK");
        TServerFields second{{"exaction", exaction}, {"objecttype", "16"},
                             {"objectxml", DirectoryCustomerXml("Jan Kowalski s.c.", "90010112345", "222")}};
        ASSERT_EQ(Ask(second), "OK");
        const Dbstorage::TGlobalContainer* customers = FStore->FindContainer(16);
        ASSERT_EQ(customers->Count(), 1u) << exaction;
        const TBasicDataObject* stored = customers->GetObject(0);
        EXPECT_EQ(stored->GetPropertyByColumn(422)->AsString(), QStringLiteral("Jan Kowalski s.c.")) << exaction;
        EXPECT_EQ(stored->GetPropertyByColumn(425)->AsString(), QStringLiteral("222")) << exaction;
        FStore->DeleteObject(16, stored->GetId());
        Dbstorage::TGlobalContainer* directory = FStore->FindContainer(18);
        while (directory->Count() > 0)
            FStore->DeleteObject(18, directory->GetObject(0)->GetId());
    }
}

// Object XML is read whatever its size: a well-formed customer followed by 5 MiB of blanks is
// stored and then found as a duplicate.
TEST_F(VaultServer, DirectoryObjectXmlOfAnySizeIsRead)
{
    const QString xml = DirectoryCustomerXml("Jan Kowalski", "90010112345", "111") + QString(5 * 1024 * 1024, u' ');
    for (const char* exaction : {"34", "35"}) {
        EXPECT_EQ(Ask({{"exaction", exaction}, {"objecttype", "16"}, {"objectxml", xml}}), "OK") << exaction;
        EXPECT_EQ(CountOf(16), 1u) << exaction;
    }
    EXPECT_EQ(Ask({{"exaction", "33"}, {"objecttype", "16"}, {"objectxml", xml}}), "FAIL");
}

TEST_F(VaultServer, DirectoryRequestsRefuseDeclarationsAndUnlistedTables)
{
    const QString entity = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>");
    EXPECT_EQ(FailureOf({{"exaction", "33"}, {"objecttype", "16"}, {"objectxml", entity}}), 7);
    // A well-formed customer behind a declaration is refused too: the XML reader would expand
    // the declared entities without bound (one large entity named many times exhausts memory),
    // and object XML never carries one.
    QString declared = DirectoryCustomerXml("Jan Kowalski", "90010112345", "111");
    const qsizetype root = declared.indexOf(QStringLiteral("<object"));
    ASSERT_GE(root, 0);
    declared.insert(root, QStringLiteral("<!DOCTYPE object [<!ENTITY n \"Jan\">]>"));
    for (const char* exaction : {"33", "34", "35"})
        EXPECT_EQ(FailureOf({{"exaction", exaction}, {"objecttype", "16"}, {"objectxml", declared}}), 7) << exaction;
    EXPECT_EQ(CountOf(16), 0u);
    // Text that is no XML is refused.
    EXPECT_EQ(FailureOf({{"exaction", "34"}, {"objecttype", "16"}, {"objectxml", QString(5 * 1024 * 1024, u'x')}}), 7);
    EXPECT_EQ(FailureOf({{"exaction", "33"}, {"objecttype", "16"}}), 7);
    EXPECT_EQ(FailureOf({{"exaction", "35"}, {"objecttype", "60000"}, {"objectxml", "<r/>"}}), 12);
    // A table that no directory lists: the store code reaches the requester unreplied.
    Zoreradarod::TBasicDocumentData data;
    QList<QByteArray> lines;
    data.WriteXml(lines, true, true);
    EXPECT_THROW(Ask({{"exaction", "33"}, {"objecttype", "20"}, {"objectxml", QString::fromUtf8(Datacore::JoinXmlLines(lines))}}),
                 uint32_t);
}

} // namespace
