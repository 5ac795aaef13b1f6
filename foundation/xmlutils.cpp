#include "foundation/xmlutils.h"

#include "foundation/replybuffer.h"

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

namespace {

// No XML_PARSE_NOENT or XML_PARSE_DTDLOAD: external entities stay unresolved.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

} // namespace

XmlDocument XmlParseText(const QByteArray& text)
{
    return XmlDocument(xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, kParseOptions));
}

XmlDocument XmlParseUtf8Text(const QByteArray& text)
{
    return XmlDocument(
        xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, kParseOptions | XML_PARSE_IGNORE_ENC));
}

namespace {

void AppendRaw(QByteArray& out, const char* data, std::size_t size)
{
    if (size != 0)
        out.append(data, qsizetype(size));
}

void AppendRaw(TReplyBuffer& out, const char* data, std::size_t size)
{
    out.Append(data, size);
}

// Runs of bytes that need no entity are copied whole: most values need none at all.
template <class TOut>
void AppendEscapedTo(TOut& out, QByteArrayView text)
{
    const char* run = text.data();
    const char* const end = run + text.size();
    for (const char* p = run; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'')
            continue;
        AppendRaw(out, run, std::size_t(p - run));
        run = p + 1;
        switch (c) {
        case '&': AppendRaw(out, "&amp;", 5); break;
        case '<': AppendRaw(out, "&lt;", 4); break;
        case '>': AppendRaw(out, "&gt;", 4); break;
        case '"': AppendRaw(out, "&quot;", 6); break;
        case '\'': AppendRaw(out, "&apos;", 6); break;
        case '\t': AppendRaw(out, "&#9;", 4); break;
        case '\n': AppendRaw(out, "&#10;", 5); break;
        case '\r': AppendRaw(out, "&#13;", 5); break;
        default: break;
        }
    }
    AppendRaw(out, run, std::size_t(end - run));
}

} // namespace

QByteArray XmlEscape(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    AppendEscapedTo(out, text);
    return out;
}

void AppendXmlEscaped(QByteArray& out, QByteArrayView text)
{
    AppendEscapedTo(out, text);
}

void AppendXmlEscaped(TReplyBuffer& out, QByteArrayView text)
{
    AppendEscapedTo(out, text);
}
