#include "billvault/currexchngrates/currexchngrates.h"

#include "foundation/librarybinding.h"
#include "platform/https/httpsclient.h"
#include "platform/os/clock.h"
#include "platform/os/dynlib.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/ratebook/ratebook.h"

#include <QDateTime>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

namespace Currexchngrates {

TRatebook_CreateTable Ratebook_CreateTable = nullptr;
TRatebook_GetTableCount Ratebook_GetTableCount = nullptr;
TRatebook_DeleteTable Ratebook_DeleteTable = nullptr;
TRatebook_DeleteAllTables Ratebook_DeleteAllTables = nullptr;
TRatebook_UpdateTableFromURL Ratebook_UpdateTableFromURL = nullptr;
TRatebook_GetLastError Ratebook_GetLastError = nullptr;
TRatebook_ClearTable Ratebook_ClearTable = nullptr;
TRatebook_GetTableNo Ratebook_GetTableNo = nullptr;
TRatebook_GetTableDate Ratebook_GetTableDate = nullptr;
TRatebook_GetCurrencyCount Ratebook_GetCurrencyCount = nullptr;
TRatebook_FindCurrencyByCode Ratebook_FindCurrencyByCode = nullptr;
TRatebook_FindCurrencyByName Ratebook_FindCurrencyByName = nullptr;
TRatebook_FindCurrencyByCountry Ratebook_FindCurrencyByCountry = nullptr;
TRatebook_GetCurrencyRate Ratebook_GetCurrencyRate = nullptr;
TRatebook_GetCurrencyDenominator Ratebook_GetCurrencyDenominator = nullptr;

static_assert(std::is_same_v<TRatebook_CreateTable, decltype(&::Ratebook_CreateTable)>);
static_assert(std::is_same_v<TRatebook_UpdateTableFromURL, decltype(&::Ratebook_UpdateTableFromURL)>);
static_assert(std::is_same_v<TRatebook_GetLastError, decltype(&::Ratebook_GetLastError)>);
static_assert(std::is_same_v<TRatebook_GetTableNo, decltype(&::Ratebook_GetTableNo)>);
static_assert(std::is_same_v<TRatebook_FindCurrencyByCode, decltype(&::Ratebook_FindCurrencyByCode)>);
static_assert(std::is_same_v<TRatebook_GetCurrencyRate, decltype(&::Ratebook_GetCurrencyRate)>);
static_assert(std::is_same_v<TRatebook_GetCurrencyDenominator, decltype(&::Ratebook_GetCurrencyDenominator)>);

namespace {

Platform::DynamicLibrary& RatebookModule()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* module = new Platform::DynamicLibrary;
    return *module;
}

// In the library's order.
const Librarybinding::Entry kRatebookEntries[] = {
    {"Ratebook_CreateTable", reinterpret_cast<void**>(&Ratebook_CreateTable)},
    {"Ratebook_GetTableCount", reinterpret_cast<void**>(&Ratebook_GetTableCount)},
    {"Ratebook_DeleteTable", reinterpret_cast<void**>(&Ratebook_DeleteTable)},
    {"Ratebook_DeleteAllTables", reinterpret_cast<void**>(&Ratebook_DeleteAllTables)},
    {"Ratebook_UpdateTableFromURL", reinterpret_cast<void**>(&Ratebook_UpdateTableFromURL)},
    {"Ratebook_GetLastError", reinterpret_cast<void**>(&Ratebook_GetLastError)},
    {"Ratebook_ClearTable", reinterpret_cast<void**>(&Ratebook_ClearTable)},
    {"Ratebook_GetTableNo", reinterpret_cast<void**>(&Ratebook_GetTableNo)},
    {"Ratebook_GetTableDate", reinterpret_cast<void**>(&Ratebook_GetTableDate)},
    {"Ratebook_GetCurrencyCount", reinterpret_cast<void**>(&Ratebook_GetCurrencyCount)},
    {"Ratebook_FindCurrencyByCode", reinterpret_cast<void**>(&Ratebook_FindCurrencyByCode)},
    {"Ratebook_FindCurrencyByName", reinterpret_cast<void**>(&Ratebook_FindCurrencyByName)},
    {"Ratebook_FindCurrencyByCountry", reinterpret_cast<void**>(&Ratebook_FindCurrencyByCountry)},
    {"Ratebook_GetCurrencyRate", reinterpret_cast<void**>(&Ratebook_GetCurrencyRate)},
    {"Ratebook_GetCurrencyDenominator", reinterpret_cast<void**>(&Ratebook_GetCurrencyDenominator)},
};

const QString kRatebookInitError = QStringLiteral("Cannot initialize ratebook.dll");

// The first table the bank published lies on 2 January 2002.
constexpr int kFirstTableYear = 2002;

// The line found becomes part of the address fetched next, so a line that is no table name
// (a path, a query, another host) is passed over rather than followed.
bool IsRateTableName(const QByteArray& line)
{
    if (line.size() != 11 || !(line[0] >= 'a' && line[0] <= 'z') || line[4] != 'z')
        return false;
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        if (!(line[i] >= '0' && line[i] <= '9'))
            return false;
    return true;
}

using TDeadline = std::chrono::steady_clock::time_point;

const QString kTimeoutText =
    QStringLiteral("Connection timeout. Remote host did not respond for more than 30 seconds.");

// How often the waiting caller looks whether its worker is done.
constexpr std::chrono::milliseconds kWorkerPoll(10);

bool CurrentThreadAskedToStop()
{
    return QThread::currentThread()->isInterruptionRequested();
}

QByteArray FetchDirectory(const THttpThreadParams& params, const QString& name)
{
    Https::THttpsOptions options;
    options.CAFile = params.Server.CAFile;
    options.ConnectTimeoutSeconds = params.Server.TimeoutSeconds;
    options.StallTimeoutSeconds = params.Server.TimeoutSeconds;
    options.MaxReplyBytes = params.Server.MaxDirectoryBytes;
    options.MaxRedirects = params.Server.MaxRedirects;
    options.StopRequested = CurrentThreadAskedToStop;
    return Https::Get(params.Folder + name, options);
}

// Starts the work on a worker thread and waits for it, looking at `done` every 10 ms, until the
// worker sets it or the deadline passes. A worker still busy at the deadline is asked to stop,
// which ends its transfer at once; it is joined in every case. True when it finished in time.
bool RunOnWorker(const std::function<void()>& work, const std::atomic<bool>& done, TDeadline deadline)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start(QThread::HighPriority);
    bool inTime = true;
    while (!done) {
        if (std::chrono::steady_clock::now() >= deadline) {
            inTime = false;
            worker->requestInterruption();
            break;
        }
        std::this_thread::sleep_for(kWorkerPoll);
    }
    worker->wait();
    return inTime;
}

// A worker that failed once the deadline had come failed on the time-out, whatever its
// transfer said (its own limits fire about then too).
bool TimedOut(bool inTime, bool failed, TDeadline deadline)
{
    return !inTime || (failed && std::chrono::steady_clock::now() >= deadline);
}

// Each wait for the bank has the time-out to itself, counted from its own start: the search of
// one letter's directories, and the load of one table.
TDeadline WaitDeadline()
{
    return std::chrono::steady_clock::now() + std::chrono::seconds(NbpServer().TimeoutSeconds);
}

// Has ratebook load the table from the URL on a worker, waited for as a directory search is
// (ratebook's own download would otherwise have no limit but its stall time-out, and a server
// that trickles a table would hold the caller's thread for good); raises the time-out or
// ratebook's own error when the table does not load.
void LoadRateTable(std::uint32_t table, const QString& url)
{
    const TDeadline deadline = WaitDeadline();
    const QByteArray address = url.toUtf8();
    std::atomic<bool> done{false};
    bool loaded = false;
    const bool inTime = RunOnWorker(
        [&] {
            loaded = Ratebook_UpdateTableFromURL(table, address.constData());
            done = true;
        },
        done, deadline);
    if (TimedOut(inTime, !loaded, deadline))
        throw Exception(kTimeoutText);
    if (!loaded) {
        char buffer[256] = {};
        Ratebook_GetLastError(buffer, sizeof buffer);
        throw Exception(QString::fromUtf8(buffer));
    }
}

} // namespace

TCurrExchngRatesMessages::~TCurrExchngRatesMessages() = default;

void InitCurrExchngRates(const QString& path)
{
    try {
        Librarybinding::Bind(RatebookModule(), path, kRatebookEntries, false);
    } catch (const Exception&) {
        // The file name in the message is the one the program has always named.
        throw Exception(kRatebookInitError);
    }
}

void FreeCurrExchngRates()
{
    Librarybinding::Unbind(RatebookModule(), kRatebookEntries);
}

TNbpServer NbpServerFromEnvironment()
{
    TNbpServer server;
    server.BaseUrl = qEnvironmentVariable("QM_NBP_BASE_URL", QStringLiteral("https://static.nbp.pl"));
    server.CAFile = qEnvironmentVariable("QM_NBP_CA_FILE");
    return server;
}

TNbpServer& NbpServer()
{
    static TNbpServer server = NbpServerFromEnvironment();
    return server;
}

QString NbpTablesFolder(const TNbpServer& server)
{
    QString base = server.BaseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/dane/kursy/xml/");
}

void RatesDownloadThread(THttpThreadParams& params)
{
    params.Error = false;
    try {
        QByteArray document;
        if (params.Year > kFirstTableYear) {
            document = FetchDirectory(params, QStringLiteral("dir%1.txt").arg(params.Year - 1));
            document += "\r\n";
        }
        const QString name = params.Year == params.CurrentYear ? QStringLiteral("dir.txt")
                                                               : QStringLiteral("dir%1.txt").arg(params.Year);
        document += FetchDirectory(params, name);
        params.Document = document;
    } catch (const Exception& e) {
        params.ErrorStr = e.Message();
        params.Error = true;
    } catch (const std::exception& e) {
        params.ErrorStr = QString::fromLocal8Bit(e.what());
        params.Error = true;
    }
    params.Done = true;
}

QByteArray FindRateTableName(const QByteArray& directory, char letter, TDateTime date)
{
    qsizetype end = directory.size();
    while (end > 0) {
        const qsizetype start = directory.lastIndexOf('\n', end - 1) + 1;
        // A line is only lower-cased (its CR LF end aside): blanks around a name make it no
        // table of the kind.
        QByteArray line = directory.mid(start, end - start).toLower();
        if (line.endsWith('\r'))
            line.chop(1);
        end = start - 1;
        if (line.size() < 3)
            continue;
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (line.isEmpty() || line[0] != letter || !IsRateTableName(line))
            continue;
        TDateTime published;
        if (!TryEncodeDate(2000 + line.mid(5, 2).toInt(), line.mid(7, 2).toInt(), line.mid(9, 2).toInt(), published))
            published = QDateTimeToDateTime(Platform::CurrentDateTime());
        if (published <= date)
            return line;
    }
    return {};
}

QString FindRateTableUrl(char letter, TDateTime date)
{
    if (date == 0)
        date = QDateTimeToDateTime(Platform::CurrentDateTime());
    if (date < EncodeDate(kFirstTableYear, 1, 2))
        return {};
    const TDeadline deadline = WaitDeadline();
    THttpThreadParams params;
    params.Year = std::uint16_t(YearOf(date));
    params.CurrentYear = Platform::CurrentDate().year();
    params.Folder = NbpTablesFolder();
    params.Server = NbpServer();
    const bool inTime = RunOnWorker([&params] { RatesDownloadThread(params); }, params.Done, deadline);
    if (TimedOut(inTime, params.Error, deadline)) {
        params.Error = true;
        params.ErrorStr = kTimeoutText;
    }
    if (params.Error)
        throw Exception(params.ErrorStr);
    const QByteArray name = FindRateTableName(params.Document, letter, date);
    return name.isEmpty() ? QString() : params.Folder + QString::fromLatin1(name) + QStringLiteral(".xml");
}

bool Ratebook_Update(char tableKind, TDateTime date, TCurrExchngRatesMessages& messages)
{
    const bool wantA = tableKind == 0 || tableKind == 'A' || tableKind == 'a';
    const bool wantB = tableKind == 0 || tableKind == 'B' || tableKind == 'b';
    if (!wantA && !wantB)
        return false;
    try {
        if (!Librarybinding::IsBound(kRatebookEntries))
            throw Exception(kRatebookInitError);
        const QString urlA = wantA ? FindRateTableUrl('a', date) : QString();
        const QString urlB = wantB ? FindRateTableUrl('b', date) : QString();
        if ((wantA && urlA.isEmpty()) || (wantB && urlB.isEmpty())) {
            messages.TablesNotFound();
            return false;
        }
        Ratebook_DeleteAllTables();
        const std::uint32_t tableA = wantA ? Ratebook_CreateTable() : 0;
        const std::uint32_t tableB = wantB ? Ratebook_CreateTable() : 0;
        if (wantA)
            LoadRateTable(tableA, urlA);
        if (wantB)
            LoadRateTable(tableB, urlB);
        return true;
    } catch (const Exception& e) {
        messages.CommunicationFailed(e.Message());
    } catch (const std::exception& e) {
        messages.CommunicationFailed(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace Currexchngrates
