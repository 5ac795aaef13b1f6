/*
 * Tests parsing and the three check-digit rules together, by passing each text through Parse and
 * then its validity test. Separators, prefixes, wrong lengths and a leading hyphen are covered
 * along with right and wrong check digits, and the last test reads the stored digits directly.
 */
#include "calculators/verifiers/digits.h"

#include <gtest/gtest.h>

namespace {

// A text that fails to parse and a number with a wrong check digit both give false, so a false
// result alone does not tell which step refused it.
template <typename D>
bool DigitsValid(const QString& text, bool (*test)(const D&))
{
    D digits;
    try {
        digits.Parse(text);
        return test(digits);
    } catch (const Exception&) {
        return false;
    }
}

TEST(VerifierDigits, Nip)
{
    // The NIP weights add up to 45, which leaves 1 when divided by 11, so ten ones are valid.
    EXPECT_TRUE(DigitsValid<CNIPDigits>("1111111111", IsValidNIP));
    EXPECT_TRUE(DigitsValid<CNIPDigits>("111-111-11-11", IsValidNIP));
    EXPECT_TRUE(DigitsValid<CNIPDigits>("PL 1111111111", IsValidNIP));
    EXPECT_TRUE(DigitsValid<CNIPDigits>("1-111111111", IsValidNIP)); // a "-" after a digit is dropped
    EXPECT_FALSE(DigitsValid<CNIPDigits>("1111111112", IsValidNIP));
    EXPECT_FALSE(DigitsValid<CNIPDigits>("-1111111111", IsValidNIP));
    EXPECT_FALSE(DigitsValid<CNIPDigits>("111111111", IsValidNIP));
    EXPECT_TRUE(DigitsValid<CNIPDigits>("0000000000", IsValidNIP));
    // Weighted sum 21, remainder 10: invalid whatever the last digit.
    for (char last = '0'; last <= '9'; ++last)
        EXPECT_FALSE(DigitsValid<CNIPDigits>(QStringLiteral("000000003") + QChar(last), IsValidNIP));
}

TEST(VerifierDigits, RegonRemainderTenCountsAsZero)
{
    // Eight ones weigh 44, a multiple of 11, so the check digit is 0.
    EXPECT_TRUE(DigitsValid<CREGONDigits>("111111110", IsValidREGON));
    EXPECT_FALSE(DigitsValid<CREGONDigits>("111111111", IsValidREGON));
    EXPECT_FALSE(DigitsValid<CREGONDigits>("12345678901234", IsValidREGON));
    EXPECT_TRUE(DigitsValid<CREGONDigits>("000000000", IsValidREGON));
}

struct PeselCase {
    const char* text;
    bool valid;
};

class PeselTable : public ::testing::TestWithParam<PeselCase> {};

TEST_P(PeselTable, CheckDigit)
{
    EXPECT_EQ(DigitsValid<CPESELDigits>(QString::fromLatin1(GetParam().text), IsValidPESEL), GetParam().valid)
        << GetParam().text;
}

// Ten ones weigh 44 for a PESEL, and 10 - 4 gives the 6 that ends the first case. The last two
// cases have ten and twelve digits and fail on length.
INSTANTIATE_TEST_SUITE_P(Cases, PeselTable,
                         ::testing::Values(PeselCase{"11111111116", true}, PeselCase{"11111111117", false},
                                           PeselCase{"00000000000", true}, PeselCase{"44051401359", true},
                                           PeselCase{"44051401358", false}, PeselCase{"4405140135", false},
                                           PeselCase{"440514013590", false}));

TEST(VerifierDigits, ToTextAndAt)
{
    CNIPDigits nip;
    EXPECT_EQ(nip.ToText(), "0000000000");
    // Parse does not judge the check digit: this number weighs 230, remainder 10, and is no valid
    // NIP, yet it is stored.
    nip.Parse("123-456-78-90");
    EXPECT_EQ(nip.ToText(), "1234567890");
    EXPECT_EQ(nip.At(9), 0);
    EXPECT_THROW(nip.At(10), Exception);
}

} // namespace
