#pragma once
// The amount K_number of a JPK_VAT row by its number, for tests that walk the amounts: the
// member of that name, reached as a filler reaches it.
#include "jpk/jpkvat_v3_0.h"

namespace Jpktest {

#define JPKTEST_AMOUNT(n) \
    case n: return row.K_##n
inline TXsdElement* Amount(const JpkVat_v3_0::TJpkVat_SprzedazWiersz& row, int number)
{
    switch (number) {
        JPKTEST_AMOUNT(10); JPKTEST_AMOUNT(11); JPKTEST_AMOUNT(12); JPKTEST_AMOUNT(13); JPKTEST_AMOUNT(14);
        JPKTEST_AMOUNT(15); JPKTEST_AMOUNT(16); JPKTEST_AMOUNT(17); JPKTEST_AMOUNT(18); JPKTEST_AMOUNT(19);
        JPKTEST_AMOUNT(20); JPKTEST_AMOUNT(21); JPKTEST_AMOUNT(22); JPKTEST_AMOUNT(23); JPKTEST_AMOUNT(24);
        JPKTEST_AMOUNT(25); JPKTEST_AMOUNT(26); JPKTEST_AMOUNT(27); JPKTEST_AMOUNT(28); JPKTEST_AMOUNT(29);
        JPKTEST_AMOUNT(30); JPKTEST_AMOUNT(31); JPKTEST_AMOUNT(32); JPKTEST_AMOUNT(33); JPKTEST_AMOUNT(34);
        JPKTEST_AMOUNT(35); JPKTEST_AMOUNT(36); JPKTEST_AMOUNT(37); JPKTEST_AMOUNT(38); JPKTEST_AMOUNT(39);
    }
    return nullptr;
}

inline TXsdElement* Amount(const JpkVat_v3_0::TJpkVat_ZakupWiersz& row, int number)
{
    switch (number) {
        JPKTEST_AMOUNT(43); JPKTEST_AMOUNT(44); JPKTEST_AMOUNT(45); JPKTEST_AMOUNT(46);
        JPKTEST_AMOUNT(47); JPKTEST_AMOUNT(48); JPKTEST_AMOUNT(49); JPKTEST_AMOUNT(50);
    }
    return nullptr;
}
#undef JPKTEST_AMOUNT

} // namespace Jpktest
