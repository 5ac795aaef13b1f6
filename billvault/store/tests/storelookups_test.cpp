#include "storetestbase.h"

#include "billvault/store/storelookups.h"

#include "platform/os/resources.h"

namespace {

using Storetest::OrdwellStoreTest;

TEST(OrdwellDocumentClasses, SortDocumentTypesIntoTheirGroups)
{
    for (int type = 0; type <= 25; ++type) {
        EXPECT_EQ(Dbstorage::IsSaleDocumentType(unsigned(type)), type >= 1 && type <= 10) << type;
        EXPECT_EQ(Dbstorage::IsPaymentDocumentType(type), type >= 11 && type <= 13) << type;
        EXPECT_EQ(Dbstorage::IsStockDocumentType(type), type >= 18 && type <= 21) << type;
    }
    for (int type : {0, 1, 2, 3, 5, 6, 7, 8, 9, 16, 17, 23, 24, 100})
        EXPECT_TRUE(Dbstorage::IsPayableDocumentType(type)) << type;
    for (int type : {4, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22})
        EXPECT_FALSE(Dbstorage::IsPayableDocumentType(type)) << type;
}

TEST(OrdwellValueTexts, RatesAndAmountsAsTheResultsShowThem)
{
    EXPECT_EQ(Dbstorage::VatRateToText(2300), QStringLiteral("23"));
    EXPECT_EQ(Dbstorage::VatRateToText(550), QStringLiteral("5.5"));
    EXPECT_EQ(Dbstorage::VatRateToText(0), QStringLiteral("0"));
    EXPECT_EQ(Dbstorage::VatRateToText(-1), QStringLiteral("-1"));
    EXPECT_EQ(Dbstorage::VatRateToText(-2.5), QStringLiteral("-2"));

    EXPECT_EQ(Dbstorage::CurrencyToText(Currency::FromRaw(12345000), 2), QStringLiteral("1234.50"));
    EXPECT_EQ(Dbstorage::CurrencyToText(Currency::FromRaw(12345000), 4), QStringLiteral("1234.5000"));
    EXPECT_EQ(Dbstorage::CurrencyToText(Currency::FromRaw(1), 0), QStringLiteral("0.00"));
    EXPECT_EQ(Dbstorage::CurrencyToText(Currency::FromRaw(-50000), 2), QStringLiteral("-5.00"));
    EXPECT_EQ(Dbstorage::CurrencyToText(Currency::FromRaw(-50000), -3), QStringLiteral("-5.00"));
}

TEST_F(OrdwellStoreTest, CurrencyLookUpsReadTheTableAsLoadedNow)
{
    Dbstorage::TDBStorage store;
    store.SeedFromResources(Platform::FindResourceModule(QStringLiteral("billvault")));
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, "pln"), 1u);
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, "Eur"), 11u);
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, "XYZ"), 0u);
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, ""), 0u);
    EXPECT_EQ(Dbstorage::CurrencyIsoById(store, 11), QStringLiteral("EUR"));
    EXPECT_TRUE(Dbstorage::CurrencyIsoById(store, 151).isEmpty());

    // The database's own table replaces the seeds, and the look-ups follow it at once.
    LoadBytes(store, Owfixture::BuildOwFixture(Owfixture::TOwFixtureOptions{}));
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, "EUR"), 2u);
    EXPECT_EQ(Dbstorage::CurrencyIsoById(store, 3), QStringLiteral("USD"));
    EXPECT_EQ(Dbstorage::CurrencyIdByIso(store, "HUF"), 0u);
    EXPECT_TRUE(Dbstorage::CurrencyIsoById(store, 11).isEmpty());
}

} // namespace
