#pragma once
// Window tests with the real text library and qm's Polish texts, so windows show what the
// user would read. The program folder is the deliverables folder while glossa loads.
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/component.h"

#include <gtest/gtest.h>

class WindowTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        FailingSink sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Resources(), Vcl::Application()));
    }
    void TearDown() override { Platform::SetProgramFolder(QString()); }

    static const Platform::ResourceModule* Resources()
    {
        return Platform::FindResourceModule(QStringLiteral("qmlangtest"));
    }
    // What the program does for every window it makes after the start-up.
    static void Translate(Vcl::TComponent* window) { Guiglossa::Glossa().QDX_UpdateMe(window); }

private:
    class FailingSink : public TMessageSink {
    public:
        void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
    };
};
