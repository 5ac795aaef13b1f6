#include "foundation/xmlutils.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// libxml2 hands out text it allocated; the readers copy it and free it at once. (The decoded
// text arrives from the parser whole, so no shared decoding buffer is needed and the readers
// may run on any thread.)
QByteArray TakeXmlString(xmlChar* text)
{
    if (!text)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return result;
}

} // namespace

QByteArray XmlElementName(const _xmlNode* element)
{
    if (!element || !element->name)
        return QByteArray();
    QByteArray name(reinterpret_cast<const char*>(element->name));
    if (element->ns && element->ns->prefix)
        name.prepend(QByteArray(reinterpret_cast<const char*>(element->ns->prefix)) + ':');
    return name;
}

QByteArray XmlContentText(const _xmlNode* element, int index)
{
    if (!element || index < 0)
        return QByteArray();
    // A text content is the run of text between two child elements (or comments): plain
    // text, CDATA and entity references together.
    int n = -1;
    bool inRun = false;
    QByteArray text;
    for (const xmlNode* child = element->children; child; child = child->next) {
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE ||
                            child->type == XML_ENTITY_REF_NODE;
        if (!isText) {
            if (inRun && n == index)
                return text;
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            ++n;
        }
        if (n != index)
            continue;
        if (child->type != XML_ENTITY_REF_NODE) {
            text.append(reinterpret_cast<const char*>(child->content));
            continue;
        }
        // Only an entity the document defines for itself, one level deep and never loaded
        // from outside: a reply cannot make the reader fetch a file or expand without end.
        const xmlEntity* entity = xmlGetDocEntity(element->doc, child->name);
        if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY && entity->content)
            text.append(reinterpret_cast<const char*>(entity->content));
    }
    return n == index ? text : QByteArray();
}

QByteArray XmlVariableValue(const _xmlAttr* attribute, bool raw)
{
    if (!attribute)
        return QByteArray();
    return TakeXmlString(raw ? xmlNodeListGetRawString(attribute->doc, attribute->children, 0)
                             : xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

void XmlDocFree::operator()(_xmlDoc* doc) const
{
    xmlFreeDoc(doc);
}

XmlDocument XmlParseText(const QByteArray& text)
{
    // No XML_PARSE_NOENT or XML_PARSE_DTDLOAD: external entities stay unresolved.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    return XmlDocument(xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, options));
}

QByteArray XmlEscape(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
    }
    return out;
}
