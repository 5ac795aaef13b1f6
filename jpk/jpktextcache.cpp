#include "jpk/jpktextcache.h"

#include "datacore/stringproperty.h"

#include <QHashFunctions>

#include <utility>

namespace Qmjpk {

TJpkTextCache::TJpkTextCache(TPrepare prepare) : FPrepare(prepare) {}

TJpkTextCache::~TJpkTextCache() = default;

QString TJpkTextCache::Text(const TStringProperty& property)
{
    // The stored bytes are shared, not copied: the slot keeps them for the comparison.
    const QByteArray stored = property.AsUtf8String();
    if (stored.isEmpty())
        return FPrepare(QString::fromUtf8(stored));
    if (!FSlots)
        FSlots = std::make_unique<TSlot[]>(2 * KPlaces);
    TSlot* place = &FSlots[2 * (qHash(stored) % KPlaces)];
    if (place[0].Stored == stored)
        return place[0].Prepared;
    if (place[1].Stored != stored) {
        place[1].Prepared = FPrepare(QString::fromUtf8(stored));
        place[1].Stored = stored;
    }
    std::swap(place[0], place[1]);
    return place[0].Prepared;
}

} // namespace Qmjpk
