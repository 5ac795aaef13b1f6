/*
 * Exercises the settings object through real files: values set on one TMySettings are saved as an
 * INI file in a temporary folder, then either the raw bytes are examined or a second object loads
 * the file and its getters are compared. Hand-written files with a single key go the other way and
 * show what loading makes of out-of-range, empty or unreadable values. A shared fixture supplies
 * the folder and freezes the platform clock, so the creation time in the file is known. The
 * remaining tests cover the derived company name, the page layout classes, and the shared instance
 * behind Settings(), which goes back to its defaults when recreated.
 */
#include "foundation/mysettings.h"
#include "foundation/dbsafememinifile.h"
#include "foundation/pagelayoutparams.h"
#include "foundation/seqnotemplates.h"
#include "platform/os/ansicodec.h"
#include "platform/os/clock.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A file that cannot be opened yields a marker text instead of an empty array, so a save that
// wrote nothing shows up in the failure message and is not mistaken for an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The return type has to stay void, because the ASSERT macros return from the function they stand
// in. A failed open leaves this helper early but does not by itself end the calling test.
void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class MySettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Must run before a test saves: the CreationDateTime line of the HEAD section is compared
        // with exactly this moment, 2024-03-09 14:05:06. The clock is global to the platform
        // layer, so TearDown resets it for the tests that follow.
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6)));
    }
    void TearDown() override { Platform::ResetClock(); }
    QString Path() const { return FDir.filePath(QStringLiteral("qm.ini")); }

    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // folder, and the folder is removed with the object.
    QTemporaryDir FDir;
};

TEST_F(MySettingsTest, ANewFileIsWindows1250WithTheSectionsInTheirOrder)
{
    TMySettings settings;
    settings.SetCompanyFullName(QStringLiteral("Zakład Usług Świętokrzyskich"));
    settings.SaveToFile(Path());
    const QByteArray bytes = ReadAll(Path());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // In Windows-1250 ł is B3, Ś is 8C and ę is EA. The letters a and d after the first B3 are
    // written as \x61\x64 because they are hex digits themselves, and a C++ hex escape swallows as
    // many hex digits as follow it.
    EXPECT_TRUE(bytes.contains("FullName=Zak\xB3\x61\x64 Us\xB3ug \x8Cwi\xEAtokrzyskich\r\n"));

    // An external converter decodes the file, so the encoding is checked by something other than
    // the project's own codec. The tool has to be installed where the test runs: if it cannot
    // start, waitForFinished returns false and the test stops here.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1250"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), Path()});
    ASSERT_TRUE(iconv.waitForFinished());
    EXPECT_EQ(iconv.exitCode(), 0);
    const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("FullName=Zakład Usług Świętokrzyskich")));

    QStringList sections;
    // The file has CRLF line ends and iconv leaves them alone. In multiline mode $ matches just
    // before the line feed, so the pattern has to name the carriage return itself, or no section
    // line would match.
    for (const auto& m : QRegularExpression(QStringLiteral("^\\[(.*)\\]\r$"), QRegularExpression::MultilineOption)
                             .globalMatch(text))
        sections << m.captured(1);
    const QStringList expected = {
        "HEAD",    "GENERAL", "COMPANY",  "DECLARATIONS", "JPK_PKPIR",
        "BOOKS",   "REPORTS", "SEQNOS",   "ORDWELL",      "HINTS",
        "INTERNALRECEIPTLAYOUT", "BOOKLAYOUT", "FIXEDASSETSLAYOUT", "EQUIPMENTLAYOUT", "BOOKSUMMARYLAYOUT"};
    // Comparing lists makes the order count as well as the names: a section that is added, dropped
    // or moved fails here.
    EXPECT_EQ(sections, expected);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[HEAD]\r\nCreationDateTime=2024-03-09 14:05:06\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "[GENERAL]\r\nView=0\r\nDoAutobackup=1\r\nCompressAutobackup=0\r\nCustomersAutoSave=1\r\n")));
    // The rate is a floating-point field, yet a whole number is written without a decimal part.
    EXPECT_TRUE(text.contains(QStringLiteral("BookItemVatRate=23\r\n")));
    // Ordwell's installation folder is all qm keeps of it.
    EXPECT_TRUE(text.contains(QStringLiteral("[ORDWELL]\r\nDirectory=\r\n\r\n[HINTS]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mode=0\r\nTemplate0Prefix=DW/\r\nTemplate0Suffix=/#MM#/#RRRR#\r\n"
                                             "Template0LPadding=0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[BOOKLAYOUT]\r\nFontName=Times New Roman\r\nFontSize=7\r\n"
                                             "MarginTop=15\r\nMarginLeft=10\r\nMarginBottom=15\r\nMarginRight=10\r\n")));
}

TEST_F(MySettingsTest, DefaultsSurviveASaveAndALoadIntoAnotherObject)
{
    TMySettings saved;
    saved.SaveToFile(Path());
    TMySettings loaded;
    // These three values are moved away from their defaults before loading, so the checks below
    // can tell a value that was really read from the file from one that was merely left alone.
    loaded.SetView(1);
    loaded.SetReportFontName(QStringLiteral("Courier"));
    loaded.SetShowGUIHint(false);
    loaded.LoadFromFile(Path());
    EXPECT_EQ(loaded.AsString(), saved.AsString());
    EXPECT_EQ(loaded.View(), 0);
    EXPECT_EQ(loaded.BookItemPurchaseVatQualification(), 1024u);
    EXPECT_EQ(loaded.VatRegisterFontName(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(loaded.ShowGUIHint());
}

TEST_F(MySettingsTest, EachBookDefaultHasItsOwnKey)
{
    TMySettings saved;
    // The sales and purchase partners get different values, 3 against 4 and 2 against 512. If both
    // fields of a pair wrote to the same key, one of them would come back with the other's value.
    saved.SetBookItemSalesAccount(3);
    saved.SetBookItemPurchaseAccount(4);
    saved.SetBookItemSalesVatQualification(2);
    saved.SetBookItemPurchaseVatQualification(512);
    saved.SetBookItemVatSalesType(2);
    saved.SetBookItemVatRate(8);
    saved.SaveToFile(Path());
    TMySettings loaded;
    loaded.LoadFromFile(Path());
    EXPECT_EQ(loaded.BookItemSalesAccount(), 3u);
    EXPECT_EQ(loaded.BookItemPurchaseAccount(), 4u);
    EXPECT_EQ(loaded.BookItemSalesVatQualification(), 2u);
    EXPECT_EQ(loaded.BookItemPurchaseVatQualification(), 512u);
    EXPECT_EQ(loaded.BookItemVatSalesType(), 2u);
    EXPECT_DOUBLE_EQ(loaded.BookItemVatRate(), 8.0);
}

// Every column and qualification the settings dialog's book page offers, the research column 9
// and the qualification 2048 ("inne") among them, goes through the file and back as chosen.
TEST_F(MySettingsTest, EveryChoiceOfTheBookPageSurvivesASaveAndALoad)
{
    // Saves through one object and loads through another, so nothing can survive in memory. The
    // result lists sales account, purchase account, sales qualification and purchase
    // qualification, and the expected vector below must keep that order.
    const auto throughTheFile = [this](quint32 account, quint32 qualification) {
        TMySettings saved;
        saved.SetBookItemSalesAccount(account);
        saved.SetBookItemPurchaseAccount(account);
        saved.SetBookItemSalesVatQualification(qualification);
        saved.SetBookItemPurchaseVatQualification(qualification);
        saved.SaveToFile(Path());
        TMySettings loaded;
        loaded.LoadFromFile(Path());
        return std::vector<quint32>{loaded.BookItemSalesAccount(), loaded.BookItemPurchaseAccount(),
                                    loaded.BookItemSalesVatQualification(),
                                    loaded.BookItemPurchaseVatQualification()};
    };
    const quint32 accounts[] = {1, 2, 3, 4, 5, 6, 9};
    // Twelve shifts give the qualifications 1 to 2048, while the index modulo 7 walks the accounts
    // and starts over: bit 6 pairs account 9 with 64, bit 11 pairs account 5 (11 % 7 = 4) with
    // 2048. So all seven accounts and all twelve single-bit qualifications are covered in twelve
    // rounds.
    for (int bit = 0; bit < 12; ++bit) {
        const quint32 account = accounts[bit % 7];
        const quint32 qualification = 1u << bit;
        EXPECT_EQ(throughTheFile(account, qualification),
                  (std::vector<quint32>{account, account, qualification, qualification}))
            << account << " " << qualification;
    }
}

// One row of the load table: the text stored under section and key, a getter, and the value it
// must give. The name becomes part of the GoogleTest test name, so it must be unique and free of
// spaces and punctuation.
struct LoadCheckCase {
    const char* name;
    const char* section;
    const char* key;
    const char* stored;
    // Returning double lets one table hold integer, boolean and fractional settings; true becomes
    // 1, and the integers used here are represented exactly.
    std::function<double(const TMySettings&)> field;
    double expected;
};

// A value outside its range is not clamped to the nearest limit but replaced by the lowest or
// first choice: a book layout font of 12 becomes 1, although 10 is accepted, and a margin of 51
// becomes 0, although 50 is accepted. An empty text gives the default, such as 1024 or 23, whereas
// an unreadable rate such as "8,5" gives 0. Qualifications 3 and 1026 fall back to 1, while 6 is
// kept. ReportFontSize has no such check, so 40 stays.
const LoadCheckCase kLoadChecks[] = {
    {"SalesAccount7", "BOOKS", "BookItemSalesAccount", "7", [](auto& s) { return s.BookItemSalesAccount(); }, 1},
    {"SalesAccount0", "BOOKS", "BookItemSalesAccount", "0", [](auto& s) { return s.BookItemSalesAccount(); }, 1},
    {"SalesAccount5", "BOOKS", "BookItemSalesAccount", "5", [](auto& s) { return s.BookItemSalesAccount(); }, 5},
    {"PurchaseAccountMinus1", "BOOKS", "BookItemPurchaseAccount", "-1",
     [](auto& s) { return s.BookItemPurchaseAccount(); }, 1},
    {"PurchaseQualification3", "BOOKS", "BookItemPurchaseVatQualification", "3",
     [](auto& s) { return s.BookItemPurchaseVatQualification(); }, 1},
    {"PurchaseQualification6", "BOOKS", "BookItemPurchaseVatQualification", "6",
     [](auto& s) { return s.BookItemPurchaseVatQualification(); }, 6},
    // The settings dialog's book page offers the column 9 and the qualification 2048: what it
    // stored reads back as stored. Any other value beyond 1-6 or 1024 reads as the first.
    {"PurchaseQualification2048", "BOOKS", "BookItemPurchaseVatQualification", "2048",
     [](auto& s) { return s.BookItemPurchaseVatQualification(); }, 2048},
    {"SalesQualification2048", "BOOKS", "BookItemSalesVatQualification", "2048",
     [](auto& s) { return s.BookItemSalesVatQualification(); }, 2048},
    {"SalesQualification1024", "BOOKS", "BookItemSalesVatQualification", "1024",
     [](auto& s) { return s.BookItemSalesVatQualification(); }, 1024},
    {"SalesQualification1026", "BOOKS", "BookItemSalesVatQualification", "1026",
     [](auto& s) { return s.BookItemSalesVatQualification(); }, 1},
    {"PurchaseQualification2047", "BOOKS", "BookItemPurchaseVatQualification", "2047",
     [](auto& s) { return s.BookItemPurchaseVatQualification(); }, 1},
    {"SalesQualification4096", "BOOKS", "BookItemSalesVatQualification", "4096",
     [](auto& s) { return s.BookItemSalesVatQualification(); }, 1},
    {"SalesAccount9", "BOOKS", "BookItemSalesAccount", "9", [](auto& s) { return s.BookItemSalesAccount(); }, 9},
    {"PurchaseAccount9", "BOOKS", "BookItemPurchaseAccount", "9",
     [](auto& s) { return s.BookItemPurchaseAccount(); }, 9},
    {"PurchaseAccount6", "BOOKS", "BookItemPurchaseAccount", "6",
     [](auto& s) { return s.BookItemPurchaseAccount(); }, 6},
    {"PurchaseAccount8", "BOOKS", "BookItemPurchaseAccount", "8",
     [](auto& s) { return s.BookItemPurchaseAccount(); }, 1},
    {"SalesAccount10", "BOOKS", "BookItemSalesAccount", "10", [](auto& s) { return s.BookItemSalesAccount(); }, 1},
    {"PurchaseQualificationEmptyIsDefault", "BOOKS", "BookItemPurchaseVatQualification", "",
     [](auto& s) { return s.BookItemPurchaseVatQualification(); }, 1024},
    {"SalesType4", "BOOKS", "BookItemVatSalesType", "4", [](auto& s) { return s.BookItemVatSalesType(); }, 1},
    {"View2", "GENERAL", "View", "2", [](auto& s) { return s.View(); }, 0},
    {"ViewMinus1", "GENERAL", "View", "-1", [](auto& s) { return s.View(); }, 0},
    {"View1", "GENERAL", "View", "1", [](auto& s) { return s.View(); }, 1},
    {"SeqNoMode5", "SEQNOS", "Mode", "5", [](auto& s) { return s.SeqNoMode(); }, 0},
    {"SeqNoMode2", "SEQNOS", "Mode", "2", [](auto& s) { return s.SeqNoMode(); }, 2},
    {"VatRegisterFontSize0", "REPORTS", "VatRegisterFontSize", "0", [](auto& s) { return s.VatRegisterFontSize(); }, 1},
    {"VatRegisterFontSize11", "REPORTS", "VatRegisterFontSize", "11",
     [](auto& s) { return s.VatRegisterFontSize(); }, 1},
    {"ReportFontSizeUnchecked", "REPORTS", "ReportFontSize", "40", [](auto& s) { return s.ReportFontSize(); }, 40},
    {"VatRateUnreadableIsZero", "BOOKS", "BookItemVatRate", "8,5", [](auto& s) { return s.BookItemVatRate(); }, 0},
    {"VatRateEmptyIsDefault", "BOOKS", "BookItemVatRate", "", [](auto& s) { return s.BookItemVatRate(); }, 23},
    {"VatRatePoint", "BOOKS", "BookItemVatRate", "5.5", [](auto& s) { return s.BookItemVatRate(); }, 5.5},
    {"BoolAnyNonZeroIsTrue", "GENERAL", "CompressAutobackup", "7",
     [](auto& s) { return s.CompressAutobackup(); }, 1},
    {"BookLayoutFontSize12", "BOOKLAYOUT", "FontSize", "12", [](auto& s) { return s.BookLayout()->FontSize(); }, 1},
    {"BookLayoutFontSize10", "BOOKLAYOUT", "FontSize", "10", [](auto& s) { return s.BookLayout()->FontSize(); }, 10},
    {"ReceiptLayoutFontSize21", "INTERNALRECEIPTLAYOUT", "FontSize", "21",
     [](auto& s) { return s.InternalReceiptLayout()->FontSize(); }, 1},
    {"ReceiptLayoutFontSize20", "INTERNALRECEIPTLAYOUT", "FontSize", "20",
     [](auto& s) { return s.InternalReceiptLayout()->FontSize(); }, 20},
    {"Margin51", "EQUIPMENTLAYOUT", "MarginLeft", "51", [](auto& s) { return s.EquipmentLayout()->MarginLeft(); }, 0},
    {"Margin50", "EQUIPMENTLAYOUT", "MarginBottom", "50",
     [](auto& s) { return s.EquipmentLayout()->MarginBottom(); }, 50},
};

class MySettingsLoadCheck : public ::testing::TestWithParam<LoadCheckCase> {};

TEST_P(MySettingsLoadCheck, PutsEachValueBackIntoItsRange)
{
    const LoadCheckCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qm.ini"));
    // The file holds a single section with a single key, so the loader also has to cope with all
    // the other sections being absent.
    WriteRaw(path, QByteArray("[") + c.section + "]\r\n" + c.key + "=" + c.stored + "\r\n");
    TMySettings settings;
    settings.LoadFromFile(path);
    EXPECT_DOUBLE_EQ(c.field(settings), c.expected);
}

// The generator turns the row's name into the test's suffix, so a failure reads as, for example,
// SalesAccount7 and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Rows, MySettingsLoadCheck, ::testing::ValuesIn(kLoadChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MySettingsTest, ABirthDateIsStoredAsItsDayCount)
{
    TMySettings settings;
    settings.SetCompanyBirthDate(EncodeDate(1980, 1, 1));
    settings.SaveToFile(Path());
    // The count starts at 30 December 1899, so 1 January 1900 is day 2. From there to 1 January
    // 1980 are 80 years of 365 days plus 19 leap days, 29219 in all, which gives 29221.
    EXPECT_TRUE(ReadAll(Path()).contains("BirthDate=29221\r\n"));
    TMySettings loaded;
    loaded.LoadFromFile(Path());
    EXPECT_DOUBLE_EQ(loaded.CompanyBirthDate(), 29221.0);
}

TEST_F(MySettingsTest, TemplatesTravelThroughTheSeqnosSection)
{
    TMySettings saved;
    saved.SeqNoTemplates()->getPointer(2)->SetPrefix(QStringLiteral("KZM "));
    saved.SeqNoTemplates()->getPointer(2)->SetPadding(4);
    saved.SaveToFile(Path());
    EXPECT_TRUE(ReadAll(Path()).contains("Template2Prefix=KZM\xF7\r\n"));
    TMySettings loaded;
    loaded.LoadFromFile(Path());
    // An assertion that ends the test, because the lines below dereference the pointers for
    // indexes 2 and 4. Index 4 carries document type 5, so the index and the type number are not
    // interchangeable.
    ASSERT_EQ(loaded.SeqNoTemplates()->getCount(), 5);
    EXPECT_EQ(loaded.SeqNoTemplates()->getPointer(2)->Prefix(), QStringLiteral("KZM "));
    EXPECT_EQ(loaded.SeqNoTemplates()->getPointer(2)->Padding(), 4u);
    EXPECT_EQ(loaded.SeqNoTemplates()->getPointer(4)->DocumentType(), 5u);
}

struct NameCase {
    const char* name;
    bool partnership;
    const char* first;
    const char* last;
    const char* full;
    const char* expected;
    bool filled;
};

// For a person a full name that is not blank wins and is kept with its outer spaces; otherwise the
// first and last names are joined, with no stray space when one is missing. A partnership takes
// the full name as it is, even three blanks. In these rows the data counts as filled exactly where
// the resulting name is not an empty string, so three blanks count.
const NameCase kNames[] = {
    {"PersonFirstNameOnly", false, "Jan", "", "", "Jan", true},
    {"PersonFirstAndLast", false, "Jan", "Kowalski", "", "Jan Kowalski", true},
    {"PersonFullNameWins", false, "Jan", "Kowalski", " Usługi JK ", " Usługi JK ", true},
    {"PersonBlankFullName", false, "", "Nowak", "   ", "Nowak", true},
    {"PartnershipBlanksKept", true, "Jan", "Kowalski", "   ", "   ", true},
    {"Empty", false, "", "", "", "", false},
};

class DescriptiveName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DescriptiveName, FollowsTheKindOfCompany)
{
    const NameCase& c = GetParam();
    TMySettings settings;
    settings.SetCompanyPartnership(c.partnership);
    settings.SetCompanyFirstName(QString::fromUtf8(c.first));
    settings.SetCompanyLastName(QString::fromUtf8(c.last));
    settings.SetCompanyFullName(QString::fromUtf8(c.full));
    EXPECT_EQ(settings.CompanyDescriptiveName(), QString::fromUtf8(c.expected));
    EXPECT_EQ(settings.CompanyDataFilled(), c.filled);
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptiveName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayoutParams, ProliferKeepsTheClassAndCopiesTheLayout)
{
    TBookLayoutParams book;
    book.SetFontName(QStringLiteral("Arial"));
    book.SetFontSize(9);
    book.SetMarginLeft(3);
    const std::unique_ptr<TPageLayoutParams> copy = book.Prolifer();
    // The copy arrives as a pointer to the base class, and the cast proves that the derived object
    // was not sliced. The class matters because it decides the font limit: 10 for the book layout,
    // 0 for the plain base class.
    ASSERT_NE(dynamic_cast<TBookLayoutParams*>(copy.get()), nullptr);
    EXPECT_EQ(copy->MaxFontSize(), 10);
    EXPECT_EQ(copy->FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(copy->FontSize(), 9);
    EXPECT_EQ(copy->MarginLeft(), 3);
    EXPECT_EQ(copy->MarginTop(), 15);

    TPageLayoutParams page;
    EXPECT_EQ(page.MaxFontSize(), 0);
    EXPECT_EQ(page.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(page.FontSize(), 10);
    // Unlike Prolifer, Assign carries over the values but not the class, so the limit stays 0
    // while the left margin becomes 3. Reset then restores the target's own default of 15, not the
    // book layout's 10.
    page.Assign(book);
    EXPECT_EQ(page.MaxFontSize(), 0);
    EXPECT_EQ(page.MarginLeft(), 3);
    page.Reset();
    EXPECT_EQ(page.MarginLeft(), 15);
    EXPECT_EQ(TFixedAssetsLayoutParams().FontName(), QStringLiteral("Times New Roman"));
    // The temporary pointer returned by Prolifer lives until the end of the full expression, so
    // the raw pointer is still valid inside the cast.
    EXPECT_NE(dynamic_cast<TFixedAssetsLayoutParams*>(TFixedAssetsLayoutParams().Prolifer().get()), nullptr);
}

TEST(PageLayoutParams, AMissingKeyKeepsTheCurrentValue)
{
    TDBSafeMemIniFile ini{QString()};
    // The ini object is filled in memory and handed straight to LoadFromIni. With MarginTop as its
    // one key, the font name shows that a missing key keeps the value set before, Courier, and
    // does not bring back the default Arial.
    ini.WriteInteger(QStringLiteral("L"), QStringLiteral("MarginTop"), 7);
    TPageLayoutParams page;
    page.SetFontName(QStringLiteral("Courier"));
    page.LoadFromIni(ini, QStringLiteral("L"));
    EXPECT_EQ(page.FontName(), QStringLiteral("Courier"));
    EXPECT_EQ(page.MarginTop(), 7);
    EXPECT_EQ(page.FontSize(), 10);
}

TEST(SettingsAccessor, RecreateStartsAgainFromTheDefaults)
{
    TMySettings* first = Settings();
    EXPECT_EQ(Settings(), first);
    first->SetView(1);
    // The view changed above belongs to the shared object and would otherwise remain for later
    // callers. After the call the test asks Settings() again and does not read through the pointer
    // fetched earlier; callers that keep such a pointer need the same care.
    RecreateSettings();
    EXPECT_EQ(Settings()->View(), 0);
    EXPECT_EQ(Settings()->ReportFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(Settings()->SeqNoTemplates()->getCount(), 5);
}

} // namespace
