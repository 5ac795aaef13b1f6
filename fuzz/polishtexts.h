#pragma once
// What the harnesses of windows and typed text stand on, once per process: an offscreen
// application, the deliverables folder as the program folder (glossa and the other libraries
// are loaded from there) and qm's Polish texts, which the harness embeds as the resource
// module "qmlangtest". A start-up that fails stops the run: a harness must not pass on texts
// it never had.
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace FuzzTexts {

class TAbortingSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::abort();
    }
};

inline void StartPolishApplication()
{
    static QApplication* const app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        auto* made = new QApplication(argc, argv);
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        TAbortingSink sink;
        Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")), Vcl::Application());
        return made;
    }();
    (void)app;
}

} // namespace FuzzTexts
