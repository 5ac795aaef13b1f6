#pragma once
// The version signs of the Ordwell store. Every container of the store is headed by a
// 10-character data sign, the whole-store archive by an archive sign (a data sign with
// "_BCK"), and a sibling product of the same maker that shares the model has signs of its
// own. A property names the first data sign whose containers hold it.
//
// The data signs are not in release order: FV194MOR12 and FV195MOR13 belong to a side line
// that stores what FV240MOR12 and FV250MOR13 store, so a sign's rank, not its position in
// the list, says which data is older.
#include <QByteArray>
#include <QByteArrayList>

namespace Zoreradarod {

inline constexpr char SignFV190MOR10[] = "FV190MOR10";
inline constexpr char SignFV190MOR11[] = "FV190MOR11";
inline constexpr char SignFV191MOR11[] = "FV191MOR11";
inline constexpr char SignFV1910MO11[] = "FV1910MO11";
inline constexpr char SignFV192MOR11[] = "FV192MOR11";
inline constexpr char SignFV193MOR12[] = "FV193MOR12";
inline constexpr char SignFV194MOR12[] = "FV194MOR12";
inline constexpr char SignFV195MOR13[] = "FV195MOR13";
inline constexpr char SignFV200MOR12[] = "FV200MOR12";
inline constexpr char SignFV210MOR12[] = "FV210MOR12";
inline constexpr char SignFV220MOR12[] = "FV220MOR12";
inline constexpr char SignFV230MOR12[] = "FV230MOR12";
inline constexpr char SignFV240MOR12[] = "FV240MOR12";
inline constexpr char SignFV250MOR13[] = "FV250MOR13";
inline constexpr char SignFV251MOR13[] = "FV251MOR13";
inline constexpr char SignFV260MOR13[] = "FV260MOR13";
inline constexpr char SignFV261MOR14[] = "FV261MOR14";
inline constexpr char SignFV262MOR15[] = "FV262MOR15";
inline constexpr char SignFV270MOR16[] = "FV270MOR16";
inline constexpr char SignFV271MOR16[] = "FV271MOR16";
inline constexpr char SignFV300MOR17[] = "FV300MOR17";

// The sign with which the model's own containers are written.
inline constexpr const char* CurrentDataSign = SignFV300MOR17;
inline constexpr char CurrentArchiveSign[] = "FV271MOR16_BCK";

inline constexpr char SiblingSignLZ100MOR14[] = "LZ100MOR14";
inline constexpr char SiblingSignLZ110MOR16[] = "LZ110MOR16";
inline constexpr char SiblingSignLZ120MOR16[] = "LZ120MOR16";

// The first data sign of a value that lives only in memory: no version stores it.
inline constexpr char TemporaryColumnSign[] = "TMP";

// The 21 data signs in the order the model declares them.
const QByteArrayList& DataSigns();
// The version rank of a data sign; equal ranks store the same columns. 0 for any other text,
// the empty text included. Exact and case-sensitive.
int DataSignRank(const QByteArray& sign);
// The twelve archive signs, oldest first; the last is the current one.
const QByteArrayList& ArchiveSigns();
const QByteArrayList& SiblingSigns();

} // namespace Zoreradarod
