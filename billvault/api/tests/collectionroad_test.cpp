// The collection side's queries as the host reaches them: their captions from the library's
// own texts in both its languages (every column that names a key has a text; the id columns
// have none), the invoice cycles' kinds of document named in each, and the generated receipts
// and notes of the benchmarks through the C interface.
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/queries/queryengine.h"

#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/storlib.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/currency.h"
#include "invoices/model/invoicecycle.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/receipt.h"
#include "invoices/model/regularinvoice.h"
#include "platform/os/programfolder.h"
#include "storage/querydata.h"
#include "tools/owfixture/owfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CollectionRoad : public TBillvaultShellsTest {
protected:
    // The captions of a query on an empty store, by column number.
    static QList<std::pair<QByteArray, QString>> CaptionsOf(uint32_t id, const QList<QString>& parameters)
    {
        Dbstorage::TDBStorage store;
        Dbstorage::TQueryData query;
        query.QueryId = id;
        query.Parameters = parameters;
        Dbstorage::ExecuteOrdwellQuery(store, query);
        QList<std::pair<QByteArray, QString>> captions;
        for (qsizetype n = 0; n < query.ColumnNumbers.size(); ++n)
            captions.append({query.ColumnNumbers[n], QString::fromUtf8(query.ColumnCaptions[n])});
        return captions;
    }
};

TEST_F(CollectionRoad, EveryKeyedColumnHasItsTextInBothLanguages)
{
    const struct {
        uint32_t Query;
        QList<QString> Parameters;
        QList<QByteArray> Keyless;
    } runs[] = {
        {67, {"0"}, {"1271", "1792"}},
        {70, {"", "", "1"}, {}},
        {71, {}, {}},
        {69, {"", "", "1"}, {"1361"}},
        {72, {}, {}},
        {76, {"", "", "1"}, {"1471"}},
        {77, {}, {}},
        {93, {}, {"1761"}},
        {94, {}, {}},
        // The key of the cycle's id has no text.
        {74, {}, {"1421"}},
    };
    for (int shell : {Shells.Polish, Shells.English}) {
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const auto& run : runs) {
            for (const auto& [column, caption] : CaptionsOf(run.Query, run.Parameters)) {
                EXPECT_EQ(caption.isEmpty(), run.Keyless.contains(column))
                    << "query " << run.Query << " column " << column.constData() << " shell " << shell;
            }
        }
    }
}

TEST_F(CollectionRoad, CaptionsFollowTheActiveLanguage)
{
    const struct {
        uint32_t Query;
        QByteArray Column;
        const char* Polish;
        const char* English;
    } cases[] = {
        {67, "1278", "Termin zapłaty", "Pay by"},
        {67, "1795", "Data wystawienia", "Date of issue"},
        {70, "1232", "Dni zwłoki", "Days overdue"},
        {72, "1836", "Nabywca", "Purchaser"},
        // The list names the remaining amount by its key without the trailing blank.
        {76, "1475", "Pozostało do zapłaty", "Remaining"},
        {77, "1479", "Razem obciążenia", "Total debits"},
        {94, "472", "Nazwa fiskalna", "Fiscal name"},
        {74, "1428", "Liczba kontrahentów", "Customers"},
    };
    for (int shell : {Shells.Polish, Shells.English}) {
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const auto& c : cases) {
            const QList<QString> parameters =
                c.Query == 67 ? QList<QString>{"0"} : QList<QString>{"", "", "1"};
            QString caption;
            for (const auto& [column, text] : CaptionsOf(c.Query, parameters))
                if (column == c.Column)
                    caption = text;
            EXPECT_EQ(caption, QString::fromUtf8(shell == Shells.Polish ? c.Polish : c.English))
                << c.Query << " " << c.Column.constData();
        }
    }
}

// The kind of document a cycle issues is named in the active language, row by row; a kind
// without a template document (an RR invoice) shows the home currency, not its templates' euro.
TEST_F(CollectionRoad, CycleDocumentKindsFollowTheActiveLanguage)
{
    Dbstorage::TDBStorage store;
    for (const char* iso : {"PLN", "EUR"}) {
        Zoreradarod::TCurrency currency;
        currency.Iso.SetValue(QString::fromLatin1(iso));
        store.InsertObjectTree(currency);
    }
    for (unsigned type : {1u, 7u, 3u}) {
        Zoreradarod::TInvoiceCycle cycle;
        cycle.DocumentType.OnSet = nullptr;
        cycle.DocumentType.SetValue(type);
        for (Zoreradarod::TBasicInvoice* document :
             {static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetRegularInvoice()),
              static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetReceipt()),
              static_cast<Zoreradarod::TBasicInvoice*>(cycle.GetMarginInvoice())})
            document->GetDocumentData()->BaseCurrency.SetValue(2);
        store.InsertObjectTree(cycle);
    }
    const struct {
        int Shell;
        QList<QString> Kinds;
    } cases[] = {
        {Shells.Polish, {QStringLiteral("F-ra VAT"), QStringLiteral("Rachunek"), QStringLiteral("F-ra VAT RR")}},
        {Shells.English, {QStringLiteral("VAT invoice"), QStringLiteral("Receipt"), QStringLiteral("VAT RR invoice")}},
    };
    for (const auto& c : cases) {
        Guiglossa::Glossa().QDX_ActivateShell(c.Shell);
        Dbstorage::TQueryData query;
        query.QueryId = 74;
        Dbstorage::ExecuteOrdwellQuery(store, query);
        ASSERT_EQ(query.Rows.size(), 15) << c.Shell;
        QList<QString> kinds;
        QList<QByteArray> currencies;
        for (qsizetype row = 0; row < 3; ++row) {
            kinds.append(QString::fromUtf8(query.Rows[row * 5 + 2]));
            currencies.append(query.Rows[row * 5 + 3]);
        }
        EXPECT_EQ(kinds, c.Kinds) << c.Shell;
        EXPECT_EQ(currencies, (QList<QByteArray>{"EUR", "EUR", "PLN"})) << c.Shell;
    }
}

// A result of the library as select XML, read back; empty when the query failed.
std::unique_ptr<TSelectResult> CollectionRoadQuery(uint32_t id, std::initializer_list<const char*> options)
{
    std::vector<const char*> lines(options);
    STORLIB_QUERYPARAMS params{lines.data(), uint32_t(lines.size())};
    char* xml = nullptr;
    uint32_t size = 0;
    if (!Billvaultapi::Billvault().ExecuteQuery(id, &params, &xml, &size))
        return nullptr;
    auto result = std::make_unique<TSelectResult>();
    result->ReadXml(QByteArray(xml, qsizetype(size) - 1));
    Billvaultapi::Billvault().FreeMem(xml);
    return result;
}

QList<QString> CollectionRoadColumn(const TSelectResult& result, unsigned column)
{
    QList<QString> values;
    for (unsigned n = 0; n < result.GetRecordCount(); ++n)
        values.append(result.GetRecord(n)->GetField(column)->GetValue());
    return values;
}

// Four invoices, six fiscal receipts (the even ones of invoices 1 to 3), three notes.
TEST_F(CollectionRoad, GeneratedReceiptsAndNotesThroughTheLibrary)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ow.dat"));
    Owfixture::TOwFixtureOptions options{4, true, "FV271MOR16_BCK"};
    options.FiscalReceipts = 6;
    options.AccountingNotes = 3;
    Owfixture::WriteOwFixture(path, options);
    Billvaultapi::TBillvault& vault = Billvaultapi::Billvault();
    vault.SetStoragePath(path.toUtf8());
    ASSERT_TRUE(vault.LoadDatabase());

    const std::unique_ptr<TSelectResult> receipts = CollectionRoadQuery(94, {"2024-01-01", "2024-12-31"});
    ASSERT_TRUE(receipts);
    EXPECT_EQ(CollectionRoadColumn(*receipts, 0), (QList<QString>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(CollectionRoadColumn(*receipts, 6),
              (QList<QString>{"FV 1/2024", "", "FV 2/2024", "", "FV 3/2024", ""}));
    EXPECT_EQ(CollectionRoadColumn(*receipts, 4).first(), QStringLiteral("gotówka"));

    const std::unique_ptr<TSelectResult> lines = CollectionRoadQuery(77, {"", "", "1"});
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->GetRecordCount(), 9u);
    EXPECT_EQ(CollectionRoadColumn(*lines, 0).mid(0, 4),
              (QList<QString>{"NK 1/2024", "NK 1/2024", "NK 1/2024", "NK 2/2024"}));
    EXPECT_EQ(CollectionRoadColumn(*lines, 10).first(), QStringLiteral("2024-01-15"));
    EXPECT_EQ(CollectionRoadColumn(*lines, 14).first(), QStringLiteral("200"));
    EXPECT_EQ(CollectionRoadColumn(*lines, 15).first(), QStringLiteral("100"));
    vault.ResetStorage();
}

} // namespace
