#pragma once
// Private to the data core: the characters XML reserves replaced by their entities, byte for
// byte, so UTF-8 text passes unchanged otherwise.
#include <QByteArray>

namespace Datacore {
QByteArray FilterXmlEntities(const QByteArray& text);
}
