// The texts of the rows read once for each distinct stored text: whatever the order, the
// repeats and the texts that meet in one place of the cache, each text is the one its stored
// text makes.
#include "jpk/jpktextcache.h"
#include "jpktestsupport.h"
#include "ledger/model/customer.h"

#include <vector>

namespace {

class JpkTextCacheTest : public Jpktest::JpkTest {};

QString JpkTextCacheTestPrepare(const QString& stored)
{
    return QStringLiteral("[") + stored.trimmed() + QStringLiteral("]");
}

TEST_F(JpkTextCacheTest, EveryTextIsTheOneItsStoredTextMakes)
{
    Qmdataspace::TCustomer customer;
    Qmjpk::TJpkTextCache cache(JpkTextCacheTestPrepare);
    // Far more distinct texts than the cache remembers, so that many share a place; each asked
    // for again at once, after a stranger, and after all the others.
    const int kDistinct = 30000;
    auto storedText = [](int n) {
        return n % 3 == 0 ? QStringLiteral(" Łódź %1 ").arg(n) : QStringLiteral("Kraków %1").arg(n);
    };
    std::vector<QString> first(kDistinct);
    for (int n = 0; n < kDistinct; ++n) {
        customer.Name.SetValue(storedText(n));
        first[std::size_t(n)] = cache.Text(customer.Name);
        ASSERT_EQ(first[std::size_t(n)], JpkTextCacheTestPrepare(storedText(n))) << n;
        EXPECT_EQ(cache.Text(customer.Name), first[std::size_t(n)]) << n;
        customer.Name.SetValue(storedText((n * 7919) % kDistinct));
        ASSERT_EQ(cache.Text(customer.Name), JpkTextCacheTestPrepare(storedText((n * 7919) % kDistinct))) << n;
    }
    for (int n = 0; n < kDistinct; ++n) {
        customer.Name.SetValue(storedText(n));
        ASSERT_EQ(cache.Text(customer.Name), first[std::size_t(n)]) << n;
    }
}

TEST_F(JpkTextCacheTest, EmptyAndBlankTextsAndTextsThatOnlyLookAlike)
{
    Qmdataspace::TCustomer customer;
    Qmjpk::TJpkTextCache cache(JpkTextCacheTestPrepare);
    const struct {
        QString Stored;
        QString Made;
    } cases[] = {
        {QString(), QStringLiteral("[]")},
        {QStringLiteral("   "), QStringLiteral("[]")},
        {QStringLiteral("ul. Długa 1"), QStringLiteral("[ul. Długa 1]")},
        {QStringLiteral("ul. Dluga 1"), QStringLiteral("[ul. Dluga 1]")},
        {QStringLiteral(" ul. Długa 1"), QStringLiteral("[ul. Długa 1]")},
        {QString(), QStringLiteral("[]")},
        {QStringLiteral("ul. Długa 1"), QStringLiteral("[ul. Długa 1]")},
    };
    for (const auto& c : cases) {
        customer.Address.SetValue(c.Stored);
        EXPECT_EQ(cache.Text(customer.Address), c.Made) << c.Stored.toStdString();
    }
}

} // namespace
