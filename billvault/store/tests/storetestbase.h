#pragma once
// What the invoice store's tests share: the invoice model's factory current (the previous
// one back afterwards) and fixture archives built in memory.
#include "billvault/store/dbstorage.h"

#include "tools/owfixture/owfixture.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TDataObjectFactory;

namespace Storetest {

class OrdwellStoreTest : public ::testing::Test {
protected:
    // The seeds are decoded with the text library.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A file in the test's own temporary folder holding the bytes.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    // Reads the archive bytes into the store with the library's signs.
    static void LoadBytes(Dbstorage::TDBStorage& store, const QByteArray& bytes);
    static unsigned CountOf(const Dbstorage::TDBStorage& store, int typeId);

    QTemporaryDir FFolder;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};

} // namespace Storetest
