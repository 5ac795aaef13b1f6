/*
 * Builds the exception's message with the MaxIndexSize limit, 52428800, in it as decimal digits.
 */
#include "storage/maxindexsizeexceeded.h"

namespace Dbstorage {

EMaxIndexSizeExceeded::EMaxIndexSizeExceeded()
    : Exception(QStringLiteral("Max index size (") + QString::number(MaxIndexSize) + QStringLiteral(") exceeded."))
{
}

EMaxIndexSizeExceeded::~EMaxIndexSizeExceeded() = default;

} // namespace Dbstorage
