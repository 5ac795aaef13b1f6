#pragma once
// What the audit-file tests share: the ledger's factory current, a frozen clock, the written
// lines of a binding and the check of a file against the published schema.
#include "foundation/datetime.h"
#include "ledger/model/tests/ledgertest.h" // Money and the printing of amounts

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class TXsdStructure;

namespace Jpktest {

// The moment every test runs at: 2019-06-15 12:34:56.
class JpkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Collects every rejected text of the structure and lets the build go on.
    void Collect(TXsdStructure& structure);
    QStringList Rejected;
};

using Ledgertest::Money;
TDateTime Day(int year, int month, int day);

QList<QByteArray> LinesOf(const TXsdStructure& structure);
// The lines the node writes alone.
QList<QByteArray> LinesOf(const TXsdAtom& node);
// Only the lines of the named element, in file order (its one-line form or its start tag).
QList<QByteArray> LinesNamed(const QList<QByteArray>& lines, const QByteArray& name);
// The text of the first one-line element of the name, or a null array when there is none.
QByteArray ValueOf(const QList<QByteArray>& lines, const QByteArray& name);

// Writes the file bytes of the lines and checks them with xmllint against a schema of
// tests/data; the empty text when valid, otherwise what xmllint said. Skips the test without
// xmllint.
QString SchemaErrors(const QList<QByteArray>& lines, const char* schemaFile);

} // namespace Jpktest
