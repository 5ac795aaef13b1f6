#pragma once
// What a test of qm's shell runs in: a data root and a runtime folder of its own, the
// deliverables folder as the program folder and a fixed clock; undone by Leave.
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

struct TAppTestFolders {
    bool Enter()
    {
        if (!root.isValid() || !runtime.isValid())
            return false;
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        qputenv("QM_DATA_HOME", root.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 3, 7), QTime(14, 5, 12)));
        return true;
    }
    static void Leave()
    {
        Platform::ResetClock();
        Platform::SetAtomicWriteHook(nullptr);
        Platform::SetProgramFolder(QString());
        qunsetenv("QM_DATA_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir root;
    QTemporaryDir runtime;
};
