#include "calculators/currencies/data.h"

#include "calculators/currencies/tests/currenciestestenv.h"
#include "platform/os/exception.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class CurrencyListTest : public ::testing::Test {
protected:
    void SetUp() override { StartCurrenciesForTest(); }
    void TearDown() override { Platform::ResetRegionalSettings(); }
};

TEST_F(CurrencyListTest, TheResourceGivesTheCurrenciesInItsOrder)
{
    TCurrenciesList& list = GetCurrenciesList();
    ASSERT_EQ(list.GetCount(), 156u);
    for (unsigned i = 0; i < list.GetCount(); ++i)
        ASSERT_EQ(list.GetTypedItem(i)->GetId(), i + 1);
    const TCurrency* pln = list.GetTypedItem(0);
    EXPECT_EQ(pln->ISOCode.AsString(), "PLN");
    EXPECT_EQ(pln->Name.AsString(), "złoty");
    EXPECT_EQ(pln->NameGenitivePlural.AsString(), "złotych");
    EXPECT_EQ(pln->Symbol.AsString(), "zł");
    EXPECT_TRUE(pln->NBPTable.IsBlank());
    const TCurrency* eur = list.FindTypedById(11);
    EXPECT_EQ(eur->ISOCode.AsString(), "EUR");
    EXPECT_EQ(eur->Symbol.AsString(), "€");
    EXPECT_EQ(eur->NBPTable.AsString(), "A");
    EXPECT_EQ(list.FindTypedById(16)->NamePlural.AsString(), "rupie indonezyjskie");
    EXPECT_EQ(list.FindTypedById(16)->EnglishName.AsString(), "Indonesian rupiah");
    EXPECT_EQ(list.FindTypedById(16)->Denominator.GetValue(), 10000u);
    EXPECT_EQ(list.FindTypedById(18)->Denominator.GetValue(), 100u);  // JPY
    EXPECT_EQ(list.FindTypedById(151)->ISOCode.AsString(), "XDR");
    EXPECT_EQ(list.FindTypedById(156)->ISOCode.AsString(), "BYN");
    EXPECT_EQ(list.FindTypedById(156)->Name.AsString(), "rubel białoruski (od 07.2016)");
    int tableA = 0, tableB = 0;
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        const TCurrency* currency = list.GetTypedItem(i);
        EXPECT_EQ(currency->Rate.GetValue(), 0.0) << currency->ISOCode.AsString().toStdString();
        EXPECT_EQ(currency->RateDate.GetValue(), 0.0);
        tableA += currency->NBPTable.AsString() == "A";
        tableB += currency->NBPTable.AsString() == "B";
    }
    EXPECT_EQ(tableA, 38);
    EXPECT_EQ(tableB, 117);
}

TEST_F(CurrencyListTest, CodesById)
{
    EXPECT_EQ(CurrencyCodeById(11), "EUR");
    EXPECT_EQ(CurrencyCodeById(1), "PLN");
    EXPECT_TRUE(CurrencyCodeById(0).isEmpty());
    EXPECT_TRUE(CurrencyCodeById(157).isEmpty());
}

TEST_F(CurrencyListTest, AnIncompleteLineIsSkippedAndItsNumberUsedUp)
{
    TCurrenciesList list(nullptr, 0, 0);
    FillCurrenciesList(list, {"euro,euro,euro,euro,EUR,\xE2\x82\xAC,A,1,1,0", "frank,franki,frank\xC3\xB3w,x,CHF,,A,1,1",
                              "forint,forinty,forint\xC3\xB3w,x,HUF,,A,sto,1,0"});
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetTypedItem(0)->GetId(), 1u);
    EXPECT_EQ(list.GetTypedItem(1)->GetId(), 3u);
    EXPECT_EQ(list.GetTypedItem(1)->NameGenitivePlural.AsString(), "forintów");
    // A denominator that is not a number is 0.
    EXPECT_EQ(list.GetTypedItem(1)->Denominator.GetValue(), 0u);
}

// Fields are counted as the project's text splitter counts them: an empty field between two
// commas counts, but a comma that ends the line opens none.
TEST_F(CurrencyListTest, ALineNeedsTenFieldsAndATrailingCommaOpensNone)
{
    struct Case {
        const char* Line;
        bool Loaded;
    };
    const Case cases[] = {
        {"euro,euro,euro,euro,EUR,,A,1,1,0", true},
        {"euro,euro,euro,euro,EUR,,A,1,1,0,", true},      // ten fields and a trailing comma
        {"euro,euro,euro,euro,EUR,,A,1,1,", false},       // nine fields and a trailing comma
        {"euro,euro,euro,euro,EUR,,A,1,1", false},
        {",,,,,,,,,", false},                              // nine empty fields
        {",,,,,,,,,0", true},                              // nine empty fields and a tenth
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TCurrenciesList list(nullptr, 0, 0);
        FillCurrenciesList(list, {c.Line, "dolar,dolary,dolar\xC3\xB3w,US dollar,USD,$,A,1,1,0"});
        ASSERT_EQ(list.GetCount(), c.Loaded ? 2u : 1u);
        EXPECT_EQ(list.GetTypedItem(list.GetCount() - 1)->GetId(), 2u); // the next line keeps its number
        if (c.Loaded)
            EXPECT_EQ(list.GetTypedItem(0)->GetId(), 1u);
    }
}

TEST(CurrenciesStartUpTest, AMissingRateLibraryStopsTheStartWithItsMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QM_TEST_BIN_DIR "/libtextmorph.so"), folder.filePath("libtextmorph.so")));
    Platform::SetProgramFolder(folder.path());
    try {
        InitLibraries();
        ADD_FAILURE() << "started without ratebook";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nie można załadować biblioteki ratebook.dll lub jej wersja jest nieprawidłowa. "
                               "Ponowna instalacja programu może rozwiązać ten problem.");
    }
    // The libraries of the deliverables folder serve the other tests again.
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    InitLibraries();
    Platform::SetProgramFolder(QString());
}

// A library missing from the program folder is bound from the shared folder beside it, found
// from the program's own place; the current directory, and a shared folder beside it, are never
// searched, so a library lying where the program was started from runs no code.
TEST(CurrenciesStartUpTest, ALibraryComesFromTheProgramFolderOrTheSharedFolderBesideIt)
{
    const QString textmorph = QStringLiteral("libtextmorph.so");
    const QString ratebook = QStringLiteral("libratebook.so");
    const QString textmorphFailed = QStringLiteral(
        "Nie można załadować biblioteki textmorph.dll lub jej wersja jest nieprawidłowa. "
        "Ponowna instalacja programu może rozwiązać ten problem.");
    const QString ratebookFailed = QStringLiteral(
        "Nie można załadować biblioteki ratebook.dll lub jej wersja jest nieprawidłowa. "
        "Ponowna instalacja programu może rozwiązać ten problem.");
    struct Case {
        const char* Name;
        QStringList InProgram;       // in the program folder
        QStringList InShared;        // in "Shared" beside the program folder
        QStringList InCurrent;       // in the current directory
        QStringList InCurrentShared; // in "Shared" beside the current directory
        QString Message;             // empty when the start goes on
        bool ProgramCopiesBroken = false;
    };
    const Case cases[] = {
        {"both shared beside the program", {}, {textmorph, ratebook}, {}, {}, {}},
        {"one in each place", {textmorph}, {ratebook}, {}, {}, {}},
        {"all in the program folder", {textmorph, ratebook}, {}, {}, {}, {}},
        // A file in the program folder is bound from there, even when the shared one would load.
        {"the program folder first", {textmorph}, {textmorph, ratebook}, {}, {}, textmorphFailed, true},
        {"only by the current directory", {}, {}, {textmorph, ratebook}, {textmorph, ratebook}, textmorphFailed},
        {"ratebook only by the current directory", {}, {textmorph}, {ratebook}, {ratebook}, ratebookFailed},
    };
    const QString startedIn = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir root;
        QDir folders(root.path());
        for (const char* sub : {"suite/program", "suite/Shared", "elsewhere/current", "elsewhere/Shared"})
            ASSERT_TRUE(folders.mkpath(QString::fromLatin1(sub)));
        auto place = [&](const QStringList& files, const char* sub) {
            for (const QString& file : files)
                ASSERT_TRUE(QFile::copy(QStringLiteral(QM_TEST_BIN_DIR "/") + file,
                                        folders.filePath(QString::fromLatin1(sub) + u'/' + file)));
        };
        if (c.ProgramCopiesBroken) {
            for (const QString& file : c.InProgram) {
                QFile broken(folders.filePath(QStringLiteral("suite/program/") + file));
                ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
                broken.write("not a library");
            }
        } else {
            place(c.InProgram, "suite/program");
        }
        place(c.InShared, "suite/Shared");
        place(c.InCurrent, "elsewhere/current");
        place(c.InCurrentShared, "elsewhere/Shared");
        ASSERT_TRUE(QDir::setCurrent(folders.filePath(QStringLiteral("elsewhere/current"))));
        Platform::SetProgramFolder(folders.filePath(QStringLiteral("suite/program")));
        QString message;
        try {
            InitLibraries();
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.Message);
        QDir::setCurrent(startedIn);
    }
    // The libraries of the deliverables folder serve the other tests again.
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    InitLibraries();
    Platform::SetProgramFolder(QString());
}

} // namespace
