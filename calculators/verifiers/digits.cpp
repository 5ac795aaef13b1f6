/*
 * Turns typed text into a fixed run of digits and judges the last digit by a weighted sum of those
 * before it. Parse comes first: the three tests read whatever digits the object holds, and a fresh
 * object's zeros pass all of them.
 */
#include "calculators/verifiers/digits.h"

#include "foundation/numbers.h"

template <unsigned N>
void CDigits<N>::Parse(const QString& text)
{
    const QString digits = ExtractDigits(text);
    // A "-" kept in front is not a digit, so such a text fails like one of the wrong length.
    if (digits.size() != static_cast<qsizetype>(N) || digits.startsWith(u'-'))
        throw Exception();
    // The length and sign are checked before the first write, so a failed Parse leaves the earlier
    // digits as they were.
    for (unsigned i = 0; i < N; ++i)
        FDigits[i] = static_cast<uint8_t>(digits[i].unicode() - u'0');
}

template <unsigned N>
QString CDigits<N>::ToText() const
{
    QString text;
    for (uint8_t digit : FDigits)
        text += QChar(u'0' + digit);
    return text;
}

template class CDigits<9>;
template class CDigits<10>;
template class CDigits<11>;

namespace {

// W comes from the weight table, one shorter than N, which keeps the check digit out of the sum.
template <unsigned N, size_t W>
uint32_t WeightedDigitSum(const CDigits<N>& digits, const uint32_t (&weights)[W])
{
    uint32_t sum = 0;
    for (uint32_t i = 0; i < W; ++i)
        sum += digits.At(i) * weights[i];
    return sum;
}

} // namespace

bool IsValidNIP(const CNIPDigits& digits)
{
    static const uint32_t weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // A remainder of 10 matches no digit.
    return WeightedDigitSum(digits, weights) % 11 == digits.At(9);
}

bool IsValidREGON(const CREGONDigits& digits)
{
    static const uint32_t weights[] = {8, 9, 2, 3, 4, 5, 6, 7};
    uint32_t r = WeightedDigitSum(digits, weights) % 11;
    if (r == 10)
        r = 0;
    return r == digits.At(8);
}

bool IsValidPESEL(const CPESELDigits& digits)
{
    static const uint32_t weights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    // For 4405140135 the sum is 101, remainder 1, so the check digit is 9; remainder 0 gives 10,
    // taken as 0.
    uint32_t c = 10 - WeightedDigitSum(digits, weights) % 10;
    if (c == 10)
        c = 0;
    return c == digits.At(10);
}
