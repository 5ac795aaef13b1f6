#include "datacore/xmlnodes_p.h"

#include "foundation/numbers.h"
#include "foundation/xmlutils.h"

#include <libxml/tree.h>

#include <cstring>

namespace Datacore {

std::vector<const _xmlNode*> ChildElements(const _xmlNode* element)
{
    std::vector<const _xmlNode*> children;
    if (!element)
        return children;
    for (const xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

const _xmlNode* RootElement(_xmlDoc* doc)
{
    return doc ? xmlDocGetRootElement(doc) : nullptr;
}

const _xmlNode* FirstRecordOfDocument(_xmlDoc* doc)
{
    const std::vector<const _xmlNode*> children = ChildElements(RootElement(doc));
    return children.empty() ? nullptr : children.front();
}

bool IsElementNamed(const _xmlNode* element, const char* name)
{
    return element && element->name && std::strcmp(reinterpret_cast<const char*>(element->name), name) == 0;
}

const _xmlAttr* FindAttribute(const _xmlNode* element, const char* name)
{
    if (!element)
        return nullptr;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (attribute->name && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0)
            return attribute;
    return nullptr;
}

bool HasAttribute(const _xmlNode* element, const char* name)
{
    return FindAttribute(element, name) != nullptr;
}

QByteArray AttributeValue(const _xmlNode* element, const char* name, bool raw)
{
    const xmlAttr* attribute = FindAttribute(element, name);
    return attribute ? XmlVariableValue(attribute, raw) : QByteArray();
}

int AttributeInt(const _xmlNode* element, const char* name)
{
    return TextToInt(QString::fromUtf8(AttributeValue(element, name)));
}

uint32_t AttributeUInt32(const _xmlNode* element, const char* name)
{
    return uint32_t(AttributeInt(element, name));
}

QByteArray UpToZero(const QByteArray& text)
{
    const qsizetype zero = text.indexOf('\0');
    return zero < 0 ? text : text.left(zero);
}

} // namespace Datacore
