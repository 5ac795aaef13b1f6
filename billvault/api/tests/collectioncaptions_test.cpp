// The captions of the collection side's queries, from the library's own texts in both its
// languages: every column that names a key has a text; the id columns have none.
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/queries/queryengine.h"

#include "platform/os/programfolder.h"
#include "storage/querydata.h"

#include <gtest/gtest.h>

namespace {

// Checks the column captions that queries return while the Polish or the English shell is active.
// The suite initialises the library and loads both shells once, and the tests share them through a
// static member. Each test activates a shell first and then runs its queries through one helper,
// which pairs column numbers with captions. That order matters, because the captions come out in
// the language active when the query executes.
class CollectionCaptions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Billvaultapi::Billvault().InitLibrary();
        CaptionShells = LoadBillvaultTestShells();
    }
    static void TearDownTestSuite()
    {
        // Polish is activated first so that the shell being freed is not the active one.
        Guiglossa::Glossa().QDX_ActivateShell(CaptionShells.Polish);
        Guiglossa::Glossa().QDX_FreeShell(CaptionShells.English);
    }
    // Both tests loop over the shells with English last, so without this the next test would start
    // in English.
    void TearDown() override { Guiglossa::Glossa().QDX_ActivateShell(CaptionShells.Polish); }

    // The captions of a query on an empty store, by column number.
    static QList<std::pair<QByteArray, QString>> CaptionsOf(uint32_t id, const QList<QString>& parameters)
    {
        // A fresh store for each call keeps the runs independent; the captions are there even with
        // no rows.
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

    static inline TBillvaultTestShells CaptionShells;
};

TEST_F(CollectionCaptions, EveryKeyedColumnHasItsTextInBothLanguages)
{
    const struct {
        uint32_t Query;
        QList<QString> Parameters;
        // Columns whose caption must be empty; an empty list demands a text for every column
        // returned.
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
    for (int shell : {CaptionShells.Polish, CaptionShells.English}) {
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const auto& run : runs) {
            for (const auto& [column, caption] : CaptionsOf(run.Query, run.Parameters)) {
                // The equality checks both ways: for query 67, column 1271 must have no caption,
                // and a column outside its list, such as 1278, must have one.
                EXPECT_EQ(caption.isEmpty(), run.Keyless.contains(column))
                    << "query " << run.Query << " column " << column.constData() << " shell " << shell;
            }
        }
    }
}

TEST_F(CollectionCaptions, CaptionsFollowTheActiveLanguage)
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
        {72, "1836", "Odbiorca", "Recipient"},
        // The list names the remaining amount by its key without the trailing blank.
        {76, "1475", "Pozostało do zapłaty", "Remaining"},
        {77, "1479", "Razem obciążenia", "Total debits"},
        {94, "472", "Nazwa fiskalna", "Fiscal name"},
        {74, "1428", "Liczba kontrahentów", "Customers"},
    };
    for (int shell : {CaptionShells.Polish, CaptionShells.English}) {
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const auto& c : cases) {
            const QList<QString> parameters =
                c.Query == 67 ? QList<QString>{"0"} : QList<QString>{"", "", "1"};
            // Stays empty when the query lacks the column, which then fails below, since every
            // expected text is non-empty.
            QString caption;
            for (const auto& [column, text] : CaptionsOf(c.Query, parameters))
                if (column == c.Column)
                    caption = text;
            // The shell number picks the expected text: for query 70, column 1232, "Dni zwłoki"
            // under the Polish shell and "Days overdue" under the other.
            EXPECT_EQ(caption, QString::fromUtf8(shell == CaptionShells.Polish ? c.Polish : c.English))
                << c.Query << " " << c.Column.constData();
        }
    }
}

} // namespace
