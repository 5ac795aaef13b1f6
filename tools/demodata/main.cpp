// demodata <data root> [entries] [year]: writes the demo company into the data root (made
// when missing), or leaves an existing data file alone and says so.
#include "tools/demodata/demodata.h"

#include "platform/os/exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 4) {
        std::fprintf(stderr, "usage: demodata <data root> [entries] [year]\n");
        return 2;
    }
    Demodata::TDemoOptions options;
    bool ok = true;
    if (args.size() > 2)
        options.Entries = args[2].toUInt(&ok);
    if (ok && args.size() > 3)
        options.Year = args[3].toInt(&ok);
    if (!ok || options.Entries == 0 || (options.Year != 0 && (options.Year < 2000 || options.Year > 2099))) {
        std::fprintf(stderr, "demodata: entries must be a positive number and the year 2000-2099\n");
        return 2;
    }
    const QString root = QDir(args[1]).absolutePath();
    qputenv("QM_DATA_HOME", QFile::encodeName(root));
    try {
        const Demodata::TDemoSummary written = Demodata::WriteDemoCompany(options);
        if (written.BookId == 0) {
            std::fprintf(stderr, "demodata: %s already holds a data file; nothing written\n",
                         QFile::encodeName(root).constData());
            return 1;
        }
        std::printf("%s: book %d of %s, %u entries\n", QFile::encodeName(root).constData(), written.Year,
                    Demodata::DemoCompanyName().toUtf8().constData(), written.Entries);
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "demodata: %s\n", e.Message().toUtf8().constData());
        return 1;
    }
}
