/*
 * Checks how a shared library is loaded and how Windows file names turn into Linux ones. Each
 * refused load or lookup must leave its own failure kind, and where the text is checked, an error
 * that names what was missing.
 */
#include "platform/os/dynlib.h"
#include "platform/os/filenames.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(DynamicLibrary, ReportsAMissingFile)
{
    DynamicLibrary lib;
    EXPECT_FALSE(lib.Load(QStringLiteral("/nonexistent/libnothing.so")));
    EXPECT_EQ(lib.LastFailure(), DynamicLibrary::Failure::FileMissing);
    EXPECT_TRUE(lib.LastError().contains(QStringLiteral("libnothing.so")));
}

TEST(DynamicLibrary, RefusesARelativePathAndAFileThatIsNoLibrary)
{
    DynamicLibrary lib;
    // The system's loader would find this bare name on its search path, so the refusal must come
    // from DynamicLibrary itself.
    EXPECT_FALSE(lib.Load(QStringLiteral("libc.so.6")));
    EXPECT_EQ(lib.LastFailure(), DynamicLibrary::Failure::NotLoadable);
    EXPECT_FALSE(lib.Load(QStringLiteral(QM_SOURCE_DIR "/CMakeLists.txt")));
    EXPECT_EQ(lib.LastFailure(), DynamicLibrary::Failure::NotLoadable);
}

TEST(DynamicLibrary, ResolvesEntriesAndReportsAMissingOne)
{
    DynamicLibrary lib;
    const QString bin = QStringLiteral(QM_TEST_BIN_DIR);
    ASSERT_FALSE(bin.isEmpty());
    ASSERT_TRUE(lib.Load(QDir(bin).filePath(QStringLiteral("libplatform_os.so")))) << lib.LastError().toStdString();
    EXPECT_EQ(lib.Symbol("no_such_entry_anywhere"), nullptr);
    // The load before succeeded, so this failure can only come from the lookup.
    EXPECT_EQ(lib.LastFailure(), DynamicLibrary::Failure::SymbolMissing);
    EXPECT_TRUE(lib.LastError().contains(QStringLiteral("no_such_entry_anywhere")));
}

struct NameCase {
    const char* windows;
    const char* linux;
};

TEST(FileNames, MapWindowsNamesToLinuxNames)
{
    // A .dll gains "lib" and becomes lower case, its extension matched in either case; an .exe
    // only loses its extension and keeps its capitals; other names pass unchanged.
    const NameCase cases[] = {
        {"glossa.dll", "libglossa.so"}, {"BILLVAULT.DLL", "libbillvault.so"}, {"textmorph.dll", "libtextmorph.so"},
        {"quickpdf.dll", "libquickpdf.so"}, {"feecalc.exe", "feecalc"}, {"Depreciation.exe", "Depreciation"},
        {"Verifiers.exe", "Verifiers"}, {"qm.ini", "qm.ini"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(LinuxFileName(QString::fromLatin1(c.windows)), QString::fromLatin1(c.linux)) << c.windows;
}

} // namespace
