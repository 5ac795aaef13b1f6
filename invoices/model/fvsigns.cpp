/*
 * Answers version questions from one constant table that pairs each data sign with its rank. The
 * declaration-order list is copied from that table, while the rank lookup scans it directly, so a
 * new sign needs only one new entry. The sign lists are built on first use and shared by
 * reference.
 */
#include "invoices/model/fvsigns.h"

namespace Zoreradarod {

namespace {

struct TFvSignRank {
    const char* Sign;
    int Rank;
};

// Declaration order with each sign's rank.
constexpr TFvSignRank FvSignRanks[] = {
    {SignFV190MOR10, 1},  {SignFV190MOR11, 2},  {SignFV191MOR11, 3},  {SignFV1910MO11, 4},
    {SignFV192MOR11, 5},  {SignFV193MOR12, 6},  {SignFV194MOR12, 11}, {SignFV195MOR13, 12},
    {SignFV200MOR12, 7},  {SignFV210MOR12, 8},  {SignFV220MOR12, 9},  {SignFV230MOR12, 10},
    {SignFV240MOR12, 11}, {SignFV250MOR13, 12}, {SignFV251MOR13, 13}, {SignFV260MOR13, 14},
    {SignFV261MOR14, 15}, {SignFV262MOR15, 16}, {SignFV270MOR16, 17}, {SignFV271MOR16, 18},
    {SignFV300MOR17, 19},
};

} // namespace

const QByteArrayList& DataSigns()
{
    static const QByteArrayList signs = [] {
        QByteArrayList list;
        for (const TFvSignRank& entry : FvSignRanks)
            list << QByteArray(entry.Sign);
        return list;
    }();
    return signs;
}

int DataSignRank(const QByteArray& sign)
{
    // FV194MOR12 yields 11, as FV240MOR12 does, and so ranks above FV230MOR12 with 10 although it
    // stands earlier in the table. Text that matches no entry falls through to 0, below the lowest
    // real rank of 1.
    for (const TFvSignRank& entry : FvSignRanks)
        if (sign == entry.Sign)
            return entry.Rank;
    return 0;
}

const QByteArrayList& ArchiveSigns()
{
    static const QByteArrayList signs{"FV190MOR10_BCK", "FV190MOR11_BCK", "FV191MOR11_BCK", "FV193MOR12_BCK",
                                      "FV200MOR12_BCK", "FV220MOR12_BCK", "FV230MOR12_BCK", "FV260MOR13_BCK",
                                      "FV261MOR14_BCK", "FV262MOR15_BCK", "FV270MOR16_BCK", CurrentArchiveSign};
    return signs;
}

const QByteArrayList& SiblingSigns()
{
    static const QByteArrayList signs{SiblingSignLZ100MOR14, SiblingSignLZ110MOR16, SiblingSignLZ120MOR16};
    return signs;
}

} // namespace Zoreradarod
