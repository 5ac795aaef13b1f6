#pragma once
// The digits of a NIP, a REGON (9 digits) or a PESEL, and the test of each one's check digit.
#include "platform/os/exception.h"

#include <QString>

#include <array>
#include <cstdint>

template <unsigned N>
class CDigits {
public:
    // The digit at the index; an Exception with an empty message for an index of N or above.
    uint8_t At(uint32_t index) const
    {
        if (index >= N)
            throw Exception();
        return FDigits[index];
    }
    // Fills the digits from a text of exactly N digits among other characters (spaces,
    // hyphens, a "PL" in front); an Exception when the text holds no such number or has a "-"
    // before its first digit.
    void Parse(const QString& text);
    // The N digits without separators.
    QString ToText() const;

private:
    std::array<uint8_t, N> FDigits{};
};

using CNIPDigits = CDigits<10>;
using CREGONDigits = CDigits<9>;
using CPESELDigits = CDigits<11>;

bool IsValidNIP(const CNIPDigits& digits);
bool IsValidREGON(const CREGONDigits& digits);
bool IsValidPESEL(const CPESELDigits& digits);

extern template class CDigits<9>;
extern template class CDigits<10>;
extern template class CDigits<11>;
