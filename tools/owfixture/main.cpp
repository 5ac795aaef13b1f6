// owfixture <file> [documents] [--packed] [--per-month <n>] [--import-month] [--sign <archive sign>]: writes an Ordwell database
// for tests and benchmarks (see owfixture.h) and prints what it wrote.
#include "tools/owfixture/owfixture.h"

#include "platform/os/exception.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    Owfixture::TOwFixtureOptions options;
    QString path;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--packed")) {
            options.Packed = true;
        } else if (argument == QLatin1String("--import-month")) {
            options.ImportMonth = true;
        } else if (argument == QLatin1String("--per-month") && i + 1 < arguments.size()) {
            options.DocumentsPerMonth = arguments[++i].toUInt();
        } else if (argument == QLatin1String("--sign") && i + 1 < arguments.size()) {
            options.ArchiveSign = arguments[++i].toLatin1();
        } else if (path.isEmpty()) {
            path = argument;
        } else {
            bool ok = false;
            options.Documents = argument.toUInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "owfixture: not a number of documents: %s\n", qPrintable(argument));
                return 2;
            }
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: owfixture <file> [documents] [--packed] [--per-month <n>] [--import-month] [--sign <archive sign>]\n");
        return 2;
    }
    try {
        Owfixture::WriteOwFixture(path, options);
    } catch (const Exception& error) {
        std::fprintf(stderr, "owfixture: %s\n", qPrintable(error.Message()));
        return 1;
    }
    std::printf("%s: %u documents, %s, sign %s\n", qPrintable(path), options.Documents,
                options.Packed ? "packed" : "plain", options.ArchiveSign.constData());
    return 0;
}
