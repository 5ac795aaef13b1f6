#include "foundation/xmlutils.h"

#include "foundation/replybuffer.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace {

// The three readers decode every value into this one buffer and hand the caller a copy; only
// a value too long for it gets a buffer of its own, freed before the reader returns. They run
// on the user-interface thread only, so the buffer is never in use twice at once.
constexpr std::size_t kXmlDecodeBufferSize = 10240;
char XmlDecodeBuffer[kXmlDecodeBufferSize];

// Where a reader's decoding goes: without an output only the length is counted, so that the
// reader can ask the length first and then decode into a buffer that holds it.
class TXmlDecodeSink {
public:
    explicit TXmlDecodeSink(char* out = nullptr) : FOut(out) {}

    void Put(const char* data, std::size_t size)
    {
        if (FOut && size != 0)
            std::memcpy(FOut + FLength, data, size);
        FLength += size;
    }
    void Put(const xmlChar* text)
    {
        if (text)
            Put(reinterpret_cast<const char*>(text), std::strlen(reinterpret_cast<const char*>(text)));
    }
    // As the parser writes raw attribute text: the markup characters and CR as references.
    void PutEscaped(const xmlChar* text)
    {
        if (!text)
            return;
        for (const xmlChar* p = text; *p; ++p) {
            switch (*p) {
            case '<': Put("&lt;", 4); break;
            case '>': Put("&gt;", 4); break;
            case '&': Put("&amp;", 5); break;
            case '"': Put("&quot;", 6); break;
            case '\r': Put("&#13;", 5); break;
            default: Put(reinterpret_cast<const char*>(p), 1); break;
            }
        }
    }
    std::size_t Length() const { return FLength; }

private:
    char* FOut;
    std::size_t FLength = 0;
};

// Asks the length of the value first, then decodes it with `decode` (a function of a sink)
// into the shared buffer, or into a buffer of its own when it does not fit there with its
// terminating zero.
template <class TDecode>
QByteArray DecodeXmlValue(const TDecode& decode)
{
    TXmlDecodeSink measure;
    decode(measure);
    const std::size_t length = measure.Length();
    if (length == 0)
        return QByteArray();
    if (length < kXmlDecodeBufferSize) {
        TXmlDecodeSink sink(XmlDecodeBuffer);
        decode(sink);
        XmlDecodeBuffer[length] = 0;
        return QByteArray(XmlDecodeBuffer, qsizetype(length));
    }
    const std::unique_ptr<char[]> own(new char[length + 1]);
    TXmlDecodeSink sink(own.get());
    decode(sink);
    own[length] = 0;
    return QByteArray(own.get(), qsizetype(length));
}

// The text content number `index` of the element into the sink; false when there is none.
bool DecodeContentText(const xmlNode* element, int index, TXmlDecodeSink& sink)
{
    // A text content is the run of text between two child elements (or comments): plain
    // text, CDATA and entity references together.
    int n = -1;
    bool inRun = false;
    for (const xmlNode* child = element->children; child; child = child->next) {
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE ||
                            child->type == XML_ENTITY_REF_NODE;
        if (!isText) {
            if (inRun && n == index)
                return true;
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
            sink.Put(child->content);
            continue;
        }
        // Only an entity the document defines for itself, one level deep and never loaded
        // from outside: a reply cannot make the reader fetch a file or expand without end.
        const xmlEntity* entity = xmlGetDocEntity(element->doc, child->name);
        if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY && entity->content)
            sink.Put(entity->content);
    }
    return n == index;
}

// An attribute's value from its list of text and entity-reference nodes, as the parser
// gives it: decoded, entity references replaced by their entity's text; or raw, the text
// with its markup characters as references and each entity reference as written.
void DecodeAttributeValue(const xmlDoc* doc, const xmlNode* list, bool raw, TXmlDecodeSink& sink)
{
    for (const xmlNode* node = list; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (raw)
                sink.PutEscaped(node->content);
            else
                sink.Put(node->content);
        } else if (node->type == XML_ENTITY_REF_NODE) {
            if (raw) {
                sink.Put("&", 1);
                sink.Put(node->name);
                sink.Put(";", 1);
                continue;
            }
            const xmlEntity* entity = xmlGetDocEntity(doc, node->name);
            if (entity)
                DecodeAttributeValue(doc, entity->children, false, sink);
            else
                sink.Put(node->content);
        }
    }
}

} // namespace

QByteArray XmlElementName(const _xmlNode* element)
{
    if (!element || !element->name)
        return QByteArray();
    const xmlChar* prefix = element->ns ? element->ns->prefix : nullptr;
    return DecodeXmlValue([element, prefix](TXmlDecodeSink& sink) {
        if (prefix) {
            sink.Put(prefix);
            sink.Put(":", 1);
        }
        sink.Put(element->name);
    });
}

QByteArray XmlContentText(const _xmlNode* element, int index)
{
    if (!element || index < 0)
        return QByteArray();
    TXmlDecodeSink measure;
    if (!DecodeContentText(element, index, measure))
        return QByteArray();
    return DecodeXmlValue([element, index](TXmlDecodeSink& sink) { DecodeContentText(element, index, sink); });
}

QByteArray XmlVariableValue(const _xmlAttr* attribute, bool raw)
{
    if (!attribute)
        return QByteArray();
    return DecodeXmlValue(
        [attribute, raw](TXmlDecodeSink& sink) { DecodeAttributeValue(attribute->doc, attribute->children, raw, sink); });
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
