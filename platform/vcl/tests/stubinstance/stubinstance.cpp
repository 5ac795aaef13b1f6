// A program that answers on a window class's socket as a running calculator does. Arguments:
// the window class, a file into which each request is appended ("activate", "close"), and
// optionally a number of milliseconds for which its event loop is blocked once it answers,
// as a calculator's is while it downloads rates. It prints "ready" once it answers, or
// "waiting" when another copy answers already (it then answers once that copy is gone). It
// ends when asked to close, or after a minute at the latest.
#include "platform/vcl/instancechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Started by the launcher without arguments, it takes them from the environment.
    const QString windowClass = args.value(1, qEnvironmentVariable("QM_STUB_CLASS"));
    const QString log = args.value(2, qEnvironmentVariable("QM_STUB_LOG"));
    const int busyMs = args.value(3, qEnvironmentVariable("QM_STUB_BUSY_MS")).toInt();
    auto note = [&log](const char* what) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(QByteArray(what) + '\n');
    };
    Vcl::TInstanceServer server(
        windowClass, [&] { note("activate"); },
        [&] {
            note("close");
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
    if (server.Listen()) {
        note("started");
        std::puts("ready");
    } else {
        note("waiting");
        std::puts("waiting");
    }
    std::fflush(stdout);
    if (busyMs > 0)
        QThread::msleep(busyMs);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
