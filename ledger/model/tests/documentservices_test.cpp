#include "ledger/model/documentservices.h"

#include "datacore/dataserverlink.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/company.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "platform/os/clock.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/networkclient.h"
#include "storetest.h"

#include <QIODevice>

#include <memory>

using namespace Qmdataspace;

namespace {

// The data server as the services see it: it keeps the request lines it was sent and answers
// with the reply body the test gave, closed by its digest line as every reply is.
class TDocumentServicesServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override {}
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Sent = lines;
        reply.write(Body + "\r\n" + MD5HexString(Network::TrimControls(Body)));
    }
    QList<QByteArray> Sent;
    QByteArray Body;
};

class DocumentServices : public Ledgertest::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Network::RegisterDBServer(&server);
    }
    void TearDown() override
    {
        Network::RegisterDBServer(nullptr);
        StoreTest::TearDown();
    }
    TDocumentServicesServer server{store};
};

TEST_F(DocumentServices, NextNumberRequestSendsItsFieldsInOrderAndPassesNullOn)
{
    server.Body = "NULL";
    EXPECT_EQ(GetNextSeqNo(3, EncodeDate(2016, 2, 29), QStringLiteral("KZM/"), QStringLiteral("/#MM#/#RRRR#"), 4),
              QStringLiteral("NULL"));
    const QList<QByteArray> expected = {"action=51",        "exaction=1",          "documenttype=3",
                                        "documentdate=2016-02-29", "seqnoprefix=KZM/", "seqnosuffix=/#MM#/#RRRR#",
                                        "seqnopadding=4"};
    EXPECT_EQ(server.Sent, expected);
    server.Body = "DW/7/03/2024";
    EXPECT_EQ(GetNextSeqNo(1, EncodeDate(2024, 3, 5), QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0),
              QStringLiteral("DW/7/03/2024"));
}

TEST_F(DocumentServices, LastNumberIsEmptyWhenTheServerHasNone)
{
    const std::pair<QByteArray, QString> replies[] = {{"NULL", QString()}, {"KZW/2/01/2020", "KZW/2/01/2020"}};
    for (const auto& [body, shown] : replies) {
        server.Body = body;
        EXPECT_EQ(GetLastSeqNo(4), shown) << body.constData();
        EXPECT_EQ(server.Sent, (QList<QByteArray>{"action=51", "exaction=6", "documenttype=4"}));
    }
}

TEST_F(DocumentServices, DateRangesNeedExactlyTwoLines)
{
    struct TRangeCase {
        QByteArray Body;
        TDateTime First;
        TDateTime Last;
    };
    const TRangeCase cases[] = {
        {"2023-01-05\r\n2023-12-31", EncodeDate(2023, 1, 5), EncodeDate(2023, 12, 31)},
        {"2023-01-05", 0, 0},
        {"2023-01-05\r\n2023-02-01\r\n2023-03-01", 0, 0},
    };
    for (const TRangeCase& c : cases) {
        server.Body = c.Body;
        TDateTime first = 1, last = 1;
        GetInternalReceiptsDateRange(first, last);
        EXPECT_DOUBLE_EQ(first, c.First) << c.Body.constData();
        EXPECT_DOUBLE_EQ(last, c.Last) << c.Body.constData();
        EXPECT_EQ(server.Sent, (QList<QByteArray>{"action=51", "exaction=2"}));
    }
    server.Body = "2022-07-01\r\n2022-07-31";
    TDateTime first, last;
    GetCostUpdateReceiptsDateRange(first, last);
    EXPECT_EQ(server.Sent, (QList<QByteArray>{"action=51", "exaction=11"}));
    EXPECT_DOUBLE_EQ(last, EncodeDate(2022, 7, 31));
}

TEST_F(DocumentServices, CountsAndDuplicateNumbersUseTheirActions)
{
    server.Body = "17";
    EXPECT_EQ(GetInternalReceiptsCount(), 17);
    EXPECT_EQ(server.Sent, (QList<QByteArray>{"action=51", "exaction=5"}));
    server.Body = "x";
    EXPECT_EQ(GetCostUpdateReceiptsCount(), 0);
    EXPECT_EQ(server.Sent, (QList<QByteArray>{"action=51", "exaction=10"}));

    std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(51, false));
    auto* receipt = dynamic_cast<TCostUpdateReceipt*>(made.get());
    ASSERT_NE(receipt, nullptr);
    receipt->GetDocumentData()->Number.SetValue(QStringLiteral("KZM/1/2024"));
    receipt->SetId(12);
    const QList<QByteArray> sent = {"action=51", "exaction=3", "referentialseqno=KZM/1/2024",
                                    "referentialdocumentid=12", "referentialobjecttype=51"};
    for (const auto& [body, used] : {std::pair<QByteArray, bool>{" YES ", true}, {"NO", false}, {"yes", false}}) {
        server.Body = body;
        EXPECT_EQ(IsSeqNoUsed(receipt), used) << body.constData();
        EXPECT_EQ(server.Sent, sent);
    }
    server.Body = "OK";
    DeleteDocumentsWithSeqNo(receipt);
    QList<QByteArray> deleted = sent;
    deleted[1] = "exaction=4";
    EXPECT_EQ(server.Sent, deleted);
}

TEST_F(DocumentServices, AFailedRequestReachesTheCaller)
{
    server.Body = "FAIL\r\n13\r\nNieznana akcja";
    EXPECT_ANY_THROW(GetNextSeqNo(1, EncodeDate(2024, 1, 1), QString(), QString(), 0));
    EXPECT_ANY_THROW(GetInternalReceiptsCount());
}

TEST_F(DocumentServices, CostUpdateReceiptForAMonthIsDatedItsLastDay)
{
    struct TPeriodCase {
        int Month;
        int Year;
        bool Accepted;
        TDateTime Issued;
    };
    const TPeriodCase cases[] = {
        {2, 2016, true, EncodeDate(2016, 2, 29)}, {12, 2023, true, EncodeDate(2023, 12, 31)},
        {13, 2016, false, 0},                      {0, 2016, true, 0},
        {5, 0, true, 0},
    };
    for (const TPeriodCase& c : cases) {
        std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(51, false));
        auto* receipt = dynamic_cast<TCostUpdateReceipt*>(made.get());
        ASSERT_NE(receipt, nullptr);
        const TDateTime before = receipt->GetDocumentData()->IssueDate.GetValue();
        const uint32_t monthBefore = receipt->GetReceiptData()->UpdateMonth.GetValue();
        const uint32_t yearBefore = receipt->GetReceiptData()->UpdateYear.GetValue();
        EXPECT_EQ(PrepareNewCostUpdateReceipt(receipt, c.Month, c.Year), c.Accepted) << c.Month << "/" << c.Year;
        const bool dated = c.Accepted && c.Month != 0 && c.Year != 0;
        EXPECT_DOUBLE_EQ(receipt->GetDocumentData()->IssueDate.GetValue(), dated ? c.Issued : before);
        EXPECT_EQ(receipt->GetReceiptData()->UpdateMonth.GetValue(), dated ? uint32_t(c.Month) : monthBefore);
        EXPECT_EQ(receipt->GetReceiptData()->UpdateYear.GetValue(), dated ? uint32_t(c.Year) : yearBefore);
    }
}

TEST_F(DocumentServices, ReceiptCopiesAreNewUnnumberedAndDatedToday)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2024, 5, 17), QTime(10, 30)));
    std::unique_ptr<TBasicDataObject> sourceMade(TDataObjectFactory::CreateByType(35, false));
    auto* source = dynamic_cast<TInternalReceipt*>(sourceMade.get());
    ASSERT_NE(source, nullptr);
    source->SetId(4);
    source->GetDocumentData()->Kind.SetValue(2);
    source->GetDocumentData()->Number.SetValue(QStringLiteral("DW/1/2023"));
    source->GetDocumentData()->IssueDate.SetValue(EncodeDate(2023, 1, 1));
    source->GetDocumentData()->BookItemId.SetValue(9);
    source->GetReceiptData()->Title.SetValue(QStringLiteral("Zakup złomu"));
    source->GetReceiptData()->TransactionDate.SetValue(EncodeDate(2023, 1, 1));

    std::unique_ptr<TBasicDataObject> copyMade(TDataObjectFactory::CreateByType(35, false));
    auto* copy = dynamic_cast<TInternalReceipt*>(copyMade.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(InitInternalReceiptCopy(copy, source));
    EXPECT_EQ(copy->GetId(), 0u);
    EXPECT_EQ(copy->GetDocumentData()->Kind.GetValue(), 2u);
    EXPECT_TRUE(copy->GetDocumentData()->Number.AsString().isEmpty());
    EXPECT_EQ(copy->GetDocumentData()->BookItemId.GetValue(), 0u);
    EXPECT_EQ(copy->GetReceiptData()->Title.AsString(), QStringLiteral("Zakup złomu"));
    EXPECT_DOUBLE_EQ(copy->GetDocumentData()->IssueDate.GetValue(), EncodeDate(2024, 5, 17));
    EXPECT_DOUBLE_EQ(copy->GetReceiptData()->TransactionDate.GetValue(), EncodeDate(2024, 5, 17));

    std::unique_ptr<TBasicDataObject> costSource(TDataObjectFactory::CreateByType(51, false));
    std::unique_ptr<TBasicDataObject> costMade(TDataObjectFactory::CreateByType(51, false));
    auto* cost = dynamic_cast<TCostUpdateReceipt*>(costMade.get());
    ASSERT_NE(cost, nullptr);
    dynamic_cast<TCostUpdateReceipt&>(*costSource).GetReceiptData()->UpdateMonth.SetValue(1);
    EXPECT_TRUE(InitCostUpdateReceiptCopy(cost, costSource.get()));
    EXPECT_EQ(cost->GetReceiptData()->UpdateMonth.GetValue(), 5u);
    EXPECT_EQ(cost->GetReceiptData()->UpdateYear.GetValue(), 2024u);
    Platform::ResetClock();
}

// The framework's road to the store as AutoSaveCustomer takes it: only the insert is expected.
class TCustomerInsertLink : public Datacore::TDataServerLink {
public:
    void ExecuteQuery(uint32_t, bool, uint32_t, uint32_t, const QStringList&, Datacore::TServerLists&) override {}
    void LoadObject(TBasicDataObject&, unsigned) override {}
    uint32_t InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                          const uint32_t* dictSaveParam) override
    {
        Listed = dictSaveParam ? int(*dictSaveParam) : -1;
        InsertedType = object.GetTypeId();
        InsertedId = object.GetId();
        if (auto* customer = dynamic_cast<TCustomer*>(&object))
            InsertedName = customer->Name.AsString();
        if (duplication)
            Duplication = *duplication;
        return 77;
    }
    void UpdateObject(TBasicDataObject&, bool, const Dbstorage::TDuplicationInfo*) override {}
    void DeleteObject(TBasicDataObject&) override {}
    void ReleaseObject(TBasicDataObject&) override {}
    void DeleteObjects(uint16_t, const std::vector<uint32_t>&) override {}
    QByteArray IsInUseReply(uint16_t, const std::vector<uint32_t>&) override { return {}; }
    [[noreturn]] void RaiseInvalidServerReply() override { throw 0; }

    uint16_t InsertedType = 0;
    uint32_t InsertedId = 99;
    QString InsertedName;
    Dbstorage::TDuplicationInfo Duplication;
    int Listed = 0;
};

TEST_F(DocumentServices, AutoSavedCustomerIsANewCopyThatOverwritesADirectoryDuplicate)
{
    TCustomerInsertLink link;
    Datacore::TDataServerLink* former = Datacore::DataServerLink();
    Datacore::SetDataServerLink(&link);
    TCustomer customer;
    customer.SetId(5);
    customer.Name.SetValue(QStringLiteral("Żabka sp. z o.o."));
    AutoSaveCustomer(&customer);
    Datacore::SetDataServerLink(former);
    EXPECT_EQ(link.InsertedType, customer.GetTypeId());
    EXPECT_EQ(link.InsertedId, 0u);
    EXPECT_EQ(link.InsertedName, QStringLiteral("Żabka sp. z o.o."));
    EXPECT_EQ(link.Duplication.Duplicates, Dbstorage::TDuplicationInfo::OverwriteDuplicates);
    EXPECT_EQ(link.Duplication.DuplicationParam, 1);
    EXPECT_EQ(link.Listed, 1) << "a new customer is listed in the directory";
    EXPECT_EQ(customer.GetId(), 5u);
}

TEST_F(DocumentServices, CompanyDataTravelsBetweenSettingsAndCompany)
{
    TMySettings settings;
    settings.SetCompanyPartnership(true);
    settings.SetCompanyFirstName(QStringLiteral("Jan"));
    settings.SetCompanyLastName(QStringLiteral("Kowalski"));
    settings.SetCompanyFullName(QStringLiteral("Kowalski i Wspólnicy"));
    settings.SetCompanyVatid(QStringLiteral("5260250274"));
    settings.SetCompanyRegon(QStringLiteral("010016565"));
    settings.SetCompanyPesel(QStringLiteral("44051401458"));
    settings.SetCompanyBirthDate(EncodeDate(1944, 5, 14) + 0.75);
    settings.SetCompanyState(QStringLiteral("Polska"));
    settings.SetCompanyVoivodship(QStringLiteral("mazowieckie"));
    settings.SetCompanyCounty(QStringLiteral("warszawski"));
    settings.SetCompanyCommune(QStringLiteral("Warszawa"));
    settings.SetCompanyStreet(QStringLiteral("Świętokrzyska"));
    settings.SetCompanyHouse(QStringLiteral("12"));
    settings.SetCompanyFlat(QStringLiteral("3a"));
    settings.SetCompanyCity(QStringLiteral("Warszawa"));
    settings.SetCompanyZip(QStringLiteral("00-916"));
    settings.SetCompanyPost(QStringLiteral("Warszawa 1"));

    TCompany company;
    SettingsToCompany(&settings, &company);
    EXPECT_TRUE(company.IsPartnership.GetValue());
    EXPECT_EQ(company.Nip.AsString(), QStringLiteral("5260250274"));
    EXPECT_EQ(company.Country.AsString(), QStringLiteral("Polska"));
    EXPECT_EQ(company.Street.AsString(), QStringLiteral("Świętokrzyska"));
    EXPECT_EQ(company.PostalCode.AsString(), QStringLiteral("00-916"));
    EXPECT_DOUBLE_EQ(company.BirthDate.GetValue(), EncodeDate(1944, 5, 14));

    TMySettings back;
    CompanyToSettings(&company, &back);
    settings.SetCompanyBirthDate(EncodeDate(1944, 5, 14));
    EXPECT_EQ(back.AsString(), settings.AsString());
}

} // namespace
