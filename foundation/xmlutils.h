#pragma once
// Readers of names, texts and attribute values of a parsed XML document (object XML,
// select-query XML, saved filters, server replies). The results are the UTF-8 bytes the
// parser gives; callers convert. A null node reads as the empty text. The three readers decode
// into one shared buffer: call them on the user-interface thread only.
#include <QByteArray>
#include <QByteArrayView>

#include <memory>

class TReplyBuffer;

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

// The element's name as written, with its namespace prefix when it has one.
QByteArray XmlElementName(const _xmlNode* element);
// The text content number `index` (0-based: the runs of text, CDATA and entity references
// between child elements) with entities decoded; empty when the element has no such text.
QByteArray XmlContentText(const _xmlNode* element, int index = 0);
// The attribute's value, entities decoded; with `raw` the five XML special characters are
// given back in their entity form (a&amp;b stays a&amp;b), as blob hex texts were written.
QByteArray XmlVariableValue(const _xmlAttr* attribute, bool raw = false);

// Parses an XML text for these readers: no network access, and entities of a DTD are
// neither loaded nor substituted, so a document cannot reach outside itself. Null when the
// text is not well-formed.
struct XmlDocFree {
    void operator()(_xmlDoc* doc) const;
};
using XmlDocument = std::unique_ptr<_xmlDoc, XmlDocFree>;
XmlDocument XmlParseText(const QByteArray& text);
// The same for a text already in UTF-8 whatever encoding its declaration names.
XmlDocument XmlParseUtf8Text(const QByteArray& text);

// The text as it may stand in XML content or an attribute value: the five characters XML
// reserves become their entities, and TAB, LF and CR become character references, since a
// parser turns them into blanks inside an attribute value and a multi-line text would not
// read back. The other control characters (below 0x20) cannot stand in an XML document at
// all, not even as references: they are left out, so that one stray character pasted into a
// text does not make the whole document unreadable. Every other byte passes unchanged, so
// UTF-8 text survives.
QByteArray XmlEscape(const QByteArray& text);
// The same appended to a text being written, without a copy of the escaped value of its own.
void AppendXmlEscaped(QByteArray& out, QByteArrayView text);
void AppendXmlEscaped(TReplyBuffer& out, QByteArrayView text);
