#pragma once
// The C library's locale of a Polish desktop (decimal comma, "1 234,5") for the life of the
// object, as the toolkit hands it to the C library when an application starts under
// LANG=pl_PL.UTF-8; the locale in force before is restored afterwards. Where the system has
// no generated Polish locale, one is built from the system's locale sources into a private
// folder. Tests use it to show that no number the program reads or writes follows it.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

namespace Testing {

class TPolishCLocale {
public:
    TPolishCLocale() : FSaved(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8"})
            if (std::setlocale(LC_ALL, name)) {
                FActive = CommaIsInForce();
                if (FActive)
                    return;
            }
        FFolder = std::make_unique<QTemporaryDir>();
        if (!FFolder->isValid())
            return;
        const int rc = QProcess::execute(QStringLiteral("localedef"),
                                         {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                                          QStringLiteral("UTF-8"), FFolder->filePath(QStringLiteral("pl_PL.UTF-8"))});
        if (rc != 0)
            return;
        FOldLocPath = qgetenv("LOCPATH");
        FLocPathSet = true;
        qputenv("LOCPATH", QFile::encodeName(FFolder->path()));
        FActive = std::setlocale(LC_ALL, "pl_PL.UTF-8") && CommaIsInForce();
    }
    ~TPolishCLocale()
    {
        std::setlocale(LC_ALL, FSaved.c_str());
        if (FLocPathSet) {
            if (FOldLocPath.isNull())
                qunsetenv("LOCPATH");
            else
                qputenv("LOCPATH", FOldLocPath);
        }
    }
    TPolishCLocale(const TPolishCLocale&) = delete;
    TPolishCLocale& operator=(const TPolishCLocale&) = delete;

    // False where no Polish locale could be had; a test then skips rather than passes.
    bool Active() const { return FActive; }

private:
    static bool CommaIsInForce()
    {
        char printed[16] = {};
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        return std::string(printed) == "1,5";
    }

    std::string FSaved;
    std::unique_ptr<QTemporaryDir> FFolder;
    QByteArray FOldLocPath;
    bool FLocPathSet = false;
    bool FActive = false;
};

} // namespace Testing
