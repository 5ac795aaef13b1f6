#include "billvault/queries/tests/masterdatatest.h"

#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"
#include "invoices/model/customersdiritem.h"

#include <functional>
#include <initializer_list>

namespace {

using Dbstorage::TQueryData;

struct TCustomerListParty {
    uint32_t Role;
    const char* Name;
    bool Use;
};

// Customers named by the directory in the order: the full customer, the one with only a
// payer, an id no customer has, the full customer again, the bare one. A fourth customer is
// in the table but not in the directory.
class CustomerListQueries : public Masterdatatest::MasterDataQueryTest {
protected:
    void SetUp() override
    {
        MasterDataQueryTest::SetUp();
        FullId = AddCustomer(u"Zakład „Gałąź” Łódź", {{1, "Odbiorca pierwszy", true},
                                                       {2, "Płatnik", false},
                                                       {1, "Odbiorca drugi", true}},
                             [](Zoreradarod::TCustomer& customer) {
                                 customer.Address.SetValue(QStringLiteral("ul. Źródlana 7\r\n90-001 Łódź"));
                                 customer.Nip.SetValue(QStringLiteral("725-000-00-17"));
                                 customer.Pesel.SetValue(QStringLiteral("80010112345"));
                                 customer.Account.SetValue(QStringLiteral("PL61109010140000071219812874"));
                                 customer.IdNo.SetValue(QStringLiteral("ABC123456"));
                                 customer.IdIssuer.SetValue(QStringLiteral("Prezydent Miasta Łodzi"));
                                 customer.IdDate.SetValue(EncodeDate(2015, 6, 30));
                                 customer.Discount.SetValue(0.05);
                                 customer.Phone.SetValue(QStringLiteral("42 000 00 00"));
                                 customer.Fax.SetValue(QStringLiteral("42 000 00 01"));
                                 customer.Email.SetValue(QStringLiteral("biuro@galaz.pl"));
                                 customer.Website.SetValue(QStringLiteral("galaz.pl"));
                                 customer.Remarks.SetValue(QStringLiteral("stały klient\r\ndrugi wiersz"));
                             });
        PayerOnlyId = AddCustomer(u"Sklep Ewa", {{2, "Płatnik Ewy", true}}, nullptr);
        BareId = AddCustomer(u"Jan Nowak", {}, nullptr);
        AddCustomer(u"Poza katalogiem", {}, nullptr);
        for (uint32_t id : {FullId, PayerOnlyId, 99u, FullId, BareId})
            AddToDirectory(id);
    }

    uint32_t AddCustomer(const char16_t* name, std::initializer_list<TCustomerListParty> parties,
                         const std::function<void(Zoreradarod::TCustomer&)>& more)
    {
        Zoreradarod::TCustomer customer;
        customer.Name.SetValue(QString::fromUtf16(name));
        for (const TCustomerListParty& p : parties) {
            Zoreradarod::TActualRecipient* party = customer.GetActualRecipients()->AddNewTyped();
            party->Role.SetValue(p.Role);
            party->Use.SetValue(p.Use);
            party->GetCustomer()->Name.SetValue(QString::fromUtf8(p.Name));
            party->GetCustomer()->Address.SetValue(QString::fromUtf8(p.Name) + QStringLiteral(", adres"));
            party->GetCustomer()->Nip.SetValue(QStringLiteral("NIP ") + QString::fromUtf8(p.Name));
        }
        if (more)
            more(customer);
        Store->InsertObjectTree(customer);
        return customer.GetId();
    }

    void AddToDirectory(uint32_t id)
    {
        Zoreradarod::TCustomersDirItem item;
        item.CustomerId.SetValue(id);
        Store->InsertObjectTree(item);
    }

    uint32_t FullId = 0;
    uint32_t PayerOnlyId = 0;
    uint32_t BareId = 0;
};

TEST_F(CustomerListQueries, TheFullListWalksTheDirectory)
{
    const TQueryData query = Run(18, {"ignored"});
    EXPECT_EQ(query.ColumnNumbers,
              (QList<QByteArray>{"421", "422", "423", "424", "432", "429", "433", "434", "435", "437", "425", "426",
                                 "427", "428", "438", "439", "440", "441", "442", "443", "444", "445", "446"}));
    EXPECT_EQ(query.ColumnTypes, (QList<QByteArray>{"3", "6", "10", "6", "6", "6", "6", "6", "8", "4", "6", "6", "6",
                                                    "6", "10", "6", "10", "6", "1", "6", "10", "6", "1"}));
    // The id no customer has gives no row; the customer named twice comes twice.
    const QByteArray full = QByteArray::number(FullId);
    EXPECT_EQ(ColumnOf(query, "421"),
              (QList<QByteArray>{full, QByteArray::number(PayerOnlyId), full, QByteArray::number(BareId)}));

    // The first receiver of two is shown; the payer's use flag is its own.
    EXPECT_EQ(RowOf(query, 0),
              (QList<QByteArray>{full,
                                 QStringLiteral("Zakład „Gałąź” Łódź").toUtf8(),
                                 QStringLiteral("ul. Źródlana 7\r\n90-001 Łódź").toUtf8(),
                                 "725-000-00-17",
                                 "80010112345",
                                 "PL61109010140000071219812874",
                                 "ABC123456",
                                 QStringLiteral("Prezydent Miasta Łodzi").toUtf8(),
                                 "2015-06-30",
                                 "0.050000",
                                 "42 000 00 00",
                                 "42 000 00 01",
                                 "biuro@galaz.pl",
                                 "galaz.pl",
                                 QStringLiteral("stały klient\r\ndrugi wiersz").toUtf8(),
                                 "Odbiorca pierwszy",
                                 "Odbiorca pierwszy, adres",
                                 "NIP Odbiorca pierwszy",
                                 "1",
                                 QStringLiteral("Płatnik").toUtf8(),
                                 QStringLiteral("Płatnik, adres").toUtf8(),
                                 QStringLiteral("NIP Płatnik").toUtf8(),
                                 "0"}));
    // A payer alone: an empty receiver with "0"; a bare customer: both empty, the model's
    // default date of the identity document and no discount.
    EXPECT_EQ(RowOf(query, 1).mid(15),
              (QList<QByteArray>{"", "", "", "0", QStringLiteral("Płatnik Ewy").toUtf8(),
                                 QStringLiteral("Płatnik Ewy, adres").toUtf8(),
                                 QStringLiteral("NIP Płatnik Ewy").toUtf8(), "1"}));
    EXPECT_EQ(RowOf(query, 3).mid(15), (QList<QByteArray>{"", "", "", "0", "", "", "", "0"}));
    EXPECT_EQ(RowOf(query, 3)[8], QByteArray("2000-01-01"));
    EXPECT_EQ(RowOf(query, 3)[9], QByteArray("0.000000"));
}

struct TCustomerWidthCase {
    uint32_t Query;
    QList<QString> Parameters;
    qsizetype Columns;
};

TEST_F(CustomerListQueries, TheFirstParameterWidensTheShortList)
{
    const TCustomerWidthCase cases[] = {
        {16, {}, 4},      {16, {"0"}, 4},       {16, {""}, 4},  {16, {"abc"}, 4}, {16, {"1"}, 7},
        {16, {"x1"}, 7},  {16, {"0", "1"}, 4},  {23, {}, 4},    {23, {"1"}, 7},   {23, {"-2"}, 7},
    };
    for (const TCustomerWidthCase& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        const QString what = QString::number(c.Query) + u' ' + c.Parameters.join(u',');
        EXPECT_EQ(query.ColumnNumbers.size(), c.Columns) << what.toStdString();
        EXPECT_EQ(RowCount(query), 4) << what.toStdString();
        EXPECT_EQ(query.Rows.size(), 4 * c.Columns) << what.toStdString();
    }
    const TQueryData wide = Run(23, {"1"});
    EXPECT_EQ(wide.ColumnNumbers, (QList<QByteArray>{"421", "422", "423", "424", "432", "443", "439"}));
    EXPECT_EQ(wide.ColumnTypes, (QList<QByteArray>{"3", "6", "10", "6", "6", "6", "6"}));
    // The payer's name before the receiver's.
    EXPECT_EQ(RowOf(wide, 0).mid(4), (QList<QByteArray>{"80010112345", QStringLiteral("Płatnik").toUtf8(),
                                                        "Odbiorca pierwszy"}));
    EXPECT_EQ(RowOf(wide, 1).mid(4), (QList<QByteArray>{"", QStringLiteral("Płatnik Ewy").toUtf8(), ""}));
    const TQueryData narrow = Run(16);
    EXPECT_EQ(RowOf(narrow, 2), (QList<QByteArray>{QByteArray::number(FullId),
                                                   QStringLiteral("Zakład „Gałąź” Łódź").toUtf8(),
                                                   QStringLiteral("ul. Źródlana 7\r\n90-001 Łódź").toUtf8(),
                                                   "725-000-00-17"}));
}

TEST_F(CustomerListQueries, AnEmptyDirectoryListsNoCustomer)
{
    Store->ClearContainer(18);
    for (uint32_t id : {16u, 18u, 23u}) {
        const TQueryData query = Run(id, {"1"});
        EXPECT_FALSE(query.ColumnNumbers.isEmpty()) << id;
        EXPECT_TRUE(query.Rows.isEmpty()) << id;
    }
}

} // namespace
