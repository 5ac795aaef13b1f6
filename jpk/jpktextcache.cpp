#include "jpk/jpktextcache.h"

#include "datacore/stringproperty.h"

#include <QHashFunctions>

namespace Qmjpk {

TJpkTextCache::TJpkTextCache(TPrepare prepare) : FPrepare(prepare) {}

TJpkTextCache::~TJpkTextCache() = default;

QString TJpkTextCache::Text(const TStringProperty& property)
{
    // The stored bytes are shared, not copied: the slot keeps them for the comparison.
    const QByteArray stored = property.AsUtf8String();
    if (!FSlots)
        FSlots = std::make_unique<TSlot[]>(KSlots);
    TSlot& slot = FSlots[qHash(stored) % KSlots];
    if (!slot.Used || slot.Stored != stored) {
        slot.Prepared = FPrepare(QString::fromUtf8(stored));
        slot.Stored = stored;
        slot.Used = true;
    }
    return slot.Prepared;
}

} // namespace Qmjpk
