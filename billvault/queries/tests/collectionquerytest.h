/*
 * Gives a test its own small store and the means to ask it one numbered query at a time. SetUp
 * makes the test factory current and stores the two currencies; a test then fills and inserts
 * documents, calls RunCollectionQuery and reads the answer through the column and row helpers. The
 * answer is one flat list of cells, so these helpers take the number of columns as the width of a
 * row. TearDown drops the store and puts the earlier factory back, because the current factory
 * outlives the fixture.
 */
#pragma once
// A store of the collection side's documents, built object by object, for the tests of the
// reminder, interest note, accounting note, fiscal receipt and invoice cycle queries: the
// invoice model's factory current, currencies PLN (1) and EUR (2), and helpers to run a query
// and read its result by column.
#include "querytestsupport.h"
#include "billvault/queries/queryengine.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectresult.h"
#include "foundation/datetime.h"
#include "invoices/model/basicdocument.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

class CollectionQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the store and the first model object, so that both are made under this
        // factory. The returned pointer is kept for TearDown.
        FSavedFactory = Querytest::MakeQueryTestFactoryCurrent();
        FStore = std::make_unique<Dbstorage::TDBStorage>();
        // The order fixes the numbers: PLN goes in first as 1 and EUR second as 2, which is the
        // default currency of FillCollectionDocument.
        for (const char* iso : {"PLN", "EUR"}) {
            Zoreradarod::TCurrency currency;
            currency.Iso.SetValue(QString::fromLatin1(iso));
            FStore->InsertObjectTree(currency);
        }
    }

    void TearDown() override
    {
        // The reverse of SetUp: the store goes while the test's factory is still current.
        FStore.reset();
        if (FSavedFactory)
            TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    // Number, kind, date of issue and currency of a document, and its parties.
    static void FillCollectionDocument(Zoreradarod::TBasicDocument& document, const char* number, unsigned type,
                                       TDateTime issued, uint32_t currency = 2)
    {
        Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
        data->DocumentType.SetValue(type);
        data->SerialNo.SetValue(QString::fromUtf8(number));
        data->DateOfIssue.SetValue(issued);
        data->BaseCurrency.SetValue(currency);
        data->Remarks.SetValue(QStringLiteral("uwagi do %1\r\ndrugi wiersz").arg(QString::fromUtf8(number)));
        // A null party is skipped and its texts stay unset; the document data above is used
        // without such a test.
        if (Zoreradarod::TCustomer* issuer = document.GetIssuer()) {
            issuer->Name.SetValue(QStringLiteral("Biuro „Żuraw” s.c."));
            issuer->Address.SetValue(QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
            issuer->Nip.SetValue(QStringLiteral("525-000-00-01"));
        }
        if (Zoreradarod::TCustomer* recipient = document.GetRecipient()) {
            // Angle brackets and an ampersand have to be escaped in the select XML; written raw,
            // this name would read as an unclosed tag and xmllint would refuse the result.
            recipient->Name.SetValue(QStringLiteral("Zakład <Gałąź> & syn"));
            recipient->Address.SetValue(QStringLiteral("ul. Leśna 5, 90-001 Łódź"));
            recipient->Nip.SetValue(QStringLiteral("725-000-00-17"));
        }
    }

    // The six party texts FillCollectionDocument gives, as the lists show them.
    static QList<QByteArray> CollectionPartyTexts()
    {
        // Issuer first, then recipient, each as name, address and NIP. A text changed in
        // FillCollectionDocument has to be changed here too.
        return {QStringLiteral("Biuro „Żuraw” s.c.").toUtf8(),
                "ul. Długa 1\r\n00-001 Warszawa",
                "525-000-00-01",
                QStringLiteral("Zakład <Gałąź> & syn").toUtf8(),
                QStringLiteral("ul. Leśna 5, 90-001 Łódź").toUtf8(),
                "725-000-00-17"};
    }

    Dbstorage::TQueryData RunCollectionQuery(uint32_t id, const QList<QString>& parameters)
    {
        Dbstorage::TQueryData query;
        query.QueryId = id;
        query.Parameters = parameters;
        Dbstorage::ExecuteOrdwellQuery(*FStore, query);
        return query;
    }

    // The value of one column (by its position) in each row.
    static QList<QByteArray> CollectionColumn(const Dbstorage::TQueryData& query, qsizetype at)
    {
        const qsizetype width = query.ColumnNumbers.size();
        QList<QByteArray> values;
        // Without columns the step would be 0 and the loop endless, so the width is tested first.
        // With 10 columns, 20 cells and at = 2 this takes cells 2 and 12; at must be below the
        // width.
        for (qsizetype row = 0; width > 0 && row + width <= query.Rows.size(); row += width)
            values.append(query.Rows[row + at]);
        return values;
    }

    // One whole row.
    static QList<QByteArray> CollectionRow(const Dbstorage::TQueryData& query, qsizetype row)
    {
        const qsizetype width = query.ColumnNumbers.size();
        return query.Rows.mid(row * width, width);
    }

    static qsizetype CollectionRowCount(const Dbstorage::TQueryData& query)
    {
        // A result without columns counts as 0 rows, which also keeps the division from a zero
        // divisor.
        return query.ColumnNumbers.isEmpty() ? 0 : query.Rows.size() / query.ColumnNumbers.size();
    }

    // The result as the library hands it out, select XML, passes `xmllint --noout`.
    static void ExpectWellFormedSelectXml(const Dbstorage::TQueryData& query, const char* what)
    {
        TSelectResult result;
        result.LoadFromServerLists(query.ColumnNumbers, query.ColumnCaptions, query.ColumnTypes, query.Rows);
        QList<QByteArray> lines;
        result.WriteXml(lines);
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // The skip, like the ASSERT lines below, returns from this helper alone; the lines after
        // the call in the test still run.
        if (xmllint.isEmpty())
            GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(Datacore::JoinXmlLines(lines));
        // Closing writes out buffered text before the other process reads the file.
        file.close();
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), file.fileName()});
        ASSERT_TRUE(lint.waitForFinished(30000)) << what;
        EXPECT_EQ(lint.exitCode(), 0) << what << ": " << lint.readAllStandardError().constData();
        EXPECT_EQ(result.Count(), unsigned(CollectionRowCount(query))) << what;
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
};
