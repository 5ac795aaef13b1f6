/*
 * These tests check that a store used over and over for archive after archive matches, once reset,
 * one built for a single archive. The first puts a store through several histories, resets it,
 * compares it with a new store, then reads seeds into it and compares each saved result with that
 * of a store made for the seed alone. The second feeds damaged archives to a reset store and
 * expects each throw to leave nothing behind. The seeds are read from the source tree at run time,
 * so that tree has to be there.
 */
#include "fuzz/archivefuzzstore.h"

#include "datacore/corruptedstorage.h"
#include "storage/globalcontainer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using ArchiveFuzz::TArchiveFuzzStore;

namespace {

QByteArray ArchiveFuzzSeed(const char* name)
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/fuzz/corpus/archive/") + QString::fromLatin1(name));
    // ASSERT_TRUE cannot stand here, as it needs a function that returns nothing; a seed that does
    // not open is recorded as a failure and read as no bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// What a seed saves to when a store made for it alone reads it.
QByteArray ArchiveFuzzSavedByNewStore(const QByteArray& seed)
{
    Dbstorage::TDBStorage store;
    ArchiveFuzz::ConfigureArchiveFuzzStore(store);
    ArchiveFuzz::ReadArchiveFuzzStore(store, seed);
    return ArchiveFuzz::SaveArchiveFuzzStore(store);
}

void ExpectLikeNewStore(Dbstorage::TDBStorage& store)
{
    Dbstorage::TDBStorage fresh;
    ArchiveFuzz::ConfigureArchiveFuzzStore(fresh);
    EXPECT_EQ(ArchiveFuzz::SaveArchiveFuzzStore(store), ArchiveFuzz::SaveArchiveFuzzStore(fresh));
    // Both stores are indexed with the same i below, so the counts must agree first. A failed
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(store.ContainerCount(), fresh.ContainerCount());
    for (unsigned i = 0; i < store.ContainerCount(); ++i) {
        const Dbstorage::TGlobalContainer* table = store.GetContainer(i);
        const Dbstorage::TGlobalContainer* expected = fresh.GetContainer(i);
        SCOPED_TRACE(table->GetTypeId());
        EXPECT_EQ(table->GetTypeId(), expected->GetTypeId());
        EXPECT_EQ(table->Count(), 0u);
        EXPECT_EQ(table->GetLastId(), expected->GetLastId());
        EXPECT_EQ(table->NextId(), expected->NextId());
        // A count of zero would not show an entry left in the lookup by id or in an index, so both
        // are probed separately with 1.
        EXPECT_EQ(table->FindById(1), nullptr);
        ASSERT_EQ(table->IndexCount(), expected->IndexCount());
        for (unsigned k = 0; k < table->IndexCount(); ++k)
            EXPECT_EQ(table->GetIndex(k)->Count(1), 0u);
        EXPECT_EQ(table->GetUniqueColumns().IsEmpty(), expected->GetUniqueColumns().IsEmpty());
    }
    EXPECT_FALSE(store.IsRepairPending());
}

struct TArchiveFuzzHistory {
    const char* Name;
    std::function<void(TArchiveFuzzStore&)> Run;
};

// Whatever the store went through, a reset leaves it as a new store, and the next archive
// reads and saves as it would in a new store.
TEST(ArchiveFuzzStore, AResetStoreIsANewStore)
{
    const QByteArray three = ArchiveFuzzSeed("ledger-three");
    const QByteArray packed = ArchiveFuzzSeed("ledger-packed");
    QByteArray damaged = three;
    damaged.chop(1);
    const TArchiveFuzzHistory histories[] = {
        {"nothing", [](TArchiveFuzzStore&) {}},
        {"a plain archive", [&](TArchiveFuzzStore& s) { s.Read(three); }},
        {"a packed archive", [&](TArchiveFuzzStore& s) { s.Read(packed); }},
        {"an archive, then a damaged one",
         [&](TArchiveFuzzStore& s) {
             // The good archive goes first, so that the failure meets a store that has already
             // held data.
             s.Read(three);
             EXPECT_THROW(s.Read(damaged), Dbstorage::ECorruptedStorage);
         }},
        {"an archive saved and read back",
         [&](TArchiveFuzzStore& s) {
             s.Read(packed);
             s.Read(s.Save());
         }},
    };
    for (const TArchiveFuzzHistory& history : histories) {
        SCOPED_TRACE(history.Name);
        // Each history starts on its own store, while the seeds below share it, so that a leftover
        // of one seed would show in what the next one saves.
        TArchiveFuzzStore state;
        history.Run(state);
        state.Reset();
        ExpectLikeNewStore(state.Store());
        EXPECT_TRUE(state.IsLikeNew());
        EXPECT_EQ(state.Save(), state.EmptyArchive());
        for (const char* seed : {"ledger-small", "ledger-three", "ledger-packed"}) {
            SCOPED_TRACE(seed);
            const QByteArray bytes = ArchiveFuzzSeed(seed);
            state.Read(bytes);
            EXPECT_EQ(state.Save(), ArchiveFuzzSavedByNewStore(bytes));
            state.Reset();
        }
    }
}

// The check the target makes after a failed read: every table is empty with no last id,
// which is what the store's empty archive holds.
TEST(ArchiveFuzzStore, AFailedReadLeavesTheResetStoreAsItWas)
{
    TArchiveFuzzStore state;
    state.Read(ArchiveFuzzSeed("ledger-three"));
    // Shows that IsLikeNew can also answer no; otherwise the checks below would prove nothing.
    EXPECT_FALSE(state.IsLikeNew());
    state.Reset();
    QByteArray damaged = ArchiveFuzzSeed("ledger-small");
    damaged.chop(1);
    const QByteArray inputs[] = {QByteArray("QM"), damaged, ArchiveFuzzSeed("ledger-packed").left(100)};
    for (const QByteArray& input : inputs) {
        EXPECT_THROW(state.Read(input), Dbstorage::ECorruptedStorage);
        EXPECT_TRUE(state.IsLikeNew());
        EXPECT_EQ(state.Save(), state.EmptyArchive());
    }
}

} // namespace
