// qm: the revenue-and-expense book.
#include "app/closing.h"
#include "app/programwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "foundation/windows/splashwnd.h"
#include "foundation/windows/folderdialog.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/instancechannel.h"
#include "platform/vcl/programlook.h"
#include "platform/vcl/widgetapplication.h"

int main(int argc, char** argv)
{
    Vcl::TWidgetApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm"));
    Vcl::LoadToolkitTranslation();
    Vcl::SetProgramIcon(Platform::RcData(Platform::FindResourceModule(QStringLiteral("qm")),
                                         QStringLiteral("IDB_ABOUT_LOGO")));
    UseFolderDialog();
    try {
        InitApplication(true);
        Vcl::Application()->SetTitle(MyApp()->ProductName());
        if (SplashWnd())
            SplashWnd()->SetLabel(QDX_LngStrW("INIT", "InitializingGUI"));
        UseProgramWindows();
        // The main window is the first window of the run; it answers another copy of the
        // program by coming to the front, or by closing as the user would close it.
        auto* mainWnd = new TQM510MOR18(Vcl::Application());
        Vcl::TInstanceServer instance(
            QStringLiteral("TQM510MOR18"),
            [mainWnd] { mainWnd->MakeActive(); }, [mainWnd] { mainWnd->close(); }, mainWnd);
        instance.Listen();
        PrepareRunWindows();
        mainWnd->show();
        return app.exec();
    } catch (...) {
        // A start-up that failed is shown as the application shows what a command let escape;
        // once the loop runs, nothing escapes it.
        Vcl::Application()->HandleException();
    }
    // The program did not run: whoever started it must not read success.
    return Guiglossa::FatalStartupExitCode;
}
