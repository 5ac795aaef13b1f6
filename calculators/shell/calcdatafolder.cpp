/*
 * Finds the calculators' data folder, creating it if needed, so that a caller can append a file
 * name directly.
 */
#include "calculators/shell/calcdatafolder.h"

#include "platform/os/programfolder.h"

#include <QDir>

namespace Calcshell {

QString CalcDataDirectory()
{
    const QString folder = QDir(Platform::DataRoot()).filePath(QStringLiteral("calculators"));
    Platform::CreatePrivateFolder(folder);
    return folder + QLatin1Char('/');
}

} // namespace Calcshell
