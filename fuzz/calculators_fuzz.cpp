// The calculators' own files on arbitrary bytes: the interest-rate tables of lateint and
// arrears and feecalc's parameter sets (cc.ini). The first byte chooses: 0 the tax-arrears
// table (six-digit rates), 1 a statutory table (seven digits), 2 and up cc.ini.
// A rate table is either read whole or refused; a table read with a row of an impossible date
// or without a period refuses to be written, any other writes out, reads back and writes out
// again the same; an interest computation over it (ten thousand zloty over forty years) gives
// a finite, non-negative interest. A cc.ini that was read has an active set
// and writes out, reads back and writes out again the same.
#include "calculators/feecalc/salaryparams.h"
#include "calculators/interest/interestquery.h"
#include "calculators/interest/interestrates.h"
#include "fuzz/fuzzinput.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

namespace {

void CalculatorsFuzzRates(int width, QByteArray bytes)
{
    using namespace Mortaxcalc;
    CInterestRatesArray table(width);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    if (!table.LoadFromStream(stream))
        return;
    // A row with an impossible date or without a period is read as it stands and is never
    // written: a table that holds one refuses to be written. Every later use of an impossible
    // date raises the date error, so such a table goes no further here; a row without a period
    // is only left out of the interest.
    bool impossibleDate = false;
    bool withoutPeriod = false;
    for (int i = 0; i < int(table.Count()); ++i) {
        impossibleDate = impossibleDate || !table.At(i)->StartDate.IsValid();
        withoutPeriod = withoutPeriod || table.At(i)->BasePeriod == kRateWithoutPeriod;
    }
    if (impossibleDate || withoutPeriod) {
        QByteArray refused;
        if (table.ToBytes(refused))
            std::abort();
        if (impossibleDate)
            return;
    } else {
        QByteArray first;
        if (!table.ToBytes(first))
            std::abort(); // a row that was read cannot be written
        CInterestRatesArray again(width);
        QBuffer written(&first);
        written.open(QIODevice::ReadOnly);
        QByteArray second;
        if (!again.LoadFromStream(written) || again.Count() != table.Count() || !again.ToBytes(second) ||
            second != first)
            std::abort();
    }

    CInterestAmountsArray amounts;
    CInterestQuery query;
    query.FirstDay = CDate(1990, 1, 1);
    query.LastDay = CDate(2029, 12, 31);
    query.Amount = 10000;
    query.Rates = &table;
    query.Amounts = &amounts;
    table.Calculate(query);
    if (!std::isfinite(query.Interest) || query.Interest < 0)
        std::abort();
}

QByteArray CalculatorsFuzzFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CalculatorsFuzzParams(const QString& folder, const QByteArray& bytes)
{
    using namespace Mortaxcalc;
    const QString input = folder + QStringLiteral("/cc.ini");
    const QString first = folder + QStringLiteral("/first.ini");
    const QString second = folder + QStringLiteral("/second.ini");
    FuzzWriteFile(input, bytes);
    CSalaryParamsArray params;
    if (!params.LoadFromFile(input))
        return;
    if (params.Count() == 0 || !params.ActiveSet || params.IndexOf(params.ActiveSet) < 0)
        std::abort();
    CSalaryParamsArray again;
    if (!params.SaveToFile(first) || !again.LoadFromFile(first) || !again.SaveToFile(second))
        std::abort();
    if (again.Count() != params.Count() || CalculatorsFuzzFile(first) != CalculatorsFuzzFile(second))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder; // removed with its files when the run ends
    TFuzzInput input;
    if (!FuzzSplitInput(data, size, input))
        return 0;
    switch (input.Selector) {
    case 0: CalculatorsFuzzRates(6, input.Rest); break;
    case 1: CalculatorsFuzzRates(7, input.Rest); break;
    default: CalculatorsFuzzParams(folder.path(), input.Rest); break;
    }
    return 0;
}
