/*
 * Keeps a process-wide list of exchange rate tables behind a C interface and fills them from files
 * fetched over https. Callers name a table by its position in the list and a currency by its
 * position in that table. A table starts empty, is filled by a download that is parsed and then
 * swapped in whole, and is read through the getters and finders. One mutex guards the list and the
 * last error text, so each exported call takes it, directly or through a helper.
 */
#include "platform/ratebook/ratebook.h"

#include "platform/https/httpsclient.h"
#include "platform/ratebook/ratebookparse.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Ratebook::ERatebookError;
using Ratebook::TRatebookCurrency;
using Ratebook::TRatebookTable;

// A table file is a few kilobytes; anything far larger is not one.
constexpr std::int64_t kRatebookMaxTableBytes = 2 * 1024 * 1024;
// The bank's files have moved before; a redirect leads only to another https address,
// verified as the first.
constexpr int kRatebookMaxRedirects = 5;

// Not recursive: a function that holds it must not call another that takes it, such as
// RatebookFind or the exported functions.
std::mutex RatebookLock;
std::vector<TRatebookTable> RatebookTables;
std::string RatebookLastError;

// Cuts text to fit and ends it with a zero byte: "12345" into a buffer of size 4 gives "123". A
// null buffer or zero size writes nothing, which also keeps size - 1 from wrapping round.
void RatebookCopyOut(const std::string& text, char* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return;
    const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The caller must hold RatebookLock, and use the pointer only while holding it, since a delete or
// update can destroy the currency. The negative test comes before the cast, so a -1 from a failed
// find gives null here.
const TRatebookCurrency* RatebookCurrencyAt(std::uint32_t table, std::int32_t currency)
{
    if (table >= RatebookTables.size() || currency < 0 ||
        std::size_t(currency) >= RatebookTables[table].Currencies.size())
        return nullptr;
    return &RatebookTables[table].Currencies[std::size_t(currency)];
}

// The member pointer picks which text to compare, so the three finders share one search. The match
// is exact, and the first of several equal entries wins.
template <class Field>
std::int32_t RatebookFind(std::uint32_t table, const char* text, Field field)
{
    std::lock_guard lock(RatebookLock);
    if (table >= RatebookTables.size() || !text)
        return -1;
    const std::vector<TRatebookCurrency>& currencies = RatebookTables[table].Currencies;
    for (std::size_t i = 0; i < currencies.size(); ++i)
        if (currencies[i].*field == text)
            return std::int32_t(i);
    return -1;
}

} // namespace

extern "C" {

std::uint32_t Ratebook_CreateTable()
{
    std::lock_guard lock(RatebookLock);
    RatebookTables.emplace_back();
    // The new table is last, so its index is the size less one.
    return std::uint32_t(RatebookTables.size() - 1);
}

std::uint32_t Ratebook_GetTableCount()
{
    std::lock_guard lock(RatebookLock);
    return std::uint32_t(RatebookTables.size());
}

bool Ratebook_DeleteTable(std::uint32_t table)
{
    std::lock_guard lock(RatebookLock);
    if (table >= RatebookTables.size())
        return false;
    // Later tables move down one place: after deleting 1 of 0, 1 and 2, the old table 2 answers to
    // 1. Callers must renumber the indexes they kept.
    RatebookTables.erase(RatebookTables.begin() + table);
    return true;
}

void Ratebook_DeleteAllTables()
{
    std::lock_guard lock(RatebookLock);
    RatebookTables.clear();
}

bool Ratebook_UpdateTableFromURL(std::uint32_t table, const char* url)
{
    try {
        {
            // An early check that spares a download for a bad index. The inner block drops the
            // lock before the network work, so other calls don't wait for it.
            std::lock_guard lock(RatebookLock);
            if (table >= RatebookTables.size())
                throw ERatebookError("No rate table " + std::to_string(table) + ".");
        }
        Https::THttpsOptions options;
        options.CAFile = qEnvironmentVariable("QM_NBP_CA_FILE");
        options.MaxReplyBytes = kRatebookMaxTableBytes;
        options.MaxRedirects = kRatebookMaxRedirects;
        // A caller that waits for the download on a worker thread of its own ends it by
        // asking that thread to stop.
        options.StopRequested = [] { return QThread::currentThread()->isInterruptionRequested(); };
        const QByteArray file = Https::Get(QString::fromUtf8(url ? url : ""), options);
        // Parsed into a local, so a failed download or parse leaves the old table as it was.
        TRatebookTable parsed = Ratebook::RatebookParse(file);
        std::lock_guard lock(RatebookLock);
        // Checked again because tables may have been deleted while the lock was free. If this
        // throws, unwinding releases the lock before the handler takes it again.
        if (table >= RatebookTables.size())
            throw ERatebookError("No rate table " + std::to_string(table) + ".");
        RatebookTables[table] = std::move(parsed);
        return true;
    } catch (const Exception& e) {
        // No exception of these two kinds crosses the C boundary; the caller gets false and reads
        // the text with Ratebook_GetLastError.
        std::lock_guard lock(RatebookLock);
        RatebookLastError = e.Message().toStdString();
    } catch (const std::exception& e) {
        std::lock_guard lock(RatebookLock);
        RatebookLastError = e.what();
    }
    return false;
}

// A successful update doesn't clear the text, so it tells of the latest failure, not necessarily
// of the latest call.
void Ratebook_GetLastError(char* buffer, std::uint32_t size)
{
    std::lock_guard lock(RatebookLock);
    RatebookCopyOut(RatebookLastError, buffer, size);
}

// Empties the table but keeps its slot, so the other indexes stay valid, unlike after a delete.
void Ratebook_ClearTable(std::uint32_t table)
{
    std::lock_guard lock(RatebookLock);
    if (table < RatebookTables.size())
        RatebookTables[table] = TRatebookTable();
}

void Ratebook_GetTableNo(std::uint32_t table, char* buffer, std::uint32_t size)
{
    std::lock_guard lock(RatebookLock);
    RatebookCopyOut(table < RatebookTables.size() ? RatebookTables[table].No.toStdString() : std::string(), buffer,
                    size);
}

// Gives 0 for an index out of range.
double Ratebook_GetTableDate(std::uint32_t table)
{
    std::lock_guard lock(RatebookLock);
    return table < RatebookTables.size() ? RatebookTables[table].Date : 0;
}

std::uint32_t Ratebook_GetCurrencyCount(std::uint32_t table)
{
    std::lock_guard lock(RatebookLock);
    return table < RatebookTables.size() ? std::uint32_t(RatebookTables[table].Currencies.size()) : 0;
}

std::int32_t Ratebook_FindCurrencyByCode(std::uint32_t table, const char* code)
{
    return RatebookFind(table, code, &TRatebookCurrency::Code);
}

std::int32_t Ratebook_FindCurrencyByName(std::uint32_t table, const char* name)
{
    return RatebookFind(table, name, &TRatebookCurrency::Name);
}

std::int32_t Ratebook_FindCurrencyByCountry(std::uint32_t table, const char* country)
{
    return RatebookFind(table, country, &TRatebookCurrency::Country);
}

double Ratebook_GetCurrencyRate(std::uint32_t table, std::int32_t currency)
{
    std::lock_guard lock(RatebookLock);
    const TRatebookCurrency* found = RatebookCurrencyAt(table, currency);
    return found ? found->Rate : 0;
}

// Gives 0 when the table or currency isn't found, so test the result before dividing by it.
std::uint32_t Ratebook_GetCurrencyDenominator(std::uint32_t table, std::int32_t currency)
{
    std::lock_guard lock(RatebookLock);
    const TRatebookCurrency* found = RatebookCurrencyAt(table, currency);
    return found ? found->Denominator : 0;
}

} // extern "C"
