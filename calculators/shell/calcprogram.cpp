#include "calculators/shell/calcprogram.h"

#include "calculators/shell/calcapplication.h"
#include "foundation/windows/baseform.h"
#include "foundation/windows/editmenu.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/paintmenu.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/instancechannel.h"
#include "platform/vcl/programlook.h"
#include "platform/vcl/widgetapplication.h"

namespace Calcshell {

void PaintEditMenu()
{
    new TPaintMenu(GetEditMenu(), Vcl::Application());
}

Vcl::TInstanceServer* ListenForLauncher(QWidget* mainWindow, TCalcType type)
{
    auto* server = new Vcl::TInstanceServer(
        CalcClassName(type),
        [mainWindow] {
            mainWindow->show();
            mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
            mainWindow->raise();
            mainWindow->activateWindow();
        },
        // Closed as the close box would close it.
        [mainWindow] { mainWindow->close(); }, mainWindow);
    // Another copy already answers under the class: this one runs beside it, as several
    // copies of a calculator may, and answers in its place once that copy has ended.
    server->Listen();
    return server;
}

int RunCalcProgram(int& argc, char** argv, const TCalcProgram& program)
{
    Vcl::TWidgetApplication application(argc, argv);
    return RunCalcProgramIn(application, program);
}

int RunCalcProgramIn(QApplication& application, const TCalcProgram& program)
{
    Vcl::LoadToolkitTranslation();
    Vcl::SetProgramIcon(
        Platform::RcData(Platform::FindResourceModule(QStringLiteral("calcs")), QStringLiteral("IDB_CALCS_LOGO")));
    SetCalcProductName(program.ProductName);
    SetCalcLaunchFailureTextFixed(true);
    SetMsgBoxCaption(MyApp()->Title());
    if (program.SetsTitle)
        Vcl::Application()->SetTitle(MyApp()->Title());
    TBaseForm* mainWindow = nullptr;
    try {
        if (program.StartUp)
            program.StartUp();
        mainWindow = program.CreateMainWindow();
        for (const auto& create : program.FurtherWindows)
            create(mainWindow);
        ListenForLauncher(mainWindow, program.CalcType);
        mainWindow->show();
    } catch (...) {
        // A start-up that failed is shown; the program ends as after a normal close.
        Vcl::Application()->HandleException();
        return 0;
    }
    application.exec();
    delete mainWindow;
    return 0;
}

} // namespace Calcshell
