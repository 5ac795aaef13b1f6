// libglossa.so as its clients see it: loaded by absolute path, every entry resolved by name.
#include "foundation/windows/baseform.h"
#include "foundation/windows/editmenu.h"
#include "glossa/dll/glossaexports.h"
#include "platform/os/dynlib.h"
#include "platform/os/resources.h"
#include "platform/testing/ordinaryuser.h"
#include "platform/vcl/memorystream.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kData = QByteArray(QM_TEST_DATA_DIR);

Platform::DynamicLibrary& Library()
{
    static Platform::DynamicLibrary* lib = [] {
        auto* l = new Platform::DynamicLibrary;
        l->Load(QStringLiteral(QM_TEST_BIN_DIR "/libglossa.so"));
        return l;
    }();
    return *lib;
}

// The entry of that name, typed like the declaration.
#define ENTRY(name) reinterpret_cast<decltype(&name)>(Library().Symbol(#name))

QStringList ExportNames()
{
    QFile f(QStringLiteral(QM_SOURCE_EXPORTS));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TEditCompanyWnd : public TBaseForm {
    VCL_CLASS(TEditCompanyWnd)
public:
    TEditCompanyWnd() : TBaseForm(nullptr) { LName->SetName("LName"); }
    void OnBeforeShellLoad() override { ++before; }
    void OnShellLoaded() override { ++after; }
    Vcl::TLabel* LName = new Vcl::TLabel(this);
    int before = 0;
    int after = 0;
};
VCL_DEFINE_CLASS(TEditCompanyWnd, TBaseForm::StaticClass())

} // namespace

// CTest runs every test in a process of its own, so each sees the library freshly loaded.
TEST(GlossaDll, LoadsResolvesAllEntriesAndStartsWithOneShell)
{
    ASSERT_TRUE(Library().IsLoaded()) << Library().LastError().toStdString();
    const QStringList names = ExportNames();
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^QDX_"))).size(), 76);
    EXPECT_TRUE(names.contains(QStringLiteral("IsOfType")));
    for (const QString& name : names)
        EXPECT_NE(Library().Symbol(name.toLatin1().constData()), nullptr) << name.toStdString();
    EXPECT_EQ(ENTRY(QDX_GetShellCount)(), 1);
    EXPECT_EQ(ENTRY(QDX_GetActiveShell)(), 0);
    EXPECT_EQ(ENTRY(QDX_GetSectionCount)(), 0);
}

TEST(GlossaDll, IsOfTypeComparesClassNamesAlongTheChain)
{
    ASSERT_TRUE(Library().IsLoaded());
    // The form derives from this program's own TBaseForm: the library matches it by name.
    TEditCompanyWnd wnd;
    EXPECT_TRUE(ENTRY(IsOfType)(&wnd, TBaseForm::StaticClass()));
    EXPECT_TRUE(ENTRY(IsOfType)(&wnd, TEditCompanyWnd::StaticClass()));
    EXPECT_FALSE(ENTRY(IsOfType)(&wnd, TEditMenu::StaticClass()));
    EXPECT_FALSE(ENTRY(IsOfType)(wnd.LName, TBaseForm::StaticClass()));
    EXPECT_FALSE(ENTRY(IsOfType)(nullptr, TBaseForm::StaticClass()));
}

TEST(GlossaDll, LoadsLooksUpAndTranslatesThroughTheInterface)
{
    ASSERT_TRUE(Library().IsLoaded());
    Vcl::TMemoryStream stream(ReadFile(QString::fromUtf8(kData + "/windows.lng")));
    ASSERT_EQ(ENTRY(QDX_LoadShellMem)(&stream), 1);
    Guiglossa::LangHeader header;
    ENTRY(QDX_GetLangHeader)(&header);
    EXPECT_EQ(header.Symbol, "PL");
    EXPECT_EQ(header.Name, "Polski");

    char16_t wide[64];
    ASSERT_EQ(ENTRY(QDX_GetStringW)("EDITCOMPANYWND", "BCancel", nullptr, 0, wide, 64), 1);
    EXPECT_EQ(QString::fromUtf16(wide), "Anuluj");
    char narrow[64];
    ASSERT_EQ(ENTRY(QDX_GetListItem)("editcompanywnd", "CBKind", 1, narrow, 64), 1);
    EXPECT_EQ(QByteArray(narrow), QByteArray("Sp\xF3\xB3ka")); // cp1250
    std::fill(std::begin(narrow), std::end(narrow), '#');
    EXPECT_EQ(ENTRY(QDX_GetString_2)(7, "A", "B", nullptr, 0, narrow, 64), 0);
    EXPECT_EQ(narrow[0], '#');

    TEditCompanyWnd wnd;
    EXPECT_EQ(ENTRY(QDX_UpdateMe)(&wnd), 1);
    EXPECT_EQ(wnd.windowTitle(), "Firma");
    EXPECT_EQ(wnd.LName->text(), "Nazwa firmy (lub inny jej opis):");
    EXPECT_EQ(wnd.before, 1);
    EXPECT_EQ(wnd.after, 1);
    Vcl::TLabel notAForm;
    EXPECT_EQ(ENTRY(QDX_UpdateMe)(&notAForm), 0);
    EXPECT_EQ(ENTRY(QDX_UpdateMe)(nullptr), 0);
}

TEST(GlossaDll, TableEditingAndSavingThroughTheInterface)
{
    ASSERT_TRUE(Library().IsLoaded());
    EXPECT_EQ(ENTRY(QDX_CreateNewShell)(), 1);
    EXPECT_EQ(ENTRY(QDX_ActivateShell)(1), 1);
    EXPECT_EQ(ENTRY(QDX_AddSection)(nullptr), 0);
    EXPECT_EQ(ENTRY(QDX_AddValue)(0, "K", u"100%"), 0);
    EXPECT_EQ(ENTRY(QDX_SetValueW)(0, 0, u"100%"), 1);
    char16_t wide[16];
    ENTRY(QDX_GetValueW)(0, 0, wide, 16);
    EXPECT_EQ(QString::fromUtf16(wide), "100%%");
    EXPECT_EQ(ENTRY(QDX_LoadMultiPartShell)(nullptr, 0), 0);
    EXPECT_EQ(ENTRY(QDX_LoadShell)("/nonexistent.lng"), 0);
    EXPECT_EQ(ENTRY(QDX_GetSectionCount)(), 1);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("s.lng"));
    EXPECT_EQ(ENTRY(QDX_SaveShell_2)(1, path.constData()), 1);
    EXPECT_EQ(ReadFile(dir.filePath("s.lng")), "[SECTION]\r\nK=100%%\r\n\r\n\r\n");
    EXPECT_EQ(ENTRY(QDX_SaveShell_2)(9, path.constData()), 0);
    EXPECT_EQ(ENTRY(QDX_SaveShellMem)(nullptr), 0);

    EXPECT_EQ(ENTRY(QDX_FreeShell)(0), 1);
    EXPECT_EQ(ENTRY(QDX_GetActiveShell)(), 1);
    EXPECT_EQ(ENTRY(QDX_FreeAllShells)(), 1);
    EXPECT_EQ(ENTRY(QDX_GetShellCount)(), 1);
    EXPECT_EQ(ENTRY(QDX_GetActiveShell)(), 0);

    char name[16];
    ENTRY(QDX_GetDefaultFileName)(name, 16);
    EXPECT_STREQ(name, "pl.lng");
}

// A language file the user may not write is not replaced behind the user's back: the save
// fails as writing into the file fails, and the file stays as it was.
TEST(GlossaDll, AReadOnlyLanguageFileIsNotSaved)
{
    ASSERT_TRUE(Library().IsLoaded());
    ASSERT_EQ(ENTRY(QDX_AddSection)("NEW"), 0);
    QTemporaryDir dir;
    const QString file = dir.filePath("pl.lng");
    const QByteArray before = "[OLD]\r\nK=v\r\n\r\n\r\n";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Testing::GiveToOrdinaryUser(dir.path());
    int saved = -1;
    {
        const Testing::TOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        saved = ENTRY(QDX_SaveShell)(QFile::encodeName(file).constData());
    }
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadFile(file), before);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // nothing left beside it
}

TEST(GlossaDll, TextsByIdAnswerForAValidShellOnly)
{
    ASSERT_TRUE(Library().IsLoaded());
    ENTRY(QDX_SetResourceModule)(Platform::FindResourceModule(QStringLiteral("glossatest")));
    char16_t wide[16];
    std::fill(std::begin(wide), std::end(wide), u'#');
    EXPECT_EQ(ENTRY(QDX_GetStringResW)(30002, nullptr, 0, wide, 16), 1);
    EXPECT_EQ(QString::fromUtf16(wide), "not a comment "); // trimmed before the comment is cut
    std::fill(std::begin(wide), std::end(wide), u'#');
    EXPECT_EQ(ENTRY(QDX_GetStringResW)(39999, nullptr, 0, wide, 16), 1); // no such string: empty text
    EXPECT_EQ(wide[0], u'\0');

    // Any text id with an invalid shell index: 0 and the buffer untouched; positions and
    // counts give -1.
    for (const int shell : {1, 7, -1}) {
        SCOPED_TRACE(shell);
        std::fill(std::begin(wide), std::end(wide), u'#');
        EXPECT_EQ(ENTRY(QDX_GetStringResW_2)(shell, 30002, nullptr, 0, wide, 16), 0);
        EXPECT_EQ(ENTRY(QDX_GetStringResW_2)(shell, 39999, nullptr, 0, wide, 16), 0);
        EXPECT_EQ(wide[0], u'#');
        EXPECT_EQ(ENTRY(QDX_GetListItemIndex_2)(shell, "A", "B", "x"), -1);
        EXPECT_EQ(ENTRY(QDX_GetListItemCount_2)(shell, 0, "B"), -1);
    }
}

TEST(GlossaDll, FreedAndMissingShellIndexesThroughTheInterface)
{
    ASSERT_TRUE(Library().IsLoaded());
    // [empty, windows.lng, new]: the loaded shell stands in slot 1. The suite shares one
    // process, so the table starts again from its single shell.
    EXPECT_EQ(ENTRY(QDX_FreeAllShells)(), 1);
    EXPECT_EQ(ENTRY(QDX_CreateNewShell)(), 1);
    EXPECT_EQ(ENTRY(QDX_ActivateShell)(1), 1);
    Vcl::TMemoryStream stream(ReadFile(QString::fromUtf8(kData + "/windows.lng")));
    ASSERT_EQ(ENTRY(QDX_LoadShellMem)(&stream), 1);
    EXPECT_EQ(ENTRY(QDX_FreeShell)(0), 1);
    EXPECT_EQ(ENTRY(QDX_CreateNewShell)(), 2);

    // Freeing the active shell makes the first occupied slot active, and the look-ups without
    // a shell index answer from it.
    EXPECT_EQ(ENTRY(QDX_ActivateShell)(2), 1);
    EXPECT_EQ(ENTRY(QDX_FreeShell)(2), 1);
    EXPECT_EQ(ENTRY(QDX_GetActiveShell)(), 1);
    char16_t wide[64];
    ASSERT_EQ(ENTRY(QDX_GetStringW)("EDITCOMPANYWND", "BCancel", nullptr, 0, wide, 64), 1);
    EXPECT_EQ(QString::fromUtf16(wide), "Anuluj");

    // An index equal to the number of slots, a freed slot or a negative index: 0, and the
    // caller's buffer keeps what it held.
    for (int shell : {3, 0, 2, -1}) {
        SCOPED_TRACE(shell);
        char narrow[8];
        std::fill(std::begin(narrow), std::end(narrow), '#');
        EXPECT_EQ(ENTRY(QDX_GetString_2)(shell, "EDITCOMPANYWND", "BCancel", nullptr, 0, narrow, 8), 0);
        EXPECT_EQ(QByteArray(narrow, 8), QByteArray(8, '#'));
    }
    char narrow[8];
    EXPECT_EQ(ENTRY(QDX_GetString_2)(1, "EDITCOMPANYWND", "BCancel", nullptr, 0, narrow, 8), 1);
    EXPECT_STREQ(narrow, "Anuluj");
}
