#include "platform/os/listerror.h"

// Anchors the class's type information in the platform library, as for Exception.
EListError::~EListError() = default;

namespace Platform {

void RaiseListIndexError(qsizetype position)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(position));
}

} // namespace Platform
