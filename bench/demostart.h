#pragma once
// The demo company written into a data root of its own and qm started over it as qm's own
// start-up starts it, in the simple view with its main window shown: what the benchmarks of a
// large company measure the program's roads on. The data roots live as long as the object.
#include "app/bookcommands.h"
#include "app/closing.h"
#include "app/ledgerwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "gui/framework/xdi.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "tools/demodata/demodata.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

struct TDemoStart {
    // A demo company of the entries of 2026; the benchmark's dialog service is installed first
    // (the start may ask), the one it replaces kept in Previous.
    TDemoStart(uint32_t entries, Vcl::TDialogService& dialogs)
    {
        Previous = Vcl::SetDialogService(&dialogs);
        qputenv("QM_DATA_HOME", QFile::encodeName(Root.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        Demodata::TDemoOptions options;
        options.Entries = entries;
        options.Year = 2026;
        BookId = Demodata::WriteDemoCompany(options).BookId;
        if (BookId == 0)
            std::abort();
        // The program's start over the written company, as qm's own.
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")), Vcl::Application()))
            std::abort();
        LoadSettings();
        LoadDatabase();
        UseLedgerWindows();
        UseBookWindows();
        GetXDI()->SetMode(0);
        MainWnd = new TQM510MOR18(Vcl::Application());
        Guiglossa::Glossa().QDX_UpdateAll();
        MainWnd->show();
        QApplication::processEvents();
    }

    QTemporaryDir Root;
    QTemporaryDir Runtime;
    Vcl::TDialogService* Previous = nullptr;
    uint32_t BookId = 0;
    TQM510MOR18* MainWnd = nullptr;
};
