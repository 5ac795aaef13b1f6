/*
 * Keeps the list of exchangeable object types and converts it to and from XML. The usual path is
 * RetrieveCapabilities, which asks the server once and hands the reply to ReadCapabilitiesXml,
 * which in turn fills the list through AddItem. Every item created there points back to this
 * object for its settings and its client. WriteCapabilitiesXml produces the same elements that the
 * reader understands, so a change to one needs the matching change in the other.
 */
#include "storage/csvexchangeutility.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/xmlutils.h"
#include "storage/csvexchangeitem.h"
#include "storage/databaseclient.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <libxml/tree.h>

#include <memory>

namespace Dataexchange {

namespace {

// Columns 3, 7 and 12 give "3;7;12", and no columns give an empty text; ReadColumns is the
// counterpart.
QByteArray JoinColumns(const std::vector<uint32_t>& columns)
{
    QByteArray text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ';';
        text += QByteArray::number(columns[i]);
    }
    return text;
}

// The content is written without escaping, so it must hold no markup characters; the callers pass
// numbers and column lists.
QByteArray Element(int tabs, const char* name, const QByteArray& content)
{
    return QByteArray(tabs, '\t') + '<' + name + '>' + content + "</" + name + '>';
}

// Accepts null, so the root of a text that did not parse can be tested directly.
bool IsElement(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && XmlElementName(node) == name;
}

std::vector<int> ReadColumns(const xmlNode* element)
{
    std::vector<int> columns;
    SplitTextToInts(QLatin1Char(';'), QString::fromUtf8(XmlContentText(element)), columns);
    return columns;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the item
// type that the container holds.
TCsvExchangeUtility::TCsvExchangeUtility() = default;

TCsvExchangeUtility::~TCsvExchangeUtility() = default;

unsigned TCsvExchangeUtility::Count() const { return FItems.Count(); }

TCsvExchangeItem* TCsvExchangeUtility::GetItem(unsigned position) const { return FItems[position]; }

void TCsvExchangeUtility::Clear() { FItems.Clear(); }

// The new item starts with import and export allowed but without a query or columns, which the
// caller has to set. An object type already in the list is not looked for.
TCsvExchangeItem* TCsvExchangeUtility::AddItem(uint32_t objectType)
{
    auto* item = new TCsvExchangeItem(this);
    item->SetObjectType(objectType);
    FItems.Add(item);
    return item;
}

void TCsvExchangeUtility::WriteCapabilitiesXml(QList<QByteArray>& lines) const
{
    lines.clear();
    lines.append(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    lines.append(QByteArrayLiteral("<csvcapabilities>"));
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        const TCsvExchangeItem* item = FItems[i];
        std::vector<uint32_t> possible;
        for (unsigned k = 0; k < item->PossibleColumns().Count(); ++k)
            possible.push_back(item->PossibleColumns().Get(k));
        lines.append(QByteArrayLiteral("\t<object>"));
        lines.append(Element(2, "type", QByteArray::number(item->ObjectType())));
        lines.append(Element(2, "import", item->ImportAllowed() ? "1" : "0"));
        lines.append(Element(2, "export", item->ExportAllowed() ? "1" : "0"));
        lines.append(Element(2, "query", QByteArray::number(item->QueryId())));
        lines.append(Element(2, "possiblecolumns", JoinColumns(possible)));
        // Unlike the possible columns, these are in the order of the file's fields, which the
        // reader must preserve.
        lines.append(Element(2, "selectedcolumns", JoinColumns(item->SelectedColumns())));
        lines.append(QByteArrayLiteral("\t</object>"));
    }
    lines.append(QByteArrayLiteral("</csvcapabilities>"));
}

bool TCsvExchangeUtility::ReadCapabilitiesXml(const QList<QByteArray>& lines)
{
    // The nodes walked below belong to this document, so it has to live until the method returns.
    const XmlDocument doc = XmlParseText(Network::LinesToText(lines));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!IsElement(root, "csvcapabilities"))
        return false;
    // Clearing waits until the root element has been checked, so a wrong document costs no items.
    Clear();
    for (const xmlNode* object = root->children; object; object = object->next) {
        // The line breaks and tabs between elements are text nodes of their own and are passed
        // over here.
        if (!IsElement(object, "object"))
            continue;
        // These defaults stand for missing elements: an object that doesn't mention import or
        // export gets neither, although a fresh item allows both.
        int type = 0;
        int query = 0;
        bool importAllowed = false;
        bool exportAllowed = false;
        std::vector<int> possible;
        std::vector<int> selected;
        for (const xmlNode* child = object->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const QByteArray name = XmlElementName(child);
            const QString text = QString::fromUtf8(XmlContentText(child));
            if (name == "type")
                type = TextToInt(text);
            else if (name == "query")
                query = TextToInt(text);
            else if (name == "import")
                importAllowed = TextToInt(text) != 0;
            else if (name == "export")
                exportAllowed = TextToInt(text) != 0;
            else if (name == "possiblecolumns")
                possible = ReadColumns(child);
            else if (name == "selectedcolumns")
                selected = ReadColumns(child);
        }
        // An object without a type, a query or possible columns is dropped, and the reading still
        // succeeds. An empty selection is accepted.
        if (type == 0 || query == 0 || possible.empty())
            continue;
        TCsvExchangeItem* item = AddItem(uint32_t(type));
        item->SetImportAllowed(importAllowed);
        item->SetExportAllowed(exportAllowed);
        item->SetQueryId(uint32_t(query));
        for (int column : possible)
            item->PossibleColumns().Add(unsigned(column));
        // Adding one by one keeps the document's order and drops repeated columns.
        for (int column : selected)
            item->SelectColumn(uint32_t(column));
    }
    // Set by any successful reading, so a document loaded from elsewhere also spares
    // RetrieveCapabilities its request.
    FCapabilitiesLoaded = true;
    return true;
}

void TCsvExchangeUtility::RetrieveCapabilities()
{
    if (FCapabilitiesLoaded)
        return;
    Network::TNetworkClient& client = Client();
    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("21"));
    QList<QByteArray> lines;
    client.ExecuteToStrings(lines);
    // If the reply is not a capabilities document, the loaded flag stays false and the next call
    // asks the server again.
    ReadCapabilitiesXml(lines);
}

Network::TNetworkClient& TCsvExchangeUtility::Client() const
{
    // A client given through SetClient is used by pointer, so it has to stay alive as long as
    // requests may be sent.
    return FClient ? *FClient : static_cast<Network::TNetworkClient&>(Network::GetDatabaseClient());
}

} // namespace Dataexchange
