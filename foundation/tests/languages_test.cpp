/*
 * Tests language records from reading a header, through loading texts into a library shell, to
 * making one shell match another. A record is tied to its shell by the DLL index, while lookups
 * without a shell number answer from the active shell, so the tests keep watching which shell is
 * active. GUILanguages and DocLanguages are shared lists that outlive a test, which is why each
 * registering test uses a language code of its own. The fixture writes language files into a
 * temporary folder, loads them into new shells and dumps the shells for comparison.
 */
#include "foundation/complexlanguagerecord.h"
#include "foundation/languagecontainer.h"
#include "foundation/languages.h"
#include "stubglossa.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Guiglossa;
using namespace Languages;

namespace {

// Resource ids of the three parts of one language. SinglePartRegistrationAndLoad shows that 10302
// alone carries the header and the INIT texts but lacks the BCancel text of CALENDARWND.
const QList<int> kPolishParts = {10302, 10002, 10202};

class LanguagesTest : public StubGlossaTest {
protected:
    // A language file in the test's folder, UTF-8 with CR LF lines.
    QString File(const QString& name, const QString& text)
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The copy is needed because replace changes the string in place and text is const. The
        // file is opened without the Text flag, so the line ends are written just as they are made
        // here.
        file.write(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8());
        return path;
    }

    // Loads a text into a new shell; the record is bound to it. The shell stays active.
    TLanguageRecord* Shell(const QString& name, const QString& text)
    {
        auto* record = new TLanguageRecord;
        FRecords.Add(record);
        // The new shell's number becomes the record's DLL index, which is what ties the two
        // together, so it is set before Activate and Load.
        record->SetDLLIndex(quint32(Glossa().QDX_CreateNewShell()));
        record->SetFileName(File(name, text));
        EXPECT_TRUE(record->Activate());
        EXPECT_TRUE(record->Load());
        return record;
    }

    // The active shell as "[SECTION]key=stored text" lines.
    static QStringList Dump(TLanguageRecord& record)
    {
        // The sections can only be walked in the active shell. The previous one is put back at the
        // end, so a dump does not disturb a later check of which shell is active.
        const int before = Glossa().QDX_GetActiveShell();
        record.Activate();
        QStringList lines;
        for (int i = 0; i < Glossa().QDX_GetSectionCount(); ++i) {
            // A section without values still gives its bracket line, so a missing section and an
            // empty one look different in the dump.
            lines << QStringLiteral("[%1]").arg(QString::fromUtf8(QDX_GetSectionName2(i)));
            for (int j = 0; j < Glossa().QDX_GetValueCount(i); ++j)
                lines << QString::fromUtf8(QDX_GetValueName2(i, j)) + u'=' + QDX_GetValueW2(i, j);
        }
        Glossa().QDX_ActivateShell(before);
        return lines;
    }

    // Removes the folder and the files in it when the test ends.
    QTemporaryDir FTempDir;
    // Built from the path of FTempDir, which therefore has to be declared first: members are
    // initialised in the order of their declaration.
    QDir FFolder{FTempDir.path()};
    // Takes the records that Shell creates; nothing in the fixture deletes them itself.
    TLanguageContainer FRecords;
};

} // namespace

TEST_F(LanguagesTest, RegisteringReadsOnlyTheHeader)
{
    LoadEmbeddedGUILang(1001, kPolishParts);
    TLanguageRecord* polish = GUILanguages().FindByCode(1001);
    ASSERT_NE(polish, nullptr);
    EXPECT_EQ(polish->Name(), QStringLiteral("Polski"));
    EXPECT_EQ(polish->ISOCode(), QStringLiteral("PL"));
    // The language came from resource ids, so there is no file name, and index 0 is the shell that
    // exists from the start.
    EXPECT_TRUE(polish->FileName().isEmpty());
    EXPECT_EQ(polish->DLLIndex(), 0u);
    // Still empty at this point, as registering put no texts into the active shell. The same
    // lookup succeeds after Load.
    EXPECT_TRUE(QDX_LngStrW("INIT", "InitializingApplication").isEmpty());

    ASSERT_TRUE(polish->Load());
    EXPECT_EQ(QDX_LngStrW("INIT", "InitializingApplication"), QStringLiteral("Inicjowanie aplikacji..."));
    // The section is found whatever the case of its letters; the other tests spell it CALENDARWND.
    EXPECT_EQ(QDX_LngStrW("calendarwnd", "CalendarWnd"), QStringLiteral("Wybierz datę"));
    EXPECT_EQ(QDX_LngStrW("Calculators", "ErrorCannotRun", QStringLiteral("/opt/qm/feecalc")),
              QStringLiteral("Nie można uruchomić pliku /opt/qm/feecalc. Sprawdź czy rzeczywiście znajduje się on "
                             "w katalogu programu i czy jest do niego dostęp."));
}

TEST_F(LanguagesTest, SinglePartRegistrationAndLoad)
{
    LoadEmbeddedGUILang(1002, 10302);
    TLanguageRecord* header = GUILanguages().FindByCode(1002);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->ResID(), 10302);
    EXPECT_EQ(header->ISOCode(), QStringLiteral("PL"));
    ASSERT_TRUE(header->Load());
    // Forty characters end inside the argument, after "libbillva", which is enough to show that
    // the library name was put into the message.
    EXPECT_EQ(QDX_LngStrW("INIT", "ErrorCantLoadLibrary", QStringLiteral("libbillvault.so")).left(40),
              QStringLiteral("Nie można załadować biblioteki libbillva"));
    EXPECT_TRUE(QDX_LngStrW("CALENDARWND", "BCancel").isEmpty()); // only in the second part
}

TEST_F(LanguagesTest, MultiPartFromFilesIgnoresResourceIds)
{
    TComplexLanguageRecord record;
    // Both files begin with a byte order mark. The header and section B are still found, so the
    // mark is not taken as part of the section line.
    record.AddFileName(File(QStringLiteral("a.lng"), QStringLiteral("\xFEFF[HEAD]\nSymbol=EN\nName=English\n[A]\nx=1\n")));
    record.AddFileName(File(QStringLiteral("b.lng"), QStringLiteral("\xFEFF[B]\ny=2\n")));
    // The id is kept and can be read back, but Load uses the files when there are any: the INIT
    // text that 10302 would bring stays empty.
    record.AddResID(10302);
    EXPECT_EQ(record.GetFileNameCount(), 2);
    EXPECT_EQ(record.GetResID(), 10302);
    ASSERT_TRUE(record.Load());
    EXPECT_EQ(record.Name(), QStringLiteral("English"));
    EXPECT_EQ(record.ISOCode(), QStringLiteral("EN"));
    EXPECT_EQ(QDX_LngStrW("B", "y"), QStringLiteral("2"));
    EXPECT_TRUE(QDX_LngStrW("INIT", "InitializingApplication").isEmpty());
}

TEST_F(LanguagesTest, FailedLoadKeepsTheRecord)
{
    TLanguageRecord record;
    record.SetFileName(File(QStringLiteral("de.lng"), QStringLiteral("[HEAD]\nSymbol=DE\nName=Deutsch\n[A]\nx=1\n")));
    ASSERT_TRUE(record.LoadHeader());
    EXPECT_EQ(record.Name(), QStringLiteral("Deutsch"));
    // The record already carries Deutsch and DE from the header. A Load that fails on an absent
    // file must not clear them.
    record.SetFileName(FFolder.filePath(QStringLiteral("missing.lng")));
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.Name(), QStringLiteral("Deutsch"));
    EXPECT_EQ(record.ISOCode(), QStringLiteral("DE"));

    // With neither a file name nor a resource id there is nothing to read, so loading reports
    // false.
    TLanguageRecord nothing;
    EXPECT_FALSE(nothing.Load());
    EXPECT_FALSE(nothing.LoadHeader());
    TComplexLanguageRecord noParts;
    EXPECT_FALSE(noParts.Load());
}

TEST_F(LanguagesTest, DocumentLanguageSwitchAndBack)
{
    EXPECT_FALSE(SwitchToGUILang(1)); // no document language active yet
    BackToDocLang();
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), 0);

    LoadEmbeddedGUILang(1003, kPolishParts);
    // The document language gets a shell other than 0 and leaves it active, while the GUI language
    // registered above uses shell 0.
    ASSERT_TRUE(LoadEmbeddedDocLang(2003, kPolishParts));
    TLanguageRecord* doc = DocLanguages().FindByCode(2003);
    ASSERT_NE(doc, nullptr);
    EXPECT_NE(doc->DLLIndex(), 0u);
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), int(doc->DLLIndex()));
    EXPECT_EQ(DocLanguages().GetActive(), doc);
    EXPECT_EQ(QDX_LngStrW("ABOUTWND", "BClose"), QStringLiteral("Zamknij"));

    // Remembers the document's shell before going to shell 0, so that BackToDocLang can return to
    // it.
    ASSERT_TRUE(SwitchToGUILang(1003));
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), 0);
    BackToDocLang();
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), int(doc->DLLIndex()));
    // ActivateGUILang goes to shell 0 without remembering where it came from, and the first
    // BackToDocLang has used up what the switch remembered. The second one therefore changes
    // nothing.
    ActivateGUILang(1003);
    BackToDocLang(); // remembered only once
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), 0);
    EXPECT_FALSE(ActivateGUILang(987654)); // no such language
}

TEST_F(LanguagesTest, FindByDLLIndexNeverMatchesNegative)
{
    TLanguageContainer list;
    auto* record = new TLanguageRecord;
    // 4294967295 has the same 32 bits as -1, so a search that merely converted its argument to
    // unsigned would find this record when asked for -1.
    record->SetDLLIndex(4294967295u);
    record->SetCode(7);
    list.Add(record);
    EXPECT_EQ(list.FindByDLLIndex(-1), nullptr);
    EXPECT_EQ(list.FindByCode(7), record);
    EXPECT_EQ(list.FindByCode(8), nullptr);
    EXPECT_EQ(list.getFirst(), record);
    EXPECT_EQ(list.getLast(), record);
}

TEST(LanguageCodes, TwoLetterTexts)
{
    const char* expected[] = {"PL", "EN", "DE", "IT", "SE", "NL", "ES", "", ""};
    // Codes 0 to 6 have a text; 7, 8 and the largest unsigned value give an empty one.
    for (unsigned code = 0; code < std::size(expected); ++code)
        EXPECT_EQ(LanguageCodeToString(code), QString::fromLatin1(expected[code])) << code;
    EXPECT_TRUE(LanguageCodeToString(4294967295u).isEmpty());
}

// VerifyResource gives the target the sections and keys of the reference. What is absent is added
// with the reference's text, what the reference lacks is deleted, and texts under shared keys stay
// as they are. An added line goes to the end of its section, so in the second case a1=jeden
// follows a2=two. The result tells whether anything was changed, and differing texts or letter
// case alone do not count.
TEST_F(LanguagesTest, VerifyResourceMakesTargetMatchReference)
{
    const QString reference = QStringLiteral("[HEAD]\nSymbol=PL\nName=Polski\n[A]\na1=jeden\na2=dwa\n[B]\nb1=trzy\n");
    const struct {
        const char* name;
        QString target;
        bool changed;
        QStringList after;
    } cases[] = {
        {"identical", reference, false,
         {"[HEAD]", "Symbol=PL", "Name=Polski", "[A]", "a1=jeden", "a2=dwa", "[B]", "b1=trzy"}},
        {"missing line is appended to its section",
         QStringLiteral("[HEAD]\nSymbol=EN\nName=English\n[A]\na2=two\n[B]\nb1=three\n"), true,
         {"[HEAD]", "Symbol=EN", "Name=English", "[A]", "a2=two", "a1=jeden", "[B]", "b1=three"}},
        {"section only in the target is deleted, also the last one",
         QStringLiteral("[HEAD]\nSymbol=PL\nName=Polski\n[A]\na1=jeden\na2=dwa\n[B]\nb1=trzy\n[Z]\nz=x\n"), true,
         {"[HEAD]", "Symbol=PL", "Name=Polski", "[A]", "a1=jeden", "a2=dwa", "[B]", "b1=trzy"}},
        {"missing section comes with its lines; extra line goes",
         QStringLiteral("[HEAD]\nSymbol=PL\nName=Polski\n[A]\na1=jeden\nextra=x\na2=dwa\n"), true,
         {"[HEAD]", "Symbol=PL", "Name=Polski", "[A]", "a1=jeden", "a2=dwa", "[B]", "b1=trzy"}},
        {"existing texts are kept", QStringLiteral("[head]\nSymbol=XX\nName=Inny\n[a]\na1=1\na2=2\n[b]\nb1=3\n"), false,
         {"[head]", "Symbol=XX", "Name=Inny", "[a]", "a1=1", "a2=2", "[b]", "b1=3"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        // The number in the file names keeps the cases from overwriting each other's files.
        TLanguageRecord* ref = Shell(QStringLiteral("ref%1.lng").arg(n), reference);
        TLanguageRecord* target = Shell(QStringLiteral("target%1.lng").arg(n), c.target);
        // Shell leaves the shell it filled active. Choosing 0 here lets the last check show that
        // the caller's shell is active again after the work in two others.
        Glossa().QDX_ActivateShell(0);
        EXPECT_EQ(VerifyResource(*ref, *target), c.changed) << c.name;
        EXPECT_EQ(Dump(*target), c.after) << c.name;
        EXPECT_EQ(Glossa().QDX_GetActiveShell(), 0) << c.name;
    }
}

TEST_F(LanguagesTest, VerifyResourceCopiesTheDecodedText)
{
    // In a language file || stands for a line break, ## for a plain # and a single # starts a
    // note. So a||b reads as a and b on two lines, and "##1 # note" reads as "#1".
    TLanguageRecord* ref = Shell(QStringLiteral("ref.lng"),
                                 QStringLiteral("[HEAD]\nSymbol=PL\nName=Polski\n[A]\nlines=a||b\nhash=##1 # note\n"));
    // Holds the header alone, so section A and both its keys have to come from the reference.
    // These three lines are what mid(3) skips in the dumps below.
    TLanguageRecord* target = Shell(QStringLiteral("target.lng"), QStringLiteral("[HEAD]\nSymbol=PL\nName=Polski\n"));
    ASSERT_TRUE(VerifyResource(*ref, *target));
    // Lookups by shell number work whichever shell is active.
    const unsigned shell = target->DLLIndex();
    EXPECT_EQ(QDX_LngStrW_2(shell, "A", "lines"), QStringLiteral("a\r\nb"));
    EXPECT_EQ(QDX_LngStrW_2(shell, "A", "hash"), QStringLiteral("#1"));
    // The stored forms match the reference's, so a second pass finds nothing to do.
    EXPECT_EQ(Dump(*target).mid(3), Dump(*ref).mid(3));
    EXPECT_FALSE(VerifyResource(*ref, *target));
}
