// The server's CSV import, driven through the data-access client's import action: its hooks,
// and which lines it takes for duplicates of one another and of the listed objects.
#include "servertestsupport.h"

#include "billvault/server/dbserver.h"

#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/product.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/databaseclient.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"
#include "storage/request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Imports CSV text through the data-access client, as a client program would, and then looks into
// the store directly. Import gives the server's answer, Listed renders what the directory lists,
// and StoredProduct reaches into the product table. Tests that need an empty start clear the store
// or replace both store and server.
class VaultCsvImport : public Servertest::VaultServerTest {
protected:
    static void SetUpTestSuite()
    {
        // Has to come first, because the library's path on the next line is resolved against the
        // program folder.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }

    // Imports the lines into the type's table, in the mode given (none: the default); the
    // count the server answers.
    static QByteArray Import(int type, const char* columns, const char* data, int mode = 0)
    {
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        Network::TRequest& request = client.Request();
        // The client reuses its request, so without this a mode sent by one import would still be
        // there for the next one that gives none.
        request.Clear();
        request.Add("action", QStringLiteral("15"));
        request.Add("objecttype", QString::number(type));
        request.Add("columns", QString::fromUtf8(columns));
        request.Add("csvdata", QString::fromUtf8(data));
        request.Add("csvfieldseparator", QStringLiteral(";"));
        // The decimal comma is why prices in the test lines read "100,00".
        request.Add("csvdecimalseparator", QStringLiteral(","));
        if (mode != 0)
            request.Add("csvimportmode", QString::number(mode));
        return client.ExecuteToText().trimmed();
    }
    // The listed objects of the type in directory order, the values `describe` gives, a line
    // each.
    std::string Listed(int type, int directoryType, const std::function<QString(const TBasicDataObject&)>& describe)
    {
        QStringList listed;
        Dbstorage::TGlobalContainer* directory = FStore->FindContainer(directoryType);
        for (unsigned i = 0; i < directory->Count(); ++i) {
            // A directory entry carries the id of its object in its first column, not as its own
            // id.
            const uint32_t id = directory->GetObject(i)->GetProperty(0)->AsString().toUInt();
            // An entry whose object is not in the table adds no line.
            if (!FStore->FindContainer(type)->FindById(id))
                continue;
            // A fresh object is loaded by id as a whole tree, so that sub-objects such as a
            // customer's receiver can be described too.
            std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(type), false));
            object->SetId(id);
            FStore->RetrieveObjectTree(*object);
            listed << describe(*object);
        }
        return listed.join(QLatin1Char('\n')).toStdString();
    }

    // The position counts in table order, not directory order. The result is null when the object
    // there is not a product.
    const Zoreradarod::TProduct* StoredProduct(unsigned position) const
    {
        return dynamic_cast<const Zoreradarod::TProduct*>(FStore->FindContainer(17)->GetObject(position));
    }

};

TEST_F(VaultCsvImport, ProductPricesTakeTheirBaseFromWhatTheLineGives)
{
    struct TProductLineCase {
        const char* Columns;
        const char* Line;
        uint32_t Base;
        double Rate;
        double Net;   // grosz
        double Gross; // grosz
        uint8_t Decimals;
    };
    // When net and gross are both given, they are checked against each other. Net 100,00 at 23%
    // makes 123,00, so a gross of 123,00 keeps net as the base. A gross of 124,00 does not fit, so
    // it becomes the base and net is 12400 / 1.23 = 10081.30, rounded to 10081 grosz. A third
    // decimal, as in 100,005, raises the resolution to 4 and keeps 10000.5 * 1.08 = 10800.54
    // unrounded. Rate -1 adds no tax, so both prices are equal.
    const TProductLineCase cases[] = {
        {"462;464;466;468;467", "Deska;szt.;100,00;23;123,00", 1, 2300, 10000, 12300, 2},
        {"462;464;466;468;467", "Deska;szt.;100,00;23;124,00", 2, 2300, 10081, 12400, 2},
        {"462;464;466;468", "Deska;szt.;100,00;23", 1, 2300, 10000, 12300, 2},
        {"462;464;467;468", "Deska;szt.;123,00;23", 2, 2300, 10000, 12300, 2},
        {"462;464;466;468", "Deska;szt.;100,005;8", 1, 800, 10000.5, 10800.54, 4},
        {"462;464;466;468", "Deska;szt.;100,00;-1", 1, -1, 10000, 10000, 2},
    };
    for (const TProductLineCase& c : cases) {
        // Empties the store so that the product of this case is the one at position 0.
        FStore->ClearAll();
        ASSERT_EQ(Import(17, c.Columns, c.Line), "1") << c.Line;
        const Zoreradarod::TProduct* product = StoredProduct(0);
        ASSERT_NE(product, nullptr);
        // Base 1 means that the prices follow from net, base 2 that they follow from gross.
        EXPECT_EQ(product->CalcBy.GetValue(), c.Base) << c.Line;
        EXPECT_EQ(product->TaxRate.GetValue(), c.Rate) << c.Line;
        // The raw value has four decimals of a zloty, thus two more than grosz: 10000.5 grosz
        // becomes 1000050. Rounding is needed because a double such as 10800.54 times 100 may miss
        // the whole number slightly.
        EXPECT_EQ(product->NetPrice.GetValue(), Currency::FromRaw(std::llround(c.Net * 100))) << c.Line;
        EXPECT_EQ(product->GrossPrice.GetValue(), Currency::FromRaw(std::llround(c.Gross * 100))) << c.Line;
        EXPECT_EQ(product->PriceResolution.GetValue(), c.Decimals) << c.Line;
    }
}

// One line fills the customer and two dependent entries: columns 439 to 442 hold name, address,
// NIP and use flag of the receiver, 443 and 446 name and use flag of the payer.
TEST_F(VaultCsvImport, CustomerReceiverAndPayerEntries)
{
    ASSERT_EQ(Import(16, "422;439;440;441;442;443;446", "Firma;Odbiorca;Ulica 1;5260250274;1;Płatnik;0"), "1");
    auto stored = std::unique_ptr<TBasicDataObject>(TDataObjectFactory::CreateByType(16, false));
    // The id is taken from the table because the server chose it. The customer is then reloaded as
    // a tree to bring in its recipient entries.
    stored->SetId(FStore->FindContainer(16)->GetObject(0)->GetId());
    FStore->RetrieveObjectTree(*stored);
    const auto* customer = dynamic_cast<const Zoreradarod::TCustomer*>(stored.get());
    ASSERT_NE(customer, nullptr);
    const Zoreradarod::TActualRecipient* receiver = customer->GetActualRecipients()->FindRole1();
    const Zoreradarod::TActualRecipient* payer = customer->GetActualRecipients()->FindRole2();
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(payer, nullptr);
    EXPECT_EQ(receiver->GetCustomer()->Name.GetValue(), QStringLiteral("Odbiorca"));
    EXPECT_EQ(receiver->GetCustomer()->Address.GetValue(), QStringLiteral("Ulica 1"));
    EXPECT_EQ(receiver->GetCustomer()->Nip.GetValue(), QStringLiteral("5260250274"));
    EXPECT_TRUE(receiver->Use.GetValue());
    EXPECT_EQ(payer->GetCustomer()->Name.GetValue(), QStringLiteral("Płatnik"));
    // A zero in the use column still creates the payer's entry and only turns its flag off.
    EXPECT_FALSE(payer->Use.GetValue());
}

// Name, NIP, PESEL and the receiver's name.
QString DescribeCustomer(const TBasicDataObject& object)
{
    // Casting to a reference throws on another class, so a wrong object fails the test instead of
    // yielding an empty description.
    const auto& customer = dynamic_cast<const Zoreradarod::TCustomer&>(object);
    const Zoreradarod::TActualRecipient* receiver = customer.GetActualRecipients()->FindRole1();
    // Without a receiver the last field is empty but its separator stays, as in
    // "Beta|123-456-32-18||".
    const QString party = receiver && receiver->GetCustomer() ? receiver->GetCustomer()->Name.AsString() : QString();
    return QStringList{customer.Name.AsString(), customer.Nip.AsString(), customer.Pesel.AsString(), party}.join(
        QLatin1Char('|'));
}

// Name, unit and fiscal name.
QString DescribeProduct(const TBasicDataObject& object)
{
    const auto& product = dynamic_cast<const Zoreradarod::TProduct&>(object);
    return QStringList{product.Name.AsString(), product.UnitType.AsString(), product.FiscalName.AsString()}.join(
        QLatin1Char('|'));
}

// An update takes the record as the hooks left it: the receiver's entry of a customer and the
// prices a product works out from the one the line gives.
TEST_F(VaultCsvImport, AnUpdateCarriesWhatTheHooksPutIntoTheRecord)
{
    // Modes 3 and 4 are the ones that change objects already listed; mode 1 replaces the list and
    // mode 2 leaves existing objects alone.
    for (int mode : {3, 4}) {
        // Each mode starts from an empty store. The server is bound to the store given at
        // construction, so it must be rebuilt on the new one and registered again before the next
        // import.
        FStore = std::make_unique<Dbstorage::TDBStorage>();
        FServer = std::make_unique<Network::TDBServer>(*FStore);
        Network::RegisterDBServer(FServer.get());
        ASSERT_EQ(Import(16, "422;439", "Firma;Stary odbiorca", 1), "1");
        ASSERT_EQ(Import(17, "462;464;466;468", "Deska;szt.;100,00;23", 1), "1");

        EXPECT_EQ(Import(16, "422;439", "Firma;Nowy odbiorca", mode), "1") << mode;
        EXPECT_EQ(Listed(16, 18, DescribeCustomer), "Firma|||Nowy odbiorca") << mode;

        EXPECT_EQ(Import(17, "462;464;466;468", "Deska;szt.;200,00;23", mode), "1") << mode;
        const Zoreradarod::TProduct* product = StoredProduct(0);
        ASSERT_NE(product, nullptr);
        // 200,00 is 2000000 in raw units, and with 23% added the gross price is 246,00 or 2460000.
        // The old gross of 123,00 would show that the recalculated price was lost in the update.
        EXPECT_EQ(product->NetPrice.GetValue(), Currency::FromRaw(2000000)) << mode;
        EXPECT_EQ(product->GrossPrice.GetValue(), Currency::FromRaw(2460000)) << mode;
        // A second product here would mean that the line was added instead of updating the stored
        // one.
        EXPECT_EQ(FStore->FindContainer(17)->Count(), 1u) << mode;
    }
}

// Joins with line feeds and without a trailing one, exactly as Listed does, so both sides can be
// compared as strings. No lines give an empty string.
std::string Lines(const std::vector<const char*>& lines)
{
    std::string text;
    for (const char* line : lines)
        text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

// One import tried in four modes. Answer and Listed are indexed by mode minus one, so entry 0
// belongs to mode 1.
struct TVaultImportCase {
    const char* Name;
    int Type;
    const char* Columns;
    const char* Stored; // imported first, replacing the table
    const char* Csv;
    // Per mode 1 to 4: the server's answer and the listed objects afterwards.
    const char* Answer[4];
    std::vector<const char*> Listed[4];
};

// Each case runs in all modes on the same stored objects. Mode 1 replaces the list by the distinct
// lines, mode 2 adds just the lines that meet nothing, mode 3 only updates what is met, and mode 4
// updates and adds the rest. Repeated lines within the CSV count once, so eight lines that form
// four pairs answer 4 in modes 1, 3 and 4.
TEST_F(VaultCsvImport, FindsTheSameDuplicatesInEveryMode)
{
    // The same NIP with another receiver is another customer; a PESEL meets the same digits.
    const char* customers = "Alfa;526-025-02-74;;\r\nAlfa Oddział;526-025-02-74;;Odbiorca A\r\n"
                            "Kowalski;;85010112345;\r\nNowak;brak;;\r\n";
    // What the stored lines above must look like once listed; it serves as the starting state and
    // as the base of the expected lists.
    const std::vector<const char*> customersBefore = {"Alfa|526-025-02-74||", "Alfa Oddział|526-025-02-74||Odbiorca A",
                                                      "Kowalski||85010112345|", "Nowak|brak||"};
    const char* products = "Deska;szt.;DESKA SOSNOWA\r\nGwóźdź;kg;\r\n";
    const std::vector<const char*> productsBefore = {"Deska|szt.|DESKA SOSNOWA", "Gwóźdź|kg|"};
    // Takes the first list by value, so the shared starting list stays unchanged for the other
    // cases.
    auto plus = [](std::vector<const char*> before, std::vector<const char*> added) {
        before.insert(before.end(), added.begin(), added.end());
        return before;
    };
    // Lines are also matched against earlier lines of the same CSV. In the products case, mode 2
    // adds just "Klej": "KLEJ" repeats it, and "Taśma" meets the fiscal name of the "GWÓŹDŹ" line
    // before it, although the stored product has none. In mode 4 "deska" first clears the stored
    // fiscal name, so "Listwa" no longer meets it and is added.
    const TVaultImportCase cases[] = {
        {"customers without duplicates", 16, "422;424;432;439", customers,
         "Beta;123-456-32-18;;\r\nZeta;;92020212345;\r\nOmega;;;\r\n",
         {"3", "3", "0", "3"},
         {{"Beta|123-456-32-18||", "Zeta||92020212345|", "Omega|||"},
          plus(customersBefore, {"Beta|123-456-32-18||", "Zeta||92020212345|", "Omega|||"}),
          customersBefore,
          plus(customersBefore, {"Beta|123-456-32-18||", "Zeta||92020212345|", "Omega|||"})}},
        {"customers with every field duplicated", 16, "422;424;432;439", customers,
         "Alfa;526-025-02-74;;\r\nAlfa;526-025-02-74;;\r\nAlfa Oddział;526-025-02-74;;Odbiorca A\r\n"
         "Alfa Oddział;526-025-02-74;;Odbiorca A\r\nKowalski;;85010112345;\r\nKowalski;;85010112345;\r\n"
         "Nowak;brak;;\r\nNowak;brak;;\r\n",
         {"4", "0", "4", "4"},
         {{"Alfa|526-025-02-74||", "Alfa Oddział|526-025-02-74||Odbiorca A", "Kowalski||85010112345|",
           "Nowak|brak||"},
          customersBefore, customersBefore, customersBefore}},
        // NIPs meet in their letters and digits, PESELs in their digits, names and receivers'
        // names in any case; a name with blanks around it is another name. An update takes
        // the whole record, the receiver's entry included.
        {"customers in mixed case and with blanks", 16, "422;424;432;439", customers,
         "ALFA;5260250274;;\r\nalfa oddział;526 025 02 74;;ODBIORCA A\r\nkowalski;;850101-12345;\r\n"
         " NOWAK ;;;\r\nnowak;-;;\r\n",
         {"5", "1", "4", "5"},
         {{"ALFA|5260250274||", "alfa oddział|526 025 02 74||ODBIORCA A", "kowalski||850101-12345|",
           " NOWAK |||", "nowak|-||"},
          plus(customersBefore, {" NOWAK |||"}),
          {"ALFA|5260250274||", "alfa oddział|526 025 02 74||ODBIORCA A", "kowalski||850101-12345|",
           "nowak|-||"},
          {"ALFA|5260250274||", "alfa oddział|526 025 02 74||ODBIORCA A", "kowalski||850101-12345|",
           "nowak|-||", " NOWAK |||"}}},
        // A PESEL without a digit meets every customer with neither NIP nor PESEL, and the
        // lines after it of that kind go with it.
        {"customers whose PESEL is written as none", 16, "422;424;432;439", customers,
         "Wiśniewska;;brak;\r\nZieliński;;;\r\nKowalska;;-;\r\n",
         {"1", "0", "1", "1"},
         {{"Wiśniewska||brak|"},
          customersBefore,
          {"Alfa|526-025-02-74||", "Alfa Oddział|526-025-02-74||Odbiorca A", "Kowalski||85010112345|",
           "Wiśniewska||brak|"},
          {"Alfa|526-025-02-74||", "Alfa Oddział|526-025-02-74||Odbiorca A", "Kowalski||85010112345|",
           "Wiśniewska||brak|"}}},
        // Products meet by name, or by fiscal name when both have one, in any case. The first
        // line's update empties the fiscal name the second line would have met.
        {"products", 17, "462;464;472", products,
         "deska;szt.;\r\nListwa;m;deska sosnowa\r\nKlej;l;\r\nKLEJ;l;\r\nGWÓŹDŹ;szt.;Gwóźdź\r\nTaśma;m;gwóźdź\r\n",
         {"4", "1", "2", "4"},
         {{"deska|szt.|", "Listwa|m|deska sosnowa", "Klej|l|", "GWÓŹDŹ|szt.|Gwóźdź"},
          plus(productsBefore, {"Klej|l|"}),
          {"deska|szt.|", "GWÓŹDŹ|szt.|Gwóźdź"},
          {"deska|szt.|", "GWÓŹDŹ|szt.|Gwóźdź", "Listwa|m|deska sosnowa", "Klej|l|"}}},
    };
    for (const TVaultImportCase& c : cases) {
        const bool isCustomer = c.Type == 16;
        const auto describe = isCustomer ? DescribeCustomer : DescribeProduct;
        // Objects and their listing live in separate tables: 16 is listed by 18, and 17 by 19.
        const int directoryType = isCustomer ? 18 : 19;
        for (int mode = 1; mode <= 4; ++mode) {
            // A new store for each mode keeps the result of one mode from becoming the starting
            // state of the next.
            FStore = std::make_unique<Dbstorage::TDBStorage>();
            FServer = std::make_unique<Network::TDBServer>(*FStore);
            Network::RegisterDBServer(FServer.get());
            const auto& before = isCustomer ? customersBefore : productsBefore;
            // Asserted rather than expected, since the comparisons below mean nothing if the
            // starting objects were not stored as assumed.
            ASSERT_EQ(Import(c.Type, c.Columns, c.Stored, 1), QByteArray::number(qsizetype(before.size())));
            ASSERT_EQ(Listed(c.Type, directoryType, describe), Lines(before));

            const auto& expected = c.Listed[mode - 1];
            EXPECT_EQ(Import(c.Type, c.Columns, c.Csv, mode), QByteArray(c.Answer[mode - 1]))
                << c.Name << ", mode " << mode;
            // Comparing the joined text checks the order as well. Updated objects keep their place
            // and added ones follow, which is why mode 4 lists "nowak" before " NOWAK " although
            // the CSV has them the other way round.
            EXPECT_EQ(Listed(c.Type, directoryType, describe), Lines(expected))
                << c.Name << ", mode " << mode;
        }
    }
}

} // namespace
