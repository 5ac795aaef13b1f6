// qm: the revenue-and-expense book. The start-up sequence grows with the application shell;
// until then the program binds glossa with its Polish texts and shows what is built so far.
#include "app/databasestartup.h"
#include "app/startupmessagebox.h"
#include "foundation/glossastartup.h"
#include "foundation/myapplication.h"
#include "foundation/windows/folderdialog.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "storage/multistorage.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm"));
    UseFolderDialog();

    TStartupMessageBox messages;
    Guiglossa::StartGUIGlossaOrExit(messages, Platform::FindResourceModule(QStringLiteral("qm")), Vcl::Application());
    PrepareDataFolders();
    LoadDatabase();

    QMainWindow window;
    window.setWindowTitle(MyApp()->FullName());
    auto* label = new QLabel(&window);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(16);
    label->setText(QStringLiteral("%1\n\nProgram folder: %2\nData folder: %3")
                       .arg(MyApp()->FullName(), MyApp()->GetDirectory(), GetMultiStorage().GetDataFolder()));
    window.setCentralWidget(label);
    window.resize(480, 200);
    SaveDatabaseOnClose(window);
    window.show();
    return app.exec();
}
