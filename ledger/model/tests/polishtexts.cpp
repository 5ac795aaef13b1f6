#include "polishtexts.h"

#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"

#include <gtest/gtest.h>

namespace Polishtexts {

namespace {

class FailingSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

} // namespace

bool Use()
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    FailingSink sink;
    return Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")), nullptr);
}

void Release()
{
    Platform::SetProgramFolder(QString());
}

} // namespace Polishtexts
