/*
 * Anchors the exception's vtable and type information in this one unit.
 */
#include "datacore/corruptedstorage.h"

namespace Dbstorage {

ECorruptedStorage::~ECorruptedStorage() = default;

} // namespace Dbstorage
