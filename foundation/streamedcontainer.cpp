/*
 * Both stream operations throw, so a derived list must override each one it uses.
 */
#include "foundation/streamedcontainer.h"

#include "platform/os/exception.h"

void StreamedContainer::LoadFromStream(QIODevice&)
{
    throw Exception(QStringLiteral("Abstract Error"));
}

void StreamedContainer::SaveToStream(QIODevice&)
{
    throw Exception(QStringLiteral("Abstract Error"));
}
