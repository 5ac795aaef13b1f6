#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "stubglossa.h"

#include <QStringList>

#include <cstdio>

#include <gtest/gtest.h>

using namespace Guiglossa;

namespace {

class RecordingSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { Messages << text; }
    QStringList Messages;
};

// For the process that ends: the message goes where the test can read it.
class StderrSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }
};

const Platform::ResourceModule* Texts() { return Platform::FindResourceModule(QStringLiteral("qmlangtest")); }

class GlossaStartup : public ::testing::Test {
protected:
    void TearDown() override
    {
        FreeGUIGlossa();
        Platform::SetProgramFolder(QString());
    }
};

} // namespace

TEST_F(GlossaStartup, BindsAndLoadsThePolishTexts)
{
    Platform::SetProgramFolder(QStringLiteral(QM_STUB_GLOSSA_DIR));
    RecordingSink sink;
    ASSERT_TRUE(StartGUIGlossa(sink, Texts(), nullptr));
    EXPECT_TRUE(sink.Messages.isEmpty());
    EXPECT_TRUE(IsGUIGlossaLoaded());
    EXPECT_EQ(QDX_LngStr("INIT", "InitializingApplication"), QByteArray("Inicjowanie aplikacji..."));
    EXPECT_EQ(QDX_LngStrW("LICENCEWND", "LicenceWnd"), QStringLiteral("Umowa licencyjna"));
    TLangHeader header;
    Glossa().QDX_GetLangHeader(&header);
    EXPECT_EQ(header.Symbol, QByteArray("PL"));
    EXPECT_EQ(header.Name, QStringLiteral("Polski"));
}

TEST_F(GlossaStartup, IncompleteLibraryShowsTheFixedText)
{
    Platform::SetProgramFolder(QStringLiteral(QM_STUB_GLOSSA_INCOMPLETE_DIR));
    RecordingSink sink;
    EXPECT_FALSE(StartGUIGlossa(sink, Texts(), nullptr));
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_EQ(sink.Messages.first(),
              QStringLiteral("Nie można załadować biblioteki libglossa.so lub jej wersja jest nieprawidłowa. Program "
                             "nie może kontynuować pracy. Ponowna instalacja programu może rozwiązać problem.\r\n\r\n"
                             "Cannot load libglossa.so or its version is other than required. The application will "
                             "terminate. Reinstallation may fix the problem."));
    EXPECT_FALSE(IsGUIGlossaLoaded());
    EXPECT_TRUE(QDX_LngStr("INIT", "InitializingApplication").isEmpty());
}

TEST_F(GlossaStartup, FailedStartEndsTheProcessWithFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Platform::SetProgramFolder(QStringLiteral(QM_STUB_GLOSSA_INCOMPLETE_DIR));
    StderrSink sink;
    EXPECT_EXIT(StartGUIGlossaOrExit(sink, Texts(), nullptr), ::testing::ExitedWithCode(FatalStartupExitCode),
                "Cannot load libglossa.so or its version is other than required");
    EXPECT_NE(FatalStartupExitCode, 0);
}
