#include "calculators/interest/defaultratetables.h"

#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcdatafolder.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"

#include <QBuffer>

namespace Mortaxcalc {

QByteArray DefaultRateTableBytes(uint8_t kind)
{
    if (kind > kDelayInterestTable)
        return QByteArray();
    const Platform::ResourceModule* module = Platform::FindResourceModule(QStringLiteral("interest"));
    if (!module)
        return QByteArray();
    return Platform::RcData(module, QString::number(10001 + kind));
}

void RestoreDefaultRateTable(uint8_t kind)
{
    static const char* const kTemporaryNames[] = {"~ratestable.tmp", "~ccratestable.tmp", "~ccdelayratestable.tmp"};
    CInterestRatesArray* table = GetInterestRates(kind);
    QByteArray bytes = DefaultRateTableBytes(kind);
    if (!table || bytes.isEmpty())
        return;
    // Written whole to a temporary file among the calculators' files, where the next restore of
    // the kind overwrites it, and read back from there.
    const QString path = Calcshell::CalcDataDirectory() + QLatin1String(kTemporaryNames[kind]);
    if (Platform::WriteFileAtomic(path, bytes, Platform::FileKind::Private)) {
        table->LoadFromFile(path);
        return;
    }
    // The file could not be written (a full disk, a folder not ours). Loading it then would fail
    // while the warning before has told the user the default table is back: a failure reported
    // as success, and interest counted from no rates. The same bytes are read from memory.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    table->LoadFromStream(buffer);
}

} // namespace Mortaxcalc
