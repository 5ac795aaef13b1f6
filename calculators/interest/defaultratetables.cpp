#include "calculators/interest/defaultratetables.h"

#include "calculators/interest/interestrates.h"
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
    CInterestRatesArray* table = GetInterestRates(kind);
    QByteArray bytes = DefaultRateTableBytes(kind);
    if (!table || bytes.isEmpty())
        return;
    // Read from memory rather than through a temporary file beside the program: that folder
    // is read-only once installed, and a failed write would leave the table empty after the
    // warning has promised the default table; two copies of a program restoring at once
    // could also read each other's half-written file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    table->LoadFromStream(buffer);
}

} // namespace Mortaxcalc
