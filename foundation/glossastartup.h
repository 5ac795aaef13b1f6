#pragma once
// The start-up step that binds glossa: load it from the program folder, hand it the
// application object and the resource module, register qm's embedded Polish interface
// language (resources 10302, 10002 and 10202) and load it. Without glossa there are no
// texts at all, so its failure is told in a fixed text of two languages.
#include <QList>
#include <QString>

class TMessageSink;

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TApplication;
}

namespace Guiglossa {

// The code under which the start-up registers its interface language, and its parts.
constexpr int StartupGUILangCode = 1;
const QList<int>& StartupGUILangParts();

// The exit code of a start-up that cannot go on (glossa or an outside library cannot be
// bound, the data file cannot be read). Not 0: the program did not run, and whoever started
// it must not read success.
constexpr int FatalStartupExitCode = 1;

// The fixed text shown when glossa cannot be bound, naming the library's file.
QString GlossaFailureText(const QString& fileName);

// Binds glossa and loads the interface language. When glossa cannot be bound, shows the
// fixed text through `sink` and returns false. `application` is handed to glossa when given
// (null keeps glossa's own application object).
bool StartGUIGlossa(TMessageSink& sink, const Platform::ResourceModule* resources,
                    Vcl::TApplication* application);

// StartGUIGlossa for the program's start-up: a failure ends the process at once with
// FatalStartupExitCode after the message has been shown.
void StartGUIGlossaOrExit(TMessageSink& sink, const Platform::ResourceModule* resources,
                          Vcl::TApplication* application);

} // namespace Guiglossa
