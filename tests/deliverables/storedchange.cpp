// A run of qm that makes one stored change and waits to be killed: the program's start-up
// and main window over the data root of QM_DATA_HOME, then the description of the demo
// book's first entry changed and stored as the book window stores a book (through the data
// server, then the data file written at once). "stored" on the standard output says the change
// reached the data file; the process then waits in its message loop like an idle program.
#include "app/ledgerwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "datacore/dataserverlink.h"
#include "foundation/windows/folderdialog.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/windows/bookwindows.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/application.h"
#include "platform/vcl/widgetapplication.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    Vcl::TWidgetApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: storedchange <book id> <description>\n");
        return 2;
    }
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    UseFolderDialog();
    InitApplication(true);
    UseLedgerWindows();
    auto* mainWnd = new TQM510MOR18(Vcl::Application());
    CloseSplashWnd();
    mainWnd->show();
    QApplication::processEvents();

    Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
    Qmdataspace::TBook book;
    book.SetId(QByteArray(argv[1]).toUInt());
    server.LoadObject(book, 2);
    Qmdataspace::TBookItem* entry = book.GetMonths()->FindByMonth(1)->GetItems()->GetTypedItem(0);
    entry->Description.SetValue(QString::fromUtf8(argv[2]));
    if (!StoreBookAndWrite(book))
        return 1;
    std::printf("stored\n");
    std::fflush(stdout);
    return app.exec();
}
