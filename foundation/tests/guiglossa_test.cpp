/*
 * Tests the text lookups in two ways: against fake entries put by hand into the shared table
 * behind Glossa(), and against a stub library that InitGUIGlossa really binds. The recording fakes
 * write what they receive into g_seen, so a test makes a lookup and then inspects the arguments,
 * count and buffer size that arrived. Both the table and the argument list filled by QDX_StrArgsA
 * or QDX_StrArgsW outlive a single call, so the order of calls inside a test matters. For that
 * reason the fixture unbinds everything before and after each test.
 */
#include "foundation/guiglossa.h"
#include "platform/os/exception.h"
#include "stubglossa.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace Guiglossa;

namespace {

// What the fake entries last saw.
struct Seen {
    std::vector<QByteArray> args; // "<null>" for a null pointer
    // Starts at -1 because 0 is a real count, the one the no-argument form passes.
    int count = -1;
    // Only FakeGetString fills this; after the wide or the text id fake it is null, whatever they
    // were given.
    const void* argsAddress = nullptr;
    int bufSize = 0;
};
// Each recording fake replaces the whole record first, so it describes the latest call and nothing
// older.
Seen g_seen;

int FakeGetString(const char*, const char*, const char** args, int count, char* out, int size)
{
    g_seen = Seen();
    g_seen.count = count;
    g_seen.argsAddress = args;
    g_seen.bufSize = size;
    // A null list is recorded as no arguments, whatever the count. A null slot inside the list
    // becomes "<null>", which keeps it apart from an empty text.
    for (int i = 0; args && i < count; ++i)
        g_seen.args.push_back(args[i] ? QByteArray(args[i]) : QByteArray("<null>"));
    std::strcpy(out, "text");
    return 1;
}

// Builds its answer from the section and the key, so a test can see that both arrived: "NUMBERS"
// and "Yes" give "NUMBERS/Yes ł". The ł lies outside Latin-1, so narrowing on the way back would
// show.
int FakeGetStringW(const char* section, const char* key, const char16_t** args, int count, char16_t* out, int size)
{
    g_seen = Seen();
    g_seen.count = count;
    g_seen.bufSize = size;
    for (int i = 0; args && i < count; ++i)
        g_seen.args.push_back(args[i] ? QString::fromUtf16(args[i]).toUtf8() : QByteArray("<null>"));
    const QString text = QString::fromUtf8(section) + u'/' + QString::fromUtf8(key) + QStringLiteral(" ł");
    std::u16string wide = text.toStdU16String();
    std::copy(wide.begin(), wide.end(), out);
    // std::copy brings no terminator along, so the text has to be closed here.
    out[wide.size()] = 0;
    return 1;
}

// Fills the whole buffer, as glossa's own limit would only if the buffer were larger.
int FakeFillsBuffer(const char*, const char*, const char**, int, char* out, int size)
{
    // All the bytes become x and no terminator is written, so the caller has to cut the text by
    // itself.
    std::memset(out, 'x', size_t(size));
    return 1;
}

// A missing key: glossa writes the empty text.
int FakeMissing(const char*, const char*, const char**, int, char* out, int size)
{
    if (size > 0)
        out[0] = 0;
    return 0;
}

// Puts the id into the text, so the result tells which one arrived: 10006 gives "id 10006".
int FakeGetStringRes(int id, const char** args, int count, char* out, int size)
{
    g_seen = Seen();
    g_seen.count = count;
    g_seen.bufSize = size;
    for (int i = 0; args && i < count; ++i)
        g_seen.args.push_back(args[i] ? QByteArray(args[i]) : QByteArray("<null>"));
    std::snprintf(out, size_t(size), "id %d", id);
    return 1;
}

// Surrounds the name with blanks, a tab and a line end, so plain NUMBERS can only come from a
// caller that trims.
void FakeSectionName(int, char* out, int)
{
    std::strcpy(out, " \tNUMBERS \r\n");
}

class FakeEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the assignments, since unbinding clears the table and would take the
        // fakes with it.
        FreeGUIGlossa();
        Glossa().QDX_GetString = FakeGetString;
        Glossa().QDX_GetStringW = FakeGetStringW;
        Glossa().QDX_GetSectionName = FakeSectionName;
        Glossa().QDX_GetStringRes = FakeGetStringRes;
    }
    // Without this the fakes' addresses would stay in the table for the tests that follow.
    void TearDown() override { FreeGUIGlossa(); }
};

} // namespace

TEST_F(FakeEntries, OneArgumentFormEmptiesTheOtherSlots)
{
    // Fills two slots first: "second" would still be in the list if the one-argument form replaced
    // the first slot alone.
    QDX_StrArgsA("first", "second");
    EXPECT_EQ(QDX_LngStr("S", "K", QByteArray("only")), QByteArray("text"));
    EXPECT_EQ(g_seen.count, 1);
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({"only"}));
    EXPECT_EQ(g_seen.bufSize, TextBufferSize);

    // The array form right after it sees the list as the one-argument form left it.
    QDX_LngStr("S", "K", nullptr, 2);
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({"only", "<null>"}));
}

// The pointer given to the array form is not what gets passed: other holds x, y and z, yet a, null
// and c arrive, at the address QDX_StrArgsA returned. The empty middle text reaches the library as
// a null pointer.
TEST_F(FakeEntries, ArrayFormPassesTheSharedListWhateverAddress)
{
    const char** list = QDX_StrArgsA("a", "", "c");
    const char* other[] = {"x", "y", "z"};
    QDX_LngStr("S", "K", other, 3);
    EXPECT_EQ(g_seen.argsAddress, static_cast<const void*>(list));
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({"a", "<null>", "c"}));
}

TEST_F(FakeEntries, TextIdFormsPassTheirArguments)
{
    EXPECT_EQ(QDX_LngStr(10006), QByteArray("id 10006"));
    EXPECT_EQ(g_seen.count, 0);
    QDX_LngStr(-5, QByteArray("arg"));
    EXPECT_EQ(g_seen.count, 1);
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({"arg"}));
    QDX_StrArgsA("p", "q", "r");
    // A null array is enough here, as the texts come from the QDX_StrArgsA call above.
    EXPECT_EQ(QDX_LngStr(7, nullptr, 3), QByteArray("id 7"));
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({"p", "q", "r"}));
}

TEST_F(FakeEntries, NoArgumentFormPassesNothing)
{
    QDX_LngStr("S", "K");
    EXPECT_EQ(g_seen.count, 0);
    EXPECT_EQ(g_seen.argsAddress, nullptr);
}

TEST_F(FakeEntries, WideFormsGiveUtf16)
{
    EXPECT_EQ(QDX_LngStrW("NUMBERS", "Yes"), QStringLiteral("NUMBERS/Yes ł"));
    QDX_StrArgsW(QStringLiteral("zł"), QStringLiteral("100"));
    QDX_LngStrW("A", "B", nullptr, 2);
    EXPECT_EQ(g_seen.args, std::vector<QByteArray>({QStringLiteral("zł").toUtf8(), "100"}));
}

TEST_F(FakeEntries, NeverMoreThanBufferLessOne)
{
    Glossa().QDX_GetString = FakeFillsBuffer;
    // One place of the full buffer goes to the terminator.
    EXPECT_EQ(QDX_LngStr("S", "K").size(), TextBufferSize - 1);
}

TEST_F(FakeEntries, MissingKeyGivesEmptyText)
{
    Glossa().QDX_GetString = FakeMissing;
    EXPECT_TRUE(QDX_LngStr("S", "Missing").isEmpty());
}

TEST_F(FakeEntries, NotLoadedGivesEmptyText)
{
    // SetUp has just bound the fakes, so they have to go first. The lookups must then return empty
    // text instead of calling through null pointers.
    FreeGUIGlossa();
    EXPECT_TRUE(QDX_LngStr("S", "K").isEmpty());
    EXPECT_TRUE(QDX_LngStrW(5).isEmpty());
    EXPECT_TRUE(QDX_GetSectionName2(0).isEmpty());
}

TEST_F(FakeEntries, SectionNameComesBackTrimmed)
{
    EXPECT_EQ(QDX_GetSectionName2(0), QByteArray("NUMBERS"));
}

TEST(GlossaBinding, ResolvesAllEntriesOfACompleteLibrary)
{
    ASSERT_NO_THROW(InitGUIGlossa(StubGlossaPath()));
    EXPECT_TRUE(IsGUIGlossaLoaded());
    // The entries are walked below as a plain array of pointers, so the build has to stop if the
    // table and the entry count ever disagree.
    static_assert(sizeof(Entries) == EntryCount * sizeof(void*));
    const auto* entries = reinterpret_cast<void* const*>(&Glossa());
    for (int i = 0; i < EntryCount; ++i)
        EXPECT_NE(entries[i], nullptr) << EntryName(i);
    EXPECT_STREQ(EntryName(0), "QDX_SetAppObject");
    EXPECT_STREQ(EntryName(EntryCount - 1), "QDX_SetValueFromRawW");
    // Comes before the counts are read, so that they do not depend on what earlier tests loaded.
    ResetStubGlossa();
    // The library's state right after loading: one empty shell, active.
    EXPECT_EQ(Glossa().QDX_GetShellCount(), 1);
    EXPECT_EQ(Glossa().QDX_GetActiveShell(), 0);
    EXPECT_EQ(Glossa().QDX_GetSectionCount(), 0);
    FreeGUIGlossa();
    EXPECT_FALSE(IsGUIGlossaLoaded());
    EXPECT_EQ(Glossa().QDX_GetString, nullptr);
}

// Binding is all or nothing: one absent entry, an absent file and a file that is no library end in
// the same message.
TEST(GlossaBinding, RefusesWholeLibraryLackingOneEntry)
{
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"lacks QDX_SetValueFromRawW", IncompleteStubGlossaPath()},
        {"missing file", QStringLiteral(QM_STUB_GLOSSA_DIR "/missing/libglossa.so")},
        {"not a library", QStringLiteral(QM_TEST_DATA_DIR "/notalibrary/libglossa.so")},
    };
    for (const auto& c : cases) {
        try {
            InitGUIGlossa(c.path);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // checks and cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot initialize libglossa.so.")) << c.what;
        }
        EXPECT_FALSE(IsGUIGlossaLoaded()) << c.what;
        // The incomplete stub lacks the last name in the table, so earlier entries such as this
        // first one may already be bound when the gap is met. They have to be null again
        // afterwards.
        EXPECT_EQ(Glossa().QDX_SetAppObject, nullptr) << c.what;
        EXPECT_EQ(Glossa().QDX_GetString, nullptr) << c.what;
    }
}

TEST_F(StubGlossaTest, ListItemsAndShellForms)
{
    const int ids[] = {10302, 10002, 10202};
    ASSERT_TRUE(IsTrue(Glossa().QDX_LoadMultiPartShellRes(ids, 3)));
    EXPECT_EQ(QDX_GetListItemW2("SEQNOMODEFRAME", "CBSeqNoMode", 2), QStringLiteral("autonumeracja"));
    // The leading 0u is the shell number; the form above it has none.
    EXPECT_EQ(QDX_GetListItemW2(0u, "SEQNOMODEFRAME", "CBSeqNoMode", 0), QStringLiteral("nie ingeruj, sam dopilnuję"));
    EXPECT_TRUE(QDX_GetListItem2("SEQNOMODEFRAME", "CBSeqNoMode", 3).isEmpty());
    EXPECT_EQ(QDX_LngStrW_2(0, "ABOUTWND", "LVersion", QStringLiteral("5.1")), QStringLiteral("wersja 5.1"));
    EXPECT_TRUE(QDX_LngStrW_2(7, "ABOUTWND", "BClose").isEmpty()); // no such shell
    QDX_StrArgsA("Copyright", "5.1.0.19115");
    EXPECT_EQ(QDX_LngStr("SPLASHWND", "VersionInfo", nullptr, 2), QByteArray("Copyright wersja 5.1.0.19115"));
    // The 8-bit forms give the ANSI code page.
    EXPECT_EQ(QDX_LngStr("CALENDARWND", "CalendarWnd"), QByteArray("Wybierz dat\xEA"));
}
