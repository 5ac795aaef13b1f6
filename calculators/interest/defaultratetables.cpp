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
    // Read from memory: no file is written to be read back.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    table->LoadFromStream(buffer);
}

} // namespace Mortaxcalc
