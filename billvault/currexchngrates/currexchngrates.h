#pragma once
// The exchange-rate client: binds ratebook (the library of the National Bank of Poland's rate
// tables) and loads into it the bank's average-rate tables A and B in force on a date. The
// bank's yearly directory files are downloaded on a worker thread that the caller waits for,
// and so are the table files, which ratebook loads; the caller waits for each directory search
// and each table at most the time-out from that wait's start, and a worker still busy then is
// stopped and joined, never abandoned.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Currexchngrates {

using TRatebook_CreateTable = std::uint32_t (*)();
using TRatebook_GetTableCount = std::uint32_t (*)();
using TRatebook_DeleteTable = bool (*)(std::uint32_t table);
using TRatebook_DeleteAllTables = void (*)();
using TRatebook_UpdateTableFromURL = bool (*)(std::uint32_t table, const char* url);
using TRatebook_GetLastError = void (*)(char* buffer, std::uint32_t size);
using TRatebook_ClearTable = void (*)(std::uint32_t table);
using TRatebook_GetTableNo = void (*)(std::uint32_t table, char* buffer, std::uint32_t size);
using TRatebook_GetTableDate = double (*)(std::uint32_t table);
using TRatebook_GetCurrencyCount = std::uint32_t (*)(std::uint32_t table);
using TRatebook_FindCurrencyByCode = std::int32_t (*)(std::uint32_t table, const char* code);
using TRatebook_FindCurrencyByName = std::int32_t (*)(std::uint32_t table, const char* name);
using TRatebook_FindCurrencyByCountry = std::int32_t (*)(std::uint32_t table, const char* country);
using TRatebook_GetCurrencyRate = double (*)(std::uint32_t table, std::int32_t currency);
using TRatebook_GetCurrencyDenominator = std::uint32_t (*)(std::uint32_t table, std::int32_t currency);

extern TRatebook_CreateTable Ratebook_CreateTable;
extern TRatebook_GetTableCount Ratebook_GetTableCount;
extern TRatebook_DeleteTable Ratebook_DeleteTable;
extern TRatebook_DeleteAllTables Ratebook_DeleteAllTables;
extern TRatebook_UpdateTableFromURL Ratebook_UpdateTableFromURL;
extern TRatebook_GetLastError Ratebook_GetLastError;
extern TRatebook_ClearTable Ratebook_ClearTable;
extern TRatebook_GetTableNo Ratebook_GetTableNo;
extern TRatebook_GetTableDate Ratebook_GetTableDate;
extern TRatebook_GetCurrencyCount Ratebook_GetCurrencyCount;
extern TRatebook_FindCurrencyByCode Ratebook_FindCurrencyByCode;
extern TRatebook_FindCurrencyByName Ratebook_FindCurrencyByName;
extern TRatebook_FindCurrencyByCountry Ratebook_FindCurrencyByCountry;
extern TRatebook_GetCurrencyRate Ratebook_GetCurrencyRate;
extern TRatebook_GetCurrencyDenominator Ratebook_GetCurrencyDenominator;

// Loads ratebook from the absolute path and resolves its 15 entries. Raises Exception
// "Cannot initialize ratebook.dll" when the library does not load or lacks an entry; the
// library is then not loaded.
void InitCurrExchngRates(const QString& path);
// Unloads the library; every entry becomes null.
void FreeCurrExchngRates();

// Where the bank's files are fetched from. The base address is the bank's HTTPS address of
// its static files unless the environment variable QM_NBP_BASE_URL names another (tests point
// it at a loopback server); QM_NBP_CA_FILE may name a PEM file of further trusted CAs, which
// ratebook reads too. Every exchange verifies the peer, and a redirect is followed only to
// another https address, verified the same way.
struct TNbpServer {
    QString BaseUrl;
    QString CAFile;
    // The bank has moved its files before; a few redirects on the way are followed.
    int MaxRedirects = 5;
    // The longest one wait for the bank lasts, counted from its start: the search of one
    // letter's directories, or the load of one table. curl gives up a stalled exchange after it too.
    int TimeoutSeconds = 30;
    // A directory file holds one short line per table of a year.
    std::int64_t MaxDirectoryBytes = 4 * 1024 * 1024;
};
TNbpServer& NbpServer();
// The server as the environment names it, or the bank's own.
TNbpServer NbpServerFromEnvironment();
// The folder of the bank's table and directory files: the base address and "/dane/kursy/xml/".
QString NbpTablesFolder(const TNbpServer& server = NbpServer());

// What the user is told: the copy in the currency calculator has its texts fixed in Polish,
// the invoice store library's come from its text library.
class TCurrExchngRatesMessages {
public:
    virtual ~TCurrExchngRatesMessages();
    // No table of a wanted letter was published on or before the date.
    virtual void TablesNotFound() = 0;
    // A download, the time-out or ratebook failed; `error` is the failure's own message.
    virtual void CommunicationFailed(const QString& error) = 0;
};

// Loads the tables in force on the date (0: now) into ratebook. tableKind 0 asks for A and
// B, 'A'/'a' for A alone, 'B'/'b' for B alone; any other value returns false at once without
// a message. On success ratebook holds exactly the tables asked for, A before B, and true is
// returned; otherwise the messages have been told and false is returned.
bool Ratebook_Update(char tableKind, TDateTime date, TCurrExchngRatesMessages& messages);

// The https address of the newest table of the letter ('a' or 'b') published on or before
// the date (0: now), from the directories of the date's year and the year before; empty when
// there is none or the date lies before 2 January 2002. Raises Exception when a download
// fails or the time-out passes first, counted from this call's start.
QString FindRateTableUrl(char letter, TDateTime date);

// The scan of the downloaded directory text, newest line first: the name of the newest table
// of the letter published on or before the date, or empty. Only lines of the table-name form
// (letter, three digits, "z", six digits) are taken.
QByteArray FindRateTableName(const QByteArray& directory, char letter, TDateTime date);

// The record shared by the waiting caller and the download thread.
struct THttpThreadParams {
    std::uint16_t Year = 0;
    // The current year decides whether the wanted year's directory is "dir.txt".
    int CurrentYear = 0;
    QString Folder;
    TNbpServer Server;
    QByteArray Document;
    std::atomic<bool> Error{false};
    QString ErrorStr;
    std::atomic<bool> Done{false};
};

// The worker's body: the previous year's directory (from 2003 on), CR LF, then the wanted
// year's, into Document; a failure sets ErrorStr and Error. Done is set last in every case.
// Run on a QThread, its downloads end at once when that thread is asked to stop.
void RatesDownloadThread(THttpThreadParams& params);

} // namespace Currexchngrates
