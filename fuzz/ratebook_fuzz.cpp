// The central bank's rate table files on arbitrary bytes, as the exchange-rate library reads
// a downloaded table. A file is either taken as a table or refused with the reason; a table
// that was taken has, in every row, a currency code, a finite positive rate and a denominator
// of at least 1: the calculators divide and multiply by them.
#include "platform/ratebook/ratebookparse.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Ratebook::TRatebookTable table;
    try {
        table = Ratebook::RatebookParse(file);
    } catch (const Ratebook::ERatebookError&) {
        return 0;
    }
    for (const Ratebook::TRatebookCurrency& currency : table.Currencies) {
        if (currency.Code.isEmpty() || !std::isfinite(currency.Rate) || !(currency.Rate > 0) || currency.Denominator < 1)
            std::abort();
    }
    return 0;
}
