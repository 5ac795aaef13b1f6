/*
 * Runs Platform::TRegistry against a registry kept in a text file. The fixture redirects the
 * config folder through XDG_CONFIG_HOME before a test body runs and puts the variable back
 * afterwards, so the user's own registry file is not touched. A test that needs keys calls Write
 * first, then opens a key and compares the names and values found with the sections of one shared
 * sample text; the last test skips Write to see what happens without a file.
 */
#include "platform/os/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the user's config folder at a folder of the test's own, holding the given registry
// file (none when the text is null).
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        // Kept for TearDown: a variable that was not set comes back as a null array, which is how
        // it is told from one that must be set again.
        FSaved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    }
    void TearDown() override
    {
        if (FSaved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FSaved);
    }
    void Write(const QByteArray& text)
    {
        // Opening a file for writing does not create its folder, so the qm folder has to be made
        // first.
        ASSERT_TRUE(QDir(FConfig.path()).mkpath(QStringLiteral("qm")));
        // The local QFile closes when Write returns, so the whole text is on disk before a
        // registry reads it.
        QFile file(Platform::RegistryFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir FConfig;
    QByteArray FSaved;
};

// Beta has two sections that differ in case, with one value in each; Alfa exists only as the
// parent of Sub; Gamma has a section but no values; Delta lies under the other root. The blank
// after /opt/beta is there to be trimmed.
const QByteArray kUninstall = "; programs\r\n"
                              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Beta]\r\n"
                              "InstallLocation = /opt/beta \r\n"
                              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Alfa\\Sub]\r\n"
                              "Size=1\r\n"
                              "[hkey_local_machine\\software\\microsoft\\windows\\currentversion\\uninstall\\beta]\r\n"
                              "DisplayName=Beta Łódź\r\n"
                              "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Gamma]\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Delta]\r\n";

} // namespace

TEST_F(RegistryTest, TheFileLivesInTheUsersConfigFolder)
{
    EXPECT_EQ(Platform::RegistryFileName(), QDir(FConfig.path()).filePath(QStringLiteral("qm/registry.ini")));
}

TEST_F(RegistryTest, KeysOpenBySectionOrByAKeyBelowThemWithoutRegardToCase)
{
    Write(kUninstall);
    const struct {
        const char* root;
        const char* key;
        bool opens;
        // Expected in the order of first appearance in the file, each name once and in its first
        // spelling: Beta, Alfa, Gamma.
        QStringList subKeys;
    } cases[] = {
        {"HKEY_LOCAL_MACHINE", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true,
         {QStringLiteral("Beta"), QStringLiteral("Alfa"), QStringLiteral("Gamma")}},
        {"HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\", true,
         {QStringLiteral("Beta"), QStringLiteral("Alfa"), QStringLiteral("Gamma")}},
        {"HKEY_LOCAL_MACHINE", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Alfa", true,
         {QStringLiteral("Sub")}},
        {"HKEY_LOCAL_MACHINE", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Gamma", true, {}},
        {"HKEY_LOCAL_MACHINE", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Delta", false, {}},
        {"HKEY_LOCAL_MACHINE", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninst", false, {}},
        {"HKEY_CURRENT_USER", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true,
         {QStringLiteral("Delta")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Platform::TRegistry registry(QString::fromLatin1(c.root));
        EXPECT_EQ(registry.OpenKeyReadOnly(QString::fromLatin1(c.key)), c.opens);
        // Checked for the failing rows too: a key that did not open lists no names. "Uninst" is
        // such a row, as part of a name is not a parent key.
        EXPECT_EQ(registry.GetKeyNames(), c.subKeys);
    }
}

TEST_F(RegistryTest, ValuesAreReadFromEverySectionOfTheKey)
{
    Write(kUninstall);
    Platform::TRegistry registry(QStringLiteral("HKEY_LOCAL_MACHINE"));
    // BETA matches both Beta sections, so InstallLocation from the first and DisplayName from the
    // second are both found.
    ASSERT_TRUE(registry.OpenKeyReadOnly(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\BETA")));
    EXPECT_TRUE(registry.ValueExists(QStringLiteral("installlocation")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("InstallLocation")), QStringLiteral("/opt/beta"));
    EXPECT_EQ(registry.ReadString(QStringLiteral("DisplayName")), QStringLiteral("Beta Łódź"));
    // Size belongs to Alfa\Sub, so it must not show up here; reading a missing value gives an
    // empty string.
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("Size")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Size")), QString());
    registry.CloseKey();
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("InstallLocation")));
    EXPECT_TRUE(registry.GetKeyNames().isEmpty());
}

TEST_F(RegistryTest, WithoutTheFileNoKeyOpens)
{
    Platform::TRegistry registry(QStringLiteral("HKEY_LOCAL_MACHINE"));
    EXPECT_FALSE(registry.OpenKeyReadOnly(QStringLiteral("Software")));
    EXPECT_TRUE(registry.GetKeyNames().isEmpty());
}
