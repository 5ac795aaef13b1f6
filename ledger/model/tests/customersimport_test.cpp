// The customers' CSV import through the ledger's data server (action 15): which lines are
// taken for duplicates, of one another and of the listed customers, in every import mode.
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "storetest.h"

#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <QBuffer>

#include <memory>

using namespace Qmdataspace;

namespace {

class CustomersImport : public Ledgertest::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }

    // A store of its own for each round: a cleared table keeps its last id.
    void Renew() { Store = std::make_unique<Dbstorage::TDBStorage>(); }

    // A stored customer listed in the customers' directory.
    void AddListed(const char* name, const char* vatId)
    {
        auto* customer = new TCustomer(nullptr, 0, true);
        customer->Name.SetValue(QString::fromUtf8(name));
        customer->Address.SetValue(QStringLiteral("ul. Stara 1"));
        customer->VatId.SetValue(QString::fromUtf8(vatId));
        ASSERT_GE(Store->FindContainer(16)->Insert(customer), 0);
        AddDirectoryItem(customer->GetId());
    }
    void AddDirectoryItem(uint32_t customerId)
    {
        auto* item = new TCustomersDirItem(nullptr, 0, true);
        item->CustomerId.SetValue(customerId);
        ASSERT_GE(Store->FindContainer(17)->Insert(item), 0);
    }

    // The import's request as the exchange sends it, with all three columns; the server's
    // answer without its check line.
    QByteArray Import(const char* csv, int mode)
    {
        Network::TRequest request;
        request.Add("action", QStringLiteral("15"));
        request.Add("objecttype", QStringLiteral("16"));
        request.Add("columns", QStringLiteral("202;203;204"));
        request.Add("csvfieldseparator", QStringLiteral(";"));
        request.Add("csvimportmode", QString::number(mode));
        request.Add("csvdata", QString::fromUtf8(csv));
        QList<QByteArray> lines;
        request.WriteToStrings(lines, 0);
        QBuffer reply;
        reply.open(QIODevice::ReadWrite);
        Network::TDBServer server{*Store};
        server.Execute(lines, reply);
        return Network::TextToLines(reply.data()).value(0);
    }

    // The listed customers in directory order, "id:name|address|VAT id" each.
    QStringList Listed()
    {
        QStringList listed;
        Dbstorage::TGlobalContainer* directory = Store->FindContainer(17);
        Dbstorage::TGlobalContainer* customers = Store->FindContainer(16);
        for (unsigned i = 0; i < directory->Count(); ++i) {
            const auto* item = dynamic_cast<const TCustomersDirItem*>(directory->GetObject(i));
            const auto* customer = dynamic_cast<const TCustomer*>(customers->FindById(item->CustomerId.GetValue()));
            if (!customer)
                continue;
            listed << QStringLiteral("%1:%2|%3|%4")
                          .arg(customer->GetId())
                          .arg(customer->Name.AsString(), customer->Address.AsString(), customer->VatId.AsString());
        }
        return listed;
    }

    std::unique_ptr<Dbstorage::TDBStorage> Store;
};

// Five listed customers (ids 1 to 5) and, between the third and the fourth, a directory item
// naming a customer that is not stored.
const char* const ListedBefore[] = {
    "1:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46",
    "2:Beta|ul. Stara 1|",
    "3:Beta|ul. Stara 1|999 000 11 22",
    "4:Gamma|ul. Stara 1|-",
    "5:Delta|ul. Stara 1|PL 111-222-33-44",
};

struct TImportCase {
    const char* Name;
    const char* Csv;
    // Per mode 1 to 4: the server's answer and the listed customers afterwards.
    const char* Answer[4];
    std::vector<const char*> Listed[4];
};

TEST_F(CustomersImport, FindsTheSameDuplicatesInEveryMode)
{
    const std::vector<const char*> before(std::begin(ListedBefore), std::end(ListedBefore));
    auto plus = [&before](std::vector<const char*> added) {
        std::vector<const char*> all = before;
        all.insert(all.end(), added.begin(), added.end());
        return all;
    };
    const TImportCase cases[] = {
        {"no duplicates",
         "Nowa Firma;ul. Polna 1;123-456-32-18\r\nKowalski Jan;ul. Leśna 2;\r\nZeta;;brak\r\n",
         {"3", "3", "0", "3"},
         {{"6:Nowa Firma|ul. Polna 1|123-456-32-18", "7:Kowalski Jan|ul. Leśna 2|", "8:Zeta||brak"},
          plus({"6:Nowa Firma|ul. Polna 1|123-456-32-18", "7:Kowalski Jan|ul. Leśna 2|", "8:Zeta||brak"}),
          before,
          plus({"6:Nowa Firma|ul. Polna 1|123-456-32-18", "7:Kowalski Jan|ul. Leśna 2|", "8:Zeta||brak"})}},
        // Each listed customer's line twice; the second Beta, with its VAT id, meets the
        // first one's line, which has none, and goes with it as one customer.
        {"every field duplicated",
         "Alfa Sp. z o.o.;ul. Stara 1;526-000-12-46\r\nAlfa Sp. z o.o.;ul. Stara 1;526-000-12-46\r\n"
         "Beta;ul. Stara 1;\r\nBeta;ul. Stara 1;\r\nBeta;ul. Stara 1;999 000 11 22\r\n"
         "Gamma;ul. Stara 1;-\r\nGamma;ul. Stara 1;-\r\n"
         "Delta;ul. Stara 1;PL 111-222-33-44\r\nDelta;ul. Stara 1;PL 111-222-33-44\r\n",
         {"4", "0", "5", "5"},
         {{"6:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46", "7:Beta|ul. Stara 1|", "8:Gamma|ul. Stara 1|-",
           "9:Delta|ul. Stara 1|PL 111-222-33-44"},
          before,
          {"1:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46", "2:Beta|ul. Stara 1|", "3:Beta|ul. Stara 1|",
           "4:Gamma|ul. Stara 1|-", "5:Delta|ul. Stara 1|PL 111-222-33-44"},
          {"1:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46", "2:Beta|ul. Stara 1|", "3:Beta|ul. Stara 1|",
           "4:Gamma|ul. Stara 1|-", "5:Delta|ul. Stara 1|PL 111-222-33-44"}}},
        // Names meet in any case but not with blanks around them; VAT ids meet in their
        // letters and digits, where the case counts; a line without a VAT id meets every
        // customer of its name. Updates take the names and VAT ids of the lines.
        {"mixed case and blanks",
         "ALFA SP. Z O.O.;ul. Nowa 1;5260001246\r\nbeta;;   \r\nBETA;;999-000-11-22\r\n"
         "delta;;pl1112223344\r\n Gamma ;;\r\n;;\r\n;;\r\nŻółw;;\r\nŻÓŁW;;\r\n",
         {"6", "4", "3", "7"},
         {{"6:ALFA SP. Z O.O.|ul. Nowa 1|5260001246", "7:beta||   ", "8:delta||pl1112223344", "9: Gamma ||",
           "10:||", "11:Żółw||"},
          plus({"6:delta||pl1112223344", "7: Gamma ||", "8:||", "9:Żółw||"}),
          {"1:ALFA SP. Z O.O.|ul. Nowa 1|5260001246", "2:beta||   ", "3:beta||   ", "4:Gamma|ul. Stara 1|-",
           "5:Delta|ul. Stara 1|PL 111-222-33-44"},
          {"1:ALFA SP. Z O.O.|ul. Nowa 1|5260001246", "2:beta||   ", "3:beta||   ", "4:Gamma|ul. Stara 1|-",
           "5:Delta|ul. Stara 1|PL 111-222-33-44", "6:delta||pl1112223344", "7: Gamma ||", "8:||",
           "9:Żółw||"}}},
        // The second line's VAT id is the third listed customer's until the first line's
        // update takes it away.
        {"an update changes what later lines meet",
         "beta;;\r\nKappa;;999 000 11 22\r\n",
         {"2", "0", "2", "3"},
         {{"6:beta||", "7:Kappa||999 000 11 22"},
          before,
          {"1:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46", "2:beta||", "3:beta||", "4:Gamma|ul. Stara 1|-",
           "5:Delta|ul. Stara 1|PL 111-222-33-44"},
          {"1:Alfa Sp. z o.o.|ul. Stara 1|526-000-12-46", "2:beta||", "3:beta||", "4:Gamma|ul. Stara 1|-",
           "5:Delta|ul. Stara 1|PL 111-222-33-44", "6:Kappa||999 000 11 22"}}},
    };
    for (const TImportCase& c : cases) {
        for (int mode = 1; mode <= 4; ++mode) {
            Renew();
            AddListed("Alfa Sp. z o.o.", "526-000-12-46");
            AddListed("Beta", "");
            AddListed("Beta", "999 000 11 22");
            AddDirectoryItem(4711);
            AddListed("Gamma", "-");
            AddListed("Delta", "PL 111-222-33-44");
            ASSERT_EQ(Listed(), QStringList(before.begin(), before.end()));

            const auto& expected = c.Listed[mode - 1];
            EXPECT_EQ(Import(c.Csv, mode), QByteArray(c.Answer[mode - 1])) << c.Name << ", mode " << mode;
            EXPECT_EQ(Listed(), QStringList(expected.begin(), expected.end())) << c.Name << ", mode " << mode;
        }
    }
}

} // namespace
