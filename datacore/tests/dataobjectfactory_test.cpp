/*
 * Checks the static registry of object factories: which factory is current, how it is switched,
 * and that creation and signature questions go to the current one. The registry is shared by the
 * whole process, so tests select their factory first, and the case without one runs in a child
 * process.
 */
#include "testmodel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Testmodel;

namespace {

// Makes one type only and knows one signature, so an answer shows which factory was asked.
struct OtherFactory : TDataObjectFactory {
    TBasicDataObject* CreateObject(uint16_t typeId, bool) override
    {
        return typeId == OtherType ? new TBasicDataObject(OtherType, nullptr, 0, false) : nullptr;
    }
    bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return false; }
    bool IsKnownSignature(const QByteArray& sign) override { return sign == "OTHER"; }
};

} // namespace

TEST(DataObjectFactory, NothingIsMadeBeforeAFactoryIsRegistered)
{
    // Runs in a fresh process, before any test registered a factory.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The parent sees only how the child ended, so both results are folded into the exit code: 0
    // if creation gave null and the column question threw.
    EXPECT_EXIT(
        {
            const bool none = TDataObjectFactory::GetCurrent() == nullptr &&
                              TDataObjectFactory::CreateByType(RecordType, false) == nullptr;
            bool raised = false;
            try {
                TDataObjectFactory::ColumnStored("", "TST100");
            } catch (const Exception&) {
                raised = true;
            }
            std::exit(none && raised ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DataObjectFactory, FirstRegisteredIsCurrentUntilSwitched)
{
    TTestFactory* ledger = UseTestFactory();
    // Static because nothing here takes it out of the registry again, so it has to outlive the
    // test.
    static OtherFactory other;
    OtherFactory unregistered;
    TDataObjectFactory::Register(&other);
    EXPECT_FALSE(TDataObjectFactory::Register(ledger)); // twice: refused
    EXPECT_EQ(TDataObjectFactory::GetCurrent(), ledger);

    EXPECT_TRUE(TDataObjectFactory::MakeCurrent(&other));
    EXPECT_EQ(TDataObjectFactory::GetCurrent(), &other);
    EXPECT_TRUE(TDataObjectFactory::SignatureKnown("OTHER"));
    std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(OtherType, false));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTypeId(), OtherType);
    EXPECT_EQ(TDataObjectFactory::CreateByType(RecordType, false), nullptr);

    // A factory that was never registered is refused, and the current one stays in place.
    EXPECT_FALSE(TDataObjectFactory::MakeCurrent(&unregistered));
    EXPECT_EQ(TDataObjectFactory::GetCurrent(), &other);
    EXPECT_TRUE(TDataObjectFactory::MakeCurrent(ledger));
}

TEST(DataObjectFactory, StoredVersionChecksAskTheCurrentFactory)
{
    UseTestFactory();
    // The last member is the expected answer. A column marked TST200 is absent from TST100 but
    // present in TST200 and TST300.
    struct Case {
        const char* column;
        const char* stored;
        bool stored_;
    } cases[] = {
        {"", "TST100", true},   {"", "", true},          {"TST200", "TST100", false},
        {"TST200", "TST200", true}, {"TST200", "TST300", true}, {"TMP", "TST300", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDataObjectFactory::ColumnStored(c.column, c.stored), c.stored_) << c.column << " " << c.stored;
    EXPECT_TRUE(TDataObjectFactory::SignatureKnown("TST100"));
    EXPECT_FALSE(TDataObjectFactory::SignatureKnown("TST999"));
}

TEST(DataObjectFactory, CreateKnownTypeReportsAnUnknownType)
{
    UseTestFactory();
    // CreateKnownType throws for a type nobody makes, where CreateByType returns null.
    EXPECT_THROW(TDataObjectFactory::CreateKnownType(999, false), EUnknownObjectType);
    std::unique_ptr<TBasicDataObject> flat(TDataObjectFactory::CreateKnownType(RecordType, true));
    // A flat object is made without its sub-objects: 0 here against 1 for the full one.
    EXPECT_EQ(flat->GetSubObjectCount(), 0u);
    std::unique_ptr<TBasicDataObject> full(TDataObjectFactory::CreateByType(RecordType, false));
    EXPECT_EQ(full->GetSubObjectCount(), 1u);
}
