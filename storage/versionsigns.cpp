/*
 * Ranks version signs by their place in an oldest-first list, so that ages compare as integers.
 */
#include "storage/versionsigns.h"

namespace Dbstorage {

TVersionSigns::TVersionSigns(std::initializer_list<const char*> signs)
{
    for (const char* sign : signs)
        FSigns.append(QByteArray(sign));
}

TVersionSigns::TVersionSigns(const QList<QByteArray>& signs) : FSigns(signs) {}

int TVersionSigns::Ordinal(const QByteArray& sign) const
{
    if (sign.isEmpty())
        return 0;
    for (qsizetype i = 0; i < FSigns.size(); ++i) {
        if (FSigns[i] == sign)
            return int(i) + 1;
    }
    return 0;
}

bool TVersionSigns::IsNotOlder(const QByteArray& since, const QByteArray& sign) const
{
    // Unless listed, this sign would rank 0 below and so hold in every version.
    if (since == ReservedSign)
        return false;
    // With three signs and `since` the second, the third passes (3 >= 2) and an unknown one fails
    // (0 < 2).
    return Ordinal(sign) >= Ordinal(since);
}

} // namespace Dbstorage
