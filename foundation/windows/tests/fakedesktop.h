#pragma once
// A desktop of the tests' own for the text editor: a PATH holding only the desktop tools a
// test writes (xdg-mime, gio), a data folder holding the desktop entries it writes, and a
// recorder of the program started in place of the real one. Everything is put back at the end.
#include "foundation/windows/openurl.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TFakeDesktop {
public:
    TFakeDesktop()
        : FPath(qgetenv("PATH"))
        , FDataHome(qgetenv("XDG_DATA_HOME"))
        , FDataDirs(qgetenv("XDG_DATA_DIRS"))
        , FStarter(SetProgramStarter(&Record))
    {
        QDir(FRoot.path()).mkpath(QStringLiteral("bin"));
        QDir(FRoot.path()).mkpath(QStringLiteral("share/applications"));
        qputenv("PATH", QFile::encodeName(FRoot.filePath(QStringLiteral("bin"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(FRoot.filePath(QStringLiteral("share"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(FRoot.filePath(QStringLiteral("none"))));
        Started().clear();
    }
    ~TFakeDesktop()
    {
        SetProgramStarter(FStarter);
        qputenv("PATH", FPath);
        Restore("XDG_DATA_HOME", FDataHome);
        Restore("XDG_DATA_DIRS", FDataDirs);
    }
    TFakeDesktop(const TFakeDesktop&) = delete;
    TFakeDesktop& operator=(const TFakeDesktop&) = delete;

    // A desktop tool on the PATH that prints `output` and ends with `exitCode`.
    void Tool(const QString& name, const QByteArray& output, int exitCode = 0)
    {
        QFile file(FRoot.filePath(QStringLiteral("bin/") + name));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nprintf '%s' '" + output + "'\nexit " + QByteArray::number(exitCode) + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A desktop entry in the data folder's applications folder.
    void Entry(const QString& id, const QByteArray& text)
    {
        QFile file(FRoot.filePath(QStringLiteral("share/applications/") + id));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    // Every command started: the program, then its arguments.
    static QList<QStringList>& Started()
    {
        static QList<QStringList> started;
        return started;
    }

private:
    static bool Record(const QString& program, const QStringList& arguments)
    {
        Started() << (QStringList{program} + arguments);
        return true;
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir FRoot;
    QByteArray FPath;
    QByteArray FDataHome;
    QByteArray FDataDirs;
    TProgramStarter FStarter;
};
