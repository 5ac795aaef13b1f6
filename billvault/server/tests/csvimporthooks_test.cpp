// The server's CSV import hooks, driven through the data-access client's import action.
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

namespace {

class VaultCsvImport : public Servertest::VaultServerTest {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }

    // Imports the lines into an empty table of the type; the count the server answers.
    static QByteArray Import(int type, const char* columns, const char* data)
    {
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        Network::TRequest& request = client.Request();
        request.Clear();
        request.Add("action", QStringLiteral("15"));
        request.Add("objecttype", QString::number(type));
        request.Add("columns", QString::fromUtf8(columns));
        request.Add("csvdata", QString::fromUtf8(data));
        request.Add("csvfieldseparator", QStringLiteral(";"));
        request.Add("csvdecimalseparator", QStringLiteral(","));
        return client.ExecuteToText().trimmed();
    }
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
    const TProductLineCase cases[] = {
        {"462;464;466;468;467", "Deska;szt.;100,00;23;123,00", 1, 2300, 10000, 12300, 2},
        {"462;464;466;468;467", "Deska;szt.;100,00;23;124,00", 2, 2300, 10081, 12400, 2},
        {"462;464;466;468", "Deska;szt.;100,00;23", 1, 2300, 10000, 12300, 2},
        {"462;464;467;468", "Deska;szt.;123,00;23", 2, 2300, 10000, 12300, 2},
        {"462;464;466;468", "Deska;szt.;100,005;8", 1, 800, 10000.5, 10800.54, 4},
        {"462;464;466;468", "Deska;szt.;100,00;-1", 1, -1, 10000, 10000, 2},
    };
    for (const TProductLineCase& c : cases) {
        FStore->ClearAll();
        ASSERT_EQ(Import(17, c.Columns, c.Line), "1") << c.Line;
        const Zoreradarod::TProduct* product = StoredProduct(0);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->CalcBy.GetValue(), c.Base) << c.Line;
        EXPECT_EQ(product->TaxRate.GetValue(), c.Rate) << c.Line;
        EXPECT_EQ(product->NetPrice.GetValue(), Currency::FromRaw(std::llround(c.Net * 100))) << c.Line;
        EXPECT_EQ(product->GrossPrice.GetValue(), Currency::FromRaw(std::llround(c.Gross * 100))) << c.Line;
        EXPECT_EQ(product->PriceResolution.GetValue(), c.Decimals) << c.Line;
    }
}

TEST_F(VaultCsvImport, CustomerReceiverAndPayerEntries)
{
    ASSERT_EQ(Import(16, "422;439;440;441;442;443;446", "Firma;Odbiorca;Ulica 1;5260250274;1;Płatnik;0"), "1");
    auto stored = std::unique_ptr<TBasicDataObject>(TDataObjectFactory::CreateByType(16, false));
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
    EXPECT_FALSE(payer->Use.GetValue());
}

} // namespace
