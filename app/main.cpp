// qm: the revenue-and-expense book.
#include "app/closing.h"
#include "app/runwindows.h"
#include "app/startup.h"
#include "foundation/windows/editmenu.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/htmltipwnd.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/myapplication.h"
#include "foundation/windows/splashwnd.h"
#include "foundation/windows/folderdialog.h"
#include "platform/os/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/instancechannel.h"
#include "storage/multistorage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>

namespace {

// Until the main window of the program lands, a plain window stands in its place: it shows
// the program and data folders, answers another copy as the main window will, and closes
// through the program's orderly close.
class TInterimMainWindow : public QMainWindow {
public:
    TInterimMainWindow()
        : FInstance(QStringLiteral("TQM510MOR18"),
                    [this] {
                        showNormal();
                        raise();
                        activateWindow();
                        return true;
                    },
                    [this] { return close() ? 1 : 0; }, this)
    {
        setWindowTitle(MyApp()->FullName());
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(16);
        label->setText(QStringLiteral("%1\n\nProgram folder: %2\nData folder: %3")
                           .arg(MyApp()->FullName(), MyApp()->GetDirectory(), GetMultiStorage().GetDataFolder()));
        setCentralWidget(label);
        resize(480, 200);
        FInstance.Listen();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (CloseApplication())
            event->accept();
        else
            event->ignore();
    }

private:
    Vcl::TInstanceServer FInstance;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm"));
    UseFolderDialog();
    try {
        InitApplication(true);
        QApplication::setApplicationDisplayName(MyApp()->Title());
        if (SplashWnd())
            SplashWnd()->SetLabel(QDX_LngStrW("INIT", "InitializingGUI"));
        TInterimMainWindow mainWindow;
        CreateRunWindows();
        TEditMenu::AttachToControls(Vcl::Application());
        Guiglossa::Glossa().QDX_UpdateAll();
        HTMLTipWnd()->ScaleWidthToScreen();
        CloseSplashWnd();
        mainWindow.show();
        return app.exec();
    } catch (const Exception& e) {
        ErrorMsg(e.Message());
    } catch (const std::exception&) {
        ErrorMsg(QString());
    }
    // The program did not run: whoever started it must not read success.
    return Guiglossa::FatalStartupExitCode;
}
