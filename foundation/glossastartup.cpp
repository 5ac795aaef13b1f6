#include "foundation/glossastartup.h"

#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languages.h"
#include "foundation/messagesink.h"
#include "foundation/myapplication.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"

#include <cstdlib>

namespace Guiglossa {

const QList<int>& StartupGUILangParts()
{
    // The header with the number formats and the program's own texts, the shared texts,
    // the texts of the company windows: in this order, the first part carries the header.
    static const QList<int> parts = {10302, 10002, 10202};
    return parts;
}

QString GlossaFailureText(const QString& fileName)
{
    return QStringLiteral("Nie można załadować biblioteki %1 lub jej wersja jest nieprawidłowa. Program nie może "
                          "kontynuować pracy. Ponowna instalacja programu może rozwiązać problem.")
               .arg(fileName) +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Cannot load %1 or its version is other than required. The application will terminate. "
                          "Reinstallation may fix the problem.")
               .arg(fileName);
}

bool StartGUIGlossa(TMessageSink& sink, const Platform::ResourceModule* resources,
                    Vcl::TApplication* application)
{
    const QString fileName = Platform::LinuxFileName(QStringLiteral("glossa.dll"));
    try {
        InitGUIGlossa(MyApp()->GetDirectory() + fileName);
    } catch (const Exception&) {
        sink.ErrorMsg(GlossaFailureText(fileName));
        return false;
    }
    if (application)
        Glossa().QDX_SetAppObject(application);
    Glossa().QDX_SetResourceModule(resources);
    Languages::LoadEmbeddedGUILang(StartupGUILangCode, StartupGUILangParts());
    if (TLanguageRecord* language = Languages::GUILanguages().FindByCode(StartupGUILangCode))
        language->Load();
    return true;
}

void StartGUIGlossaOrExit(TMessageSink& sink, const Platform::ResourceModule* resources,
                          Vcl::TApplication* application)
{
    // A start-up that cannot go on must not report success to whoever started it.
    if (!StartGUIGlossa(sink, resources, application))
        std::exit(FatalStartupExitCode);
}

} // namespace Guiglossa
