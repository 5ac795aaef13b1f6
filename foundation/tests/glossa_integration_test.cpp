// qm's text client against the real libglossa.so and the Polish texts qm embeds.
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Guiglossa;

namespace {

class FailingSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

class GlossaIntegration : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        FailingSink sink;
        ASSERT_TRUE(StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")), nullptr));
    }
    void TearDown() override { Platform::SetProgramFolder(QString()); }
};

TEST_F(GlossaIntegration, AnswersTheEmbeddedPolishTexts)
{
    EXPECT_EQ(QDX_LngStr("NUMBERS", "DecimalSeparator"), QByteArray(","));
    EXPECT_EQ(QDX_LngStrW("Numbers", "TaxExempt"), QStringLiteral("zw."));
    EXPECT_EQ(QDX_LngStrW("INIT", "InitializingApplication"), QStringLiteral("Inicjowanie aplikacji..."));
    EXPECT_EQ(QDX_LngStrW("CALCULATORS", "ErrorCannotRun", QStringLiteral("/opt/qm/feecalc")),
              QStringLiteral("Nie można uruchomić pliku /opt/qm/feecalc. Sprawdź czy rzeczywiście znajduje się on "
                             "w katalogu programu i czy jest do niego dostęp."));
    // 8-bit texts come in the ANSI code page.
    EXPECT_EQ(QDX_LngStr("HTMLTIPWND", "CBDontShow"), QByteArray("Nie pokazuj wi\xEA" "cej tej porady"));
    EXPECT_TRUE(QDX_LngStrW("NUMBERS", "NoSuchKey").isEmpty());
}

TEST_F(GlossaIntegration, ReportsTheLanguageHeader)
{
    TLangHeader header;
    Glossa().QDX_GetLangHeader(&header);
    EXPECT_EQ(header.Symbol, QByteArray("PL"));
    EXPECT_EQ(header.Name, QStringLiteral("Polski"));
}

TEST_F(GlossaIntegration, LoadsALanguageFileFromAFolderWithPolishLetters)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Księgowość"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/en.lng");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF[HEAD]\r\nSymbol=EN\r\nName=English\r\n[NUMBERS]\r\nYes=yes\r\n");
    file.close();
    const QByteArray native = QFile::encodeName(path);
    ASSERT_TRUE(IsTrue(Glossa().QDX_LoadShell(native.constData())));
    EXPECT_EQ(QDX_LngStrW("NUMBERS", "Yes"), QStringLiteral("yes"));
    TLangHeader header;
    ASSERT_TRUE(IsTrue(Glossa().QDX_LoadShellHdr(native.constData(), &header)));
    EXPECT_EQ(header.Name, QStringLiteral("English"));
}

} // namespace
