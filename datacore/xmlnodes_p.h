#pragma once
// Private to the data core: walking the elements and attributes of a parsed document with the
// exact, case-sensitive names of object XML and the <select> document.
#include <QByteArray>

#include <cstdint>
#include <vector>

struct _xmlNode;
struct _xmlAttr;
struct _xmlDoc;

namespace Datacore {

// The element children in document order (text, comments and the like are not elements).
std::vector<const _xmlNode*> ChildElements(const _xmlNode* element);
// The first element child of the document's root element, or null.
const _xmlNode* FirstRecordOfDocument(_xmlDoc* doc);
const _xmlNode* RootElement(_xmlDoc* doc);
bool IsElementNamed(const _xmlNode* element, const char* name);
// The attribute without a namespace, or null.
const _xmlAttr* FindAttribute(const _xmlNode* element, const char* name);
bool HasAttribute(const _xmlNode* element, const char* name);
// The attribute's value with entities decoded (raw: the five special characters kept as their
// entities); empty when the attribute is absent.
QByteArray AttributeValue(const _xmlNode* element, const char* name, bool raw = false);
// The attribute's value read as an integer (0 when it is none).
int AttributeInt(const _xmlNode* element, const char* name);
// An unsigned 32-bit value (an id) read as AttributeInt reads it, its low 32 bits: an id the
// writer gave above 2^31 comes back as written.
uint32_t AttributeUInt32(const _xmlNode* element, const char* name);
// A text that the writer gives as a zero-terminated 8-bit string ends at its first zero byte.
QByteArray UpToZero(const QByteArray& text);

} // namespace Datacore
