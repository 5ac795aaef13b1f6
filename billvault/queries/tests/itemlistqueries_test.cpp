/*
 * Fills a fresh store with a few reminder records, payments, recipients and interest rates, then
 * checks which ids queries 66, 65, 102 and 95 return for a given owner. The set-up keeps the id of
 * every object it inserts, in order of insertion, and the expected rows are picked from those
 * lists by position. The comparisons are between whole lists, so a row in the wrong order fails as
 * surely as a missing or extra one.
 */
#include "billvault/queries/tests/masterdatatest.h"

#include "invoices/model/actualrecipient.h"
#include "invoices/model/interestrate.h"
#include "invoices/model/payment.h"
#include "invoices/model/reminderrecord.h"
#include "platform/os/listerror.h"

namespace {

using Dbstorage::TQueryData;

// Reminder records of reminder 5, of no reminder (0), of 5 again and of 6; payments of owner
// 7 of kind 2, of owner 7 of kind 3, of owner 8 of kind 2 and of owner 7 of kind 2 again;
// two recipients of customer 4 and one of customer 9; two interest rates.
class ItemListQueries : public Masterdatatest::MasterDataQueryTest {
protected:
    void SetUp() override
    {
        // Must come first: it makes the invoice factory current and creates the store that the
        // inserts below dereference.
        MasterDataQueryTest::SetUp();
        for (uint32_t owner : {5u, 0u, 5u, 6u}) {
            Zoreradarod::TReminderRecord record;
            record.ReminderId.SetValue(owner);
            Store->InsertObjectTree(record);
            Reminders.append(record.GetId());
        }
        // Just the first entry spells out its type; the list's element type is deduced from it,
        // and the bare braces are converted to the same pair.
        for (auto [owner, kind] : {std::pair{7u, 2u}, {7u, 3u}, {8u, 2u}, {7u, 2u}}) {
            Zoreradarod::TPayment payment;
            payment.DocumentId.SetValue(owner);
            payment.DocumentType.SetValue(kind);
            Store->InsertObjectTree(payment);
            Payments.append(payment.GetId());
        }
        for (uint32_t customer : {4u, 9u, 4u}) {
            Zoreradarod::TActualRecipient recipient;
            recipient.CustomerId.SetValue(customer);
            Store->InsertObjectTree(recipient);
            Recipients.append(recipient.GetId());
        }
        for (double rate : {0.115, 0.1225}) {
            Zoreradarod::TInterestRate interest;
            interest.Rate.SetValue(rate);
            Store->InsertObjectTree(interest);
            Rates.append(interest.GetId());
        }
    }

    // Ids by insertion position: Reminders[0] and [2] belong to reminder 5, [1] to 0 and [3] to 6,
    // which no case asks for.
    QList<uint32_t> Reminders;
    QList<uint32_t> Payments;
    QList<uint32_t> Recipients;
    QList<uint32_t> Rates;
};

TEST_F(ItemListQueries, TheItemsOfAnOwnerInTableOrder)
{
    struct {
        const char* Name;
        uint32_t Query;
        // Read by position: for query 65 the owner comes first and the kind second, so 7, 2 picks
        // payments 0 and 3.
        QList<QString> Parameters;
        QByteArray Column;
        QList<QByteArray> Ids;
    } const cases[] = {
        {"the records of reminder 5", 66, {"5"}, "1221", Ids({Reminders[0], Reminders[2]})},
        {"owner 0: the records without an owner, not all", 66, {"0"}, "1221", Ids({Reminders[1]})},
        {"the digits of the text", 66, {"5abc"}, "1221", Ids({Reminders[0], Reminders[2]})},
        {"an owner above every key", 66, {"1000000"}, "1221", {}},
        {"recipients of a customer", 102, {"4"}, "2081", Ids({Recipients[0], Recipients[2]})},
        {"payments of owner 7 of kind 2", 65, {"7", "2"}, "1191", Ids({Payments[0], Payments[3]})},
        {"kind 3 of the same owner", 65, {"7", "3"}, "1191", Ids({Payments[1]})},
        {"no payment of that kind", 65, {"8", "3"}, "1191", {}},
        {"every interest rate, parameters ignored", 95, {"1", "2"}, "2051", Ids({Rates[0], Rates[1]})},
        {"every interest rate, no parameters", 95, {}, "2051", Ids({Rates[0], Rates[1]})},
    };
    for (const auto& c : cases) {
        const TQueryData query = Run(c.Query, c.Parameters);
        EXPECT_EQ(query.ColumnNumbers, QList<QByteArray>{c.Column}) << c.Name;
        EXPECT_EQ(query.ColumnTypes, QList<QByteArray>{"3"}) << c.Name;
        // One empty caption is expected, not an empty list of captions.
        EXPECT_EQ(query.ColumnCaptions, QList<QByteArray>{QByteArray()}) << c.Name;
        // Rows is a flat list of cells; with a single column it is the list of ids itself, and a
        // search without a match must leave it empty.
        EXPECT_EQ(query.Rows, c.Ids) << c.Name;
    }
}

// The owner keys are read without a look at the parameter count: a missing line fails as the
// read of a missing line.
TEST_F(ItemListQueries, AMissingKeyFailsAsAMissingLine)
{
    // Query 65 appears twice because it reads two keys: once both are missing, once just the kind.
    // Query 95 is left out since it runs without parameters.
    const struct {
        uint32_t Query;
        QList<QString> Parameters;
    } cases[] = {{66, {}}, {102, {}}, {65, {}}, {65, {"7"}}};
    for (const auto& c : cases)
        EXPECT_THROW(Run(c.Query, c.Parameters), EListError) << c.Query << ' ' << c.Parameters.size();
}

} // namespace
