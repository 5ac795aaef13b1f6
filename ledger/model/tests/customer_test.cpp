/*
 * Checks when two customers count as the same one and when a customer is identified well enough.
 * One table of pairs feeds two tests, the direct comparison and the comparison by keys, so the two
 * ways of finding duplicates have to agree. Two real VAT ids decide alone; names count, in any
 * letter case, when an id is empty or when both only say that there is none.
 */
#include "ledger/model/customer.h"

#include "ledger/model/customersdiritem.h"
#include "ledgertest.h"

using namespace Qmdataspace;
using Ledgertest::LedgerTest;

namespace {

class Customers : public LedgerTest {};

// Fills a customer that the caller owns and returns its address, so there is nothing to free.
TCustomer* Make(TCustomer& c, const char* name, const char* vatId, const char* address = "")
{
    c.Name.SetValue(QString::fromUtf8(name));
    c.VatId.SetValue(QString::fromUtf8(vatId));
    c.Address.SetValue(QString::fromUtf8(address));
    return &c;
}

struct DuplicateCase {
    const char* name;
    const char* nameA;
    const char* vatA;
    const char* nameB;
    const char* vatB;
    bool duplicate;
};

// In the first pair the dashes drop out of "123-456-78-90", both ids become 1234567890, and the
// different names no longer matter. In the third the ids differ in the last digit, and even the
// same name does not make a duplicate.
const DuplicateCase DuplicateCases[] = {
    {"SameDigitsWithDashes", "Alfa", "123-456-78-90", "Beta", "1234567890", true},
    {"SameDigitsTrimmed", "Alfa", " 1234567890 ", "Beta", "123 456 78 90", true},
    {"DifferentVatIdsSameName", "Alfa", "1234567890", "Alfa", "1234567891", false},
    {"NameInOtherCaseOneVatIdEmpty", "Żółw Sp. z o.o.", "", "żółw sp. z o.o.", "1234567890", true},
    {"DifferentNamesOneVatIdEmpty", "Alfa", "", "Beta", "1234567890", false},
    {"BlankVatIdsCompareNames", "Alfa", "   ", "ALFA", "", true},
    // "-" or "brak" says there is no VAT id: strangers stay two customers.
    {"DashesAreNoVatId", "Jan Kowalski", "-", "Anna Nowak", "-", false},
    {"NoneWrittenOutIsNoVatId", "Alfa", "brak", "Beta", "BRAK", false},
    {"DashAndTheSameName", "Alfa", "-", "ALFA", "", true},
    // Beside a real id they are ids that differ: the customer with the real id stays.
    {"DashBesideARealVatId", "Alfa", "-", "Alfa", "1234567890", false},
    {"NoneWrittenOutBesideARealVatId", "Alfa", "brak", "ALFA", "PL1234567890", false},
    // Letters of a VAT id count in their case.
    {"PrefixInOtherCase", "Alfa", "PL1234567890", "Alfa", "pl1234567890", false},
};

TEST_F(Customers, DuplicatesByVatIdOrByNameWithoutOne)
{
    for (const auto& c : DuplicateCases) {
        TCustomer a, b;
        Make(a, c.nameA, c.vatA);
        Make(b, c.nameB, c.vatB);
        // Asked both ways because a row gives an empty or placeholder id to one side only; the
        // answer must not depend on which customer asks.
        EXPECT_EQ(a.IsDuplicateOf(b), c.duplicate) << c.name;
        EXPECT_EQ(b.IsDuplicateOf(a), c.duplicate) << c.name;
    }
}

// Each object builds its keys without knowing the other; only the finished keys are compared. Both
// must report that they have keys, or the result of Meets would say nothing.
bool KeysMeet(const TBasicDataObject& a, const TBasicDataObject& b)
{
    TDuplicateKeys ka, kb;
    EXPECT_TRUE(a.GetDuplicateKeys(ka));
    EXPECT_TRUE(b.GetDuplicateKeys(kb));
    return ka.Meets(kb);
}

TEST_F(Customers, DuplicateKeysMeetExactlyForDuplicates)
{
    for (const auto& c : DuplicateCases) {
        TCustomer a, b;
        Make(a, c.nameA, c.vatA);
        Make(b, c.nameB, c.vatB);
        EXPECT_EQ(KeysMeet(a, b), c.duplicate) << c.name;
    }
}

TEST_F(Customers, NotADuplicateOfAnotherType)
{
    TCustomer customer;
    TCustomersDirItem item;
    // A foreign type has to give a plain false, not an error.
    EXPECT_FALSE(customer.IsDuplicateOf(item));
    EXPECT_EQ(item.CustomerId.GetValue(), 0u);
    EXPECT_EQ(item.GetTypeId(), 17);
}

TEST_F(Customers, IdentifiedByVatIdOrNameAndAddress)
{
    TCustomer onlyVatId, nameOnly, blanks, nameAndAddress;
    Make(onlyVatId, "", "1234567890");
    Make(nameOnly, "Jan Nowak", "");
    // Fields holding only blanks count as empty, so this customer is as unidentified as one with
    // no data.
    Make(blanks, "  ", " ", "  ");
    Make(nameAndAddress, "Jan Nowak", "", "ul. Polna 5\r\n00-001 Warszawa");
    EXPECT_TRUE(onlyVatId.IsIdentified());
    EXPECT_FALSE(nameOnly.IsIdentified());
    EXPECT_FALSE(blanks.IsIdentified());
    EXPECT_TRUE(nameAndAddress.IsIdentified());
}

} // namespace
