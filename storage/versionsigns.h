#pragma once
// An ordered list of version signs, oldest first. A program keeps one for its data signs (the
// 10-character signs heading every table section) and one for its archive signs (the
// 14-character signs heading an archive). The model's factory answers its stored-version
// questions from the first, the concrete store its archive-sign questions from the second.
#include <QByteArray>
#include <QList>

#include <initializer_list>

namespace Dbstorage {

class TVersionSigns {
public:
    TVersionSigns() = default;
    TVersionSigns(std::initializer_list<const char*> signs);
    explicit TVersionSigns(const QList<QByteArray>& signs);

    // 1 for the oldest sign, rising with each newer one; 0 for any text not on the list (the
    // empty text included). Comparison is exact and case-sensitive.
    int Ordinal(const QByteArray& sign) const;

    // Whether the sign is on the list: the factory's IsKnownSignature over the data signs,
    // the store's IsKnownArchiveSign over the archive signs.
    bool IsKnown(const QByteArray& sign) const { return Ordinal(sign) > 0; }

    // Whether data carrying `sign` already holds what was introduced with `since`: false when
    // `since` is the reserved "TMP" (never read from stored data); otherwise the ordinal of
    // `sign` is not below that of `since`, so an empty or unknown `since` holds in every
    // version. This is the factory's ColumnExistsInVersion (column sign, stored sign) and the
    // store's IsArchiveSignNotOlder (table's first archive sign, archive sign).
    bool IsNotOlder(const QByteArray& since, const QByteArray& sign) const;

    // The newest sign, the one a program writes; empty for an empty list.
    QByteArray Newest() const { return FSigns.isEmpty() ? QByteArray() : FSigns.last(); }
    const QList<QByteArray>& Signs() const { return FSigns; }

private:
    QList<QByteArray> FSigns;
};

// The sign of a column or table that stored data never holds.
inline constexpr char ReservedSign[] = "TMP";

} // namespace Dbstorage
