// The four outside libraries as the bindings meet them: what each exports, and how a missing
// file or a missing entry is refused.
#include "foundation/billvaultlib.h"
#include "platform/os/exception.h"
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LibraryCase {
    // Platform::LinuxFileName turns this into the name on disk: textmorph.dll becomes
    // libtextmorph.so.
    const char* windowsName;
    const char* prefix;
    // The exact number of exported names. Adding or removing an entry in a library means changing
    // it here too.
    int entries;
    void (*init)(const QString&);
    void (*unbind)();
    // Tells whether the message for a missing entry ends with a full stop. The message for a
    // missing file has none in any of the four.
    bool fullStopWhenEntryMissing;
};

const LibraryCase kLibraries[] = {
    {"textmorph.dll", "Textmorph_", 18, Textmorph::InitTextmorph, Textmorph::FreeTextmorph, false},
    {"polyform.dll", "Polyform_", 48, Polyformlib::InitPolyformLib, Polyformlib::FreePolyform, true},
    {"pictura.dll", "Pictura_", 42, Pictura::InitPictura, Pictura::FreePictura, true},
    {"billvault.dll", "Vaultkit_", 20, Billvault::InitBillvault, Billvault::FreeBillvault, true},
};

class LibraryBinding : public ::testing::Test {
protected:
    // Platform::ProgramFile builds its paths from the program folder, so this has to be set before
    // a test asks for a library.
    void SetUp() override { Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR)); }
};

// Turns a refusal into its message, so that it can be compared like any other value. A load that
// succeeds gives "<no exception>", which matches none of the expected messages.
QString InitError(const LibraryCase& lib, const QString& path)
{
    try {
        lib.init(path);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

// A copy of the library built from the same objects with one entry left out.
QString BrokenCopy(const char* windowsName)
{
    // Cutting ".so" from the end and "lib" from the front of the Linux name gives the subfolder,
    // so pictura.dll leads to brokenlibs/pictura/libpictura.so.
    return QDir(QStringLiteral(QM_TEST_BIN_DIR "/../brokenlibs"))
        .filePath(Platform::LinuxFileName(QString::fromLatin1(windowsName)).chopped(3).mid(3) + QLatin1Char('/') +
                  Platform::LinuxFileName(QString::fromLatin1(windowsName)));
}

TEST_F(LibraryBinding, EachLibraryExportsExactlyItsEntries)
{
    for (const LibraryCase& lib : kLibraries) {
        QProcess nm;
        // -D lists the dynamic symbols, and --defined-only leaves out those the library itself
        // takes from elsewhere; they would spoil both the prefix check and the count.
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                        Platform::ProgramFile(QString::fromLatin1(lib.windowsName))});
        // Also false when nm cannot be started, so a machine without it fails here and not with a
        // count of 0.
        ASSERT_TRUE(nm.waitForFinished(30000)) << lib.windowsName;
        const QStringList lines = QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int entries = 0;
        for (const QString& line : lines) {
            // The symbol name is the last field of a line, after the address and the type.
            const QString symbol = line.section(QLatin1Char(' '), -1);
            EXPECT_TRUE(symbol.startsWith(QLatin1String(lib.prefix))) << lib.windowsName << ": " << symbol.toStdString();
            ++entries;
        }
        EXPECT_EQ(entries, lib.entries) << lib.windowsName;
        // The binding resolves every one of its names in it: together with the count, the
        // export list and the binding's list are the same.
        EXPECT_NO_THROW(lib.init(Platform::ProgramFile(QString::fromLatin1(lib.windowsName)))) << lib.windowsName;
        lib.unbind();
    }
}

TEST_F(LibraryBinding, RefusesAMissingFileWithoutFullStop)
{
    // A fresh folder holds nothing, so every path built in it names an absent file.
    QTemporaryDir empty;
    for (const LibraryCase& lib : kLibraries) {
        const QString file = Platform::LinuxFileName(QString::fromLatin1(lib.windowsName));
        EXPECT_EQ(InitError(lib, QDir(empty.path()).filePath(file)), QStringLiteral("Cannot initialize ") + file);
    }
}

TEST_F(LibraryBinding, RefusesALibraryThatLacksOneEntry)
{
    for (const LibraryCase& lib : kLibraries) {
        const QString file = Platform::LinuxFileName(QString::fromLatin1(lib.windowsName));
        // For polyform.dll this gives "Cannot initialize libpolyform.so." with the full stop, for
        // textmorph.dll the same wording without it.
        const QString expected =
            QStringLiteral("Cannot initialize ") + file + (lib.fullStopWhenEntryMissing ? QStringLiteral(".") : QString());
        // A copy that was not built would be refused as a missing file, and for textmorph with the
        // very same message. Checking first keeps the test from passing for the wrong reason.
        ASSERT_TRUE(QFileInfo::exists(BrokenCopy(lib.windowsName))) << BrokenCopy(lib.windowsName).toStdString();
        EXPECT_EQ(InitError(lib, BrokenCopy(lib.windowsName)), expected);
    }
}

TEST_F(LibraryBinding, PicturaWithoutFreeMemoryLeavesNoEntryBound)
{
    // Binds the complete library first; otherwise the null pointers at the end might simply never
    // have been set.
    Pictura::InitPictura(Platform::ProgramFile(QStringLiteral("pictura.dll")));
    ASSERT_NE(Pictura::Pictura_FreeMemory, nullptr);
    EXPECT_THROW(Pictura::InitPictura(BrokenCopy("pictura.dll")), Exception);
    // Nothing may point into the library that was unloaded again.
    EXPECT_EQ(Pictura::Pictura_ContextBitmap_Create, nullptr);
    EXPECT_EQ(Pictura::Pictura_FreeMemory, nullptr);
}

TEST_F(LibraryBinding, UnbindingNullsEveryEntry)
{
    Polyformlib::InitPolyformLib(Platform::ProgramFile(QStringLiteral("polyform.dll")));
    ASSERT_NE(Polyformlib::Polyform_RectWidth, nullptr);
    Polyformlib::FreePolyform();
    EXPECT_EQ(Polyformlib::Polyform_RectWidth, nullptr);
    EXPECT_EQ(Polyformlib::Polyform_NormalizeDoublePrecisionSet, nullptr);
}

TEST_F(LibraryBinding, WrappersOfAnUnboundTextmorphRaiseInsteadOfCrashing)
{
    // An earlier test may have left the library bound, and the wrapper would then succeed.
    Textmorph::FreeTextmorph();
    try {
        Textmorph::UTF8ToUnicode_2("abc");
        // Leaves the test at once, so the check of the empty source is not reached in that case.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot initialize libtextmorph.so"));
    }
    // An empty source needs no library.
    EXPECT_EQ(Textmorph::UTF8ToUnicode_2(QByteArray()), QString());
}

} // namespace
