// A program that answers on a window class's socket as a running calculator does. Arguments:
// the window class, then a file into which each request is appended ("activate", "close").
// It prints "ready" once it answers, or "waiting" when another copy answers already (it then
// answers once that copy is gone). It ends when asked to close, or after a minute at the latest.
#include "platform/vcl/instancechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Started by the launcher without arguments, it takes both from the environment.
    const QString windowClass = args.value(1, qEnvironmentVariable("QM_STUB_CLASS"));
    const QString log = args.value(2, qEnvironmentVariable("QM_STUB_LOG"));
    auto note = [&log](const char* what) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(QByteArray(what) + '\n');
    };
    Vcl::TInstanceServer server(
        windowClass,
        [&] {
            note("activate");
            return true;
        },
        [&] {
            note("close");
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return 1;
        });
    if (server.Listen()) {
        note("started");
        std::puts("ready");
    } else {
        note("waiting");
        std::puts("waiting");
    }
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
