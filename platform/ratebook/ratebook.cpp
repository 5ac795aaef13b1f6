#include "platform/ratebook/ratebook.h"

#include "platform/https/httpsclient.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TRatebookCurrency {
    QByteArray Code;     // ISO 4217, as the file gives it
    QByteArray Name;     // UTF-8
    QByteArray Country;  // UTF-8; only older table B files name it
    double Rate = 0;
    std::uint32_t Denominator = 1;
};

struct TRatebookTable {
    QByteArray No;
    double Date = 0;
    std::vector<TRatebookCurrency> Currencies;
};

// A table file is a few kilobytes; anything far larger is not one.
constexpr std::int64_t kRatebookMaxTableBytes = 2 * 1024 * 1024;
// The bank's files have moved before; a redirect leads only to another https address,
// verified as the first.
constexpr int kRatebookMaxRedirects = 5;

std::mutex RatebookLock;
std::vector<TRatebookTable> RatebookTables;
std::string RatebookLastError;

class ERatebookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray RatebookChildText(xmlNode* parent, const char* name)
{
    for (xmlNode* child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0) {
            xmlChar* content = xmlNodeGetContent(child);
            QByteArray text(reinterpret_cast<const char*>(content));
            xmlFree(content);
            return text.trimmed();
        }
    }
    return {};
}

// The bank writes rates with a decimal comma ("4,4094").
double RatebookReadRate(const QByteArray& text, const QByteArray& code)
{
    QByteArray plain = text;
    plain.replace(',', '.');
    bool ok = false;
    const double rate = plain.toDouble(&ok);
    if (!ok || !(rate > 0))
        throw ERatebookError("Invalid average rate of " + code.toStdString() + ": \"" + text.toStdString() + "\"");
    return rate;
}

std::uint32_t RatebookReadDenominator(const QByteArray& text, const QByteArray& code)
{
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value == 0)
        throw ERatebookError("Invalid denominator of " + code.toStdString() + ": \"" + text.toStdString() + "\"");
    return value;
}

TRatebookTable RatebookParse(const QByteArray& file)
{
    // Some copies carry blank lines before the XML declaration; they are not part of the table.
    qsizetype start = 0;
    while (start < file.size() && (file[start] == '\r' || file[start] == '\n' || file[start] == ' ' || file[start] == '\t'))
        ++start;
    const QByteArray xml = file.mid(start);
    // No network access and no entity expansion: the file is data, nothing more.
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "table.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        throw ERatebookError("The rate table is not well-formed XML.");
    struct TDocGuard {
        xmlDoc* Doc;
        ~TDocGuard() { xmlFreeDoc(Doc); }
    } guard{doc};
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || std::strcmp(reinterpret_cast<const char*>(root->name), "tabela_kursow") != 0)
        throw ERatebookError("The file is not a rate table (no \"tabela_kursow\").");
    TRatebookTable table;
    table.No = RatebookChildText(root, "numer_tabeli");
    const QDate published = QDate::fromString(QString::fromLatin1(RatebookChildText(root, "data_publikacji")),
                                              QStringLiteral("yyyy-MM-dd"));
    if (!published.isValid())
        throw ERatebookError("The rate table has no valid publication date.");
    table.Date = double(published.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    for (xmlNode* row = root->children; row; row = row->next) {
        if (row->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(row->name), "pozycja") != 0)
            continue;
        TRatebookCurrency currency;
        currency.Code = RatebookChildText(row, "kod_waluty");
        if (currency.Code.isEmpty())
            throw ERatebookError("A row of the rate table has no currency code.");
        currency.Name = RatebookChildText(row, "nazwa_waluty");
        currency.Country = RatebookChildText(row, "nazwa_kraju");
        currency.Denominator = RatebookReadDenominator(RatebookChildText(row, "przelicznik"), currency.Code);
        currency.Rate = RatebookReadRate(RatebookChildText(row, "kurs_sredni"), currency.Code);
        table.Currencies.push_back(std::move(currency));
    }
    return table;
}

void RatebookCopyOut(const std::string& text, char* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return;
    const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

const TRatebookCurrency* RatebookCurrencyAt(std::uint32_t table, std::int32_t currency)
{
    if (table >= RatebookTables.size() || currency < 0 ||
        std::size_t(currency) >= RatebookTables[table].Currencies.size())
        return nullptr;
    return &RatebookTables[table].Currencies[std::size_t(currency)];
}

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
            std::lock_guard lock(RatebookLock);
            if (table >= RatebookTables.size())
                throw ERatebookError("No rate table " + std::to_string(table) + ".");
        }
        Https::THttpsOptions options;
        options.CAFile = qEnvironmentVariable("QM_NBP_CA_FILE");
        options.MaxReplyBytes = kRatebookMaxTableBytes;
        options.MaxRedirects = kRatebookMaxRedirects;
        const QByteArray file = Https::Get(QString::fromUtf8(url ? url : ""), options);
        TRatebookTable parsed = RatebookParse(file);
        std::lock_guard lock(RatebookLock);
        if (table >= RatebookTables.size())
            throw ERatebookError("No rate table " + std::to_string(table) + ".");
        RatebookTables[table] = std::move(parsed);
        return true;
    } catch (const Exception& e) {
        std::lock_guard lock(RatebookLock);
        RatebookLastError = e.Message().toStdString();
    } catch (const std::exception& e) {
        std::lock_guard lock(RatebookLock);
        RatebookLastError = e.what();
    }
    return false;
}

void Ratebook_GetLastError(char* buffer, std::uint32_t size)
{
    std::lock_guard lock(RatebookLock);
    RatebookCopyOut(RatebookLastError, buffer, size);
}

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

std::uint32_t Ratebook_GetCurrencyDenominator(std::uint32_t table, std::int32_t currency)
{
    std::lock_guard lock(RatebookLock);
    const TRatebookCurrency* found = RatebookCurrencyAt(table, currency);
    return found ? found->Denominator : 0;
}

} // extern "C"
