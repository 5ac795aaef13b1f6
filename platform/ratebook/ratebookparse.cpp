/*
 * Turns the bytes of one exchange rate file into a table in memory. RatebookParse skips leading
 * blanks, lets libxml2 build the document tree, then reads the table's own fields and its rows in
 * file order through small helpers that check each text. A rejected file shows up as a thrown
 * ERatebookError, and the table is returned only after the last row has passed, so a caller gets a
 * whole table or none.
 */
#include "platform/ratebook/ratebookparse.h"

#include <QDate>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstring>
#include <string>

namespace Ratebook {

namespace {

// Looks at direct children only and takes the first of that name. A missing element and an empty
// one both give an empty array, so callers cannot tell them apart.
QByteArray RatebookChildText(xmlNode* parent, const char* name)
{
    for (xmlNode* child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0) {
            xmlChar* content = xmlNodeGetContent(child);
            // The array copies the characters, so libxml2's buffer can be freed before the text is
            // returned.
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
    // The comma is replaced in a copy, so the error message still quotes the text as the file has
    // it. "4,4094" becomes 4.4094, while "1.234,5" becomes "1.234.5" and is refused.
    QByteArray plain = text;
    plain.replace(',', '.');
    bool ok = false;
    const double rate = plain.toDouble(&ok);
    // The number reader takes "inf" too: no rate a table can give, and no amount could be
    // converted by it.
    if (!ok || !std::isfinite(rate) || !(rate > 0))
        throw ERatebookError("Invalid average rate of " + code.toStdString() + ": \"" + text.toStdString() + "\"");
    return rate;
}

std::uint32_t RatebookReadDenominator(const QByteArray& text, const QByteArray& code)
{
    // A row without a denominator is quoted for one unit; a written "0" is an error instead.
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value == 0)
        throw ERatebookError("Invalid denominator of " + code.toStdString() + ": \"" + text.toStdString() + "\"");
    return value;
}

} // namespace

TRatebookTable RatebookParse(const QByteArray& file)
{
    // Some copies carry blank lines before the XML declaration; they are not part of the table.
    qsizetype start = 0;
    while (start < file.size() && (file[start] == '\r' || file[start] == '\n' || file[start] == ' ' || file[start] == '\t'))
        ++start;
    // An XML declaration is accepted only at the very first byte. A file of nothing but blanks
    // leaves an empty array here and is refused below as not well-formed.
    const QByteArray xml = file.mid(start);
    // No network access and no entity expansion: the file is data, nothing more.
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "table.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        throw ERatebookError("The rate table is not well-formed XML.");
    // Frees the tree on every way out, including the throws from the helpers further down.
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
    // Counted from 30 December 1899 as day 0, so 1 January 1900 gives 2.
    table.Date = double(published.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    for (xmlNode* row = root->children; row; row = row->next) {
        if (row->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(row->name), "pozycja") != 0)
            continue;
        TRatebookCurrency currency;
        // The code is read first because the errors of the two number readers name it.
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

} // namespace Ratebook
