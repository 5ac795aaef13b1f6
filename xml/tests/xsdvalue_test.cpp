/*
 * These tests follow a text on its way into a value: it is checked against the pattern, line
 * breaks, lengths and enumeration, and then stored or rejected. A rejection throws unless the
 * structure's OnInvalidValue handler clears raise, in which case the text goes on to the next
 * check. Values made with a null owner have no structure and show the throwing path, while values
 * from TTestStructure can show both. The last test checks that values of one type do not disturb
 * each other's limits.
 */
#include "xml/tests/xsdtestbinding.h"

#include "xml/xsdexceptions.h"
#include "xml/xsdnumericaltypes.h"
#include "xml/xsdstringtypes.h"
#include "xml/xsdtext.h"

#include <gtest/gtest.h>

using Xsd::TMultiVar;

namespace {

TEST(XsdValue, TooShortIsInvalidEvenWithAutoCorrect)
{
    TXsdString value(nullptr);
    value.FMinLength = 1;
    // A null QString has length 0, below the minimum of 1. Correction can shorten a text but has
    // nothing to fill a missing one with.
    EXPECT_THROW(value.SetText(QString()), EXsdInvalidValueFormat);
}

TEST(XsdValue, OverlongTokenIsCutOnlyWithAutoCorrect)
{
    // 300 characters against a token's limit of 255: by default the last 45 are dropped and the
    // call still succeeds.
    const QString text(300, u'x');
    TXsdToken value(nullptr);
    EXPECT_TRUE(value.SetText(text));
    EXPECT_EQ(value.GetText(), QString(255, u'x'));

    TTestStructure binding;
    TXsdValue* strict = binding.NewValue(1);
    strict->FAutoCorrect = false;
    EXPECT_THROW(strict->SetText(text), EXsdInvalidValueFormat);
    // Installed only after the throwing call, so Rejected holds a single entry. With raise cleared
    // the text is stored whole, all 300 characters.
    binding.CollectRejections();
    EXPECT_TRUE(strict->SetText(text));
    EXPECT_EQ(strict->GetText(), text);
    EXPECT_EQ(binding.Rejected, QStringList{text});
}

// A CR LF pair turns into one space, while a lone LF stays as it is. Without correction the lone
// LF is rejected, and a handler that lets it pass leaves it unchanged in the value.
TEST(XsdValue, TokenLineBreaks)
{
    TXsdToken value(nullptr);
    value.SetText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(value.GetText(), QStringLiteral("a b"));
    value.SetText(QStringLiteral("a\nb"));
    EXPECT_EQ(value.GetText(), QStringLiteral("a\nb"));

    TTestStructure binding;
    TXsdValue* strict = binding.NewValue(1);
    strict->FAutoCorrect = false;
    EXPECT_THROW(strict->SetText(QStringLiteral("a\nb")), EXsdInvalidValueFormat);
    binding.CollectRejections();
    strict->SetText(QStringLiteral("a\nb"));
    EXPECT_EQ(strict->GetText(), QStringLiteral("a\nb"));
}

TEST(XsdValue, PatternSeesTheTextBeforeItIsCut)
{
    TXsdToken value(nullptr);
    value.SetPattern(QStringLiteral("^\\d{2}/\\d{2}$"));
    value.FMaxLength = 5;
    // Cut to five characters this would be "12/34", which matches. The exception proves that the
    // pattern is tested on the uncut text.
    EXPECT_THROW(value.SetText(QStringLiteral("12/34x")), EXsdInvalidValueFormat);
    EXPECT_NO_THROW(value.SetText(QStringLiteral("12/34")));
}

// Patterns match as XML Schema matches them, so a value accepted here also passes the
// official schema.
TEST(XsdValue, PatternIsCaseSensitiveAndCoversTheWholeText)
{
    // The less obvious rows: "PL\n" must fail although $ in many regex engines also matches before
    // a final line break. Ten digits must fail against 9 or 14, which needs the alternation
    // anchored as a group, or the first branch would accept the first nine. A pattern that does
    // not compile accepts nothing, not even its own text.
    struct Case {
        const char* pattern;
        const char* text;
        bool accepted;
    } cases[] = {
        {"^[A-Z]{2}$", "PL", true},   {"^[A-Z]{2}$", "pl", false},    {"[A-Z]{2}", "PL", true},
        {"[A-Z]{2}", "xPLx", false},  {"[A-Z]{2}", "PLN", false},     {"^[A-Z]{2}$", "PL\n", false},
        {"\\d{9}|\\d{14}", "123456789", true}, {"\\d{9}|\\d{14}", "1234567890", false},
        {"[0-9\\p{L}]{1,3}", "żó1", true}, {"(unclosed", "(unclosed", false},
    };
    for (const Case& c : cases) {
        TXsdString value(nullptr);
        value.SetPattern(QString::fromUtf8(c.pattern));
        const QString text = QString::fromUtf8(c.text);
        if (c.accepted)
            EXPECT_NO_THROW(value.SetText(text)) << c.pattern << " " << c.text;
        else
            EXPECT_THROW(value.SetText(text), EXsdInvalidValueFormat) << c.pattern << " " << c.text;
    }
}

TEST(XsdValue, EnumerationIsCaseSensitive)
{
    TXsdString value(nullptr);
    value.AddEnumeration(TMultiVar("JPK_VAT"), QString());
    EXPECT_NO_THROW(value.SetText(QStringLiteral("JPK_VAT")));
    try {
        value.SetText(QStringLiteral("jpk_vat"));
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const EXsdValueOutOfRange& e) {
        EXPECT_STREQ(e.what(), "Value out of range");
    }
    // The rejected text leaves the earlier value in place.
    EXPECT_EQ(value.GetText(), QStringLiteral("JPK_VAT"));
    EXPECT_EQ(value.GetEnumerationCount(), 1u);
    EXPECT_EQ(value.GetEnumerationItem(0)->FOwner, &value);
    EXPECT_EQ(value.GetEnumerationItem(1), nullptr);
}

// The text is set before FFixed, because afterwards each setter returns false without throwing and
// leaves the value alone.
TEST(XsdValue, FixedValueIgnoresEverySetter)
{
    TXsdString value(nullptr);
    value.SetText(QStringLiteral("kept"));
    value.FFixed = true;
    EXPECT_FALSE(value.SetText(QStringLiteral("a")));
    EXPECT_FALSE(value.SetValue(TMultiVar(QStringLiteral("b"))));
    EXPECT_FALSE(value.Assign(TMultiVar(QStringLiteral("c"))));
    EXPECT_EQ(value.GetText(), QStringLiteral("kept"));
}

TEST(XsdValue, HandlerThatClearsRaiseLetsEveryFacetPass)
{
    TTestStructure binding;
    TXsdValue* value = binding.NewValue(1);
    value->FAutoCorrect = false;
    // The limits contradict each other on purpose: "ab c" has 4 characters, fewer than 10 and more
    // than 2, so one text fails both length checks.
    value->FMinLength = 10;
    value->FMaxLength = 2;
    value->SetPattern(QStringLiteral("\\d+"));
    value->AddEnumeration(TMultiVar("1"), QString());
    TXsdValue* seen = nullptr;
    binding.OnInvalidValue = [&](TXsdValue* v, const QString& text, bool& raise) {
        seen = v;
        binding.Rejected.append(text);
        raise = false;
    };
    EXPECT_TRUE(value->SetText(QStringLiteral("ab\r\nc")));
    EXPECT_EQ(seen, value);
    // The line break still becomes a space although it was reported and correction is off.
    EXPECT_EQ(value->GetText(), QStringLiteral("ab c"));
    EXPECT_EQ(binding.Rejected.size(), 5); // pattern, line break, too short, too long, list
}

// The exception comes before anything is stored, so a caller that catches it still has the old
// text.
TEST(XsdValue, FirstFailingCheckThrowsAndKeepsThePreviousValue)
{
    TTestStructure binding;
    TXsdValue* value = binding.NewValue(2);
    value->SetPattern(QStringLiteral("[a-z]+"));
    value->SetText(QStringLiteral("old"));
    try {
        value->SetText(QStringLiteral("NEW"));
        FAIL();
    } catch (const EXsdInvalidValueFormat& e) {
        EXPECT_STREQ(e.what(), "Invalid value format");
    }
    EXPECT_EQ(value->GetText(), QStringLiteral("old"));
}

TEST(XsdValue, StringTakesANumberAsItsText)
{
    TXsdString value(nullptr);
    // The number arrives as an integer, not as text, and is converted to its decimal digits.
    value.SetValue(TMultiVar(202));
    EXPECT_EQ(value.GetText(), QStringLiteral("202"));
}

} // namespace

// Values of one type share their pattern and bounds; a value that changes them afterwards gets
// its own, and the others keep theirs.
TEST(XsdValue, SharedFacetsStayWithTheValueThatChangesThem)
{
    TTestStructure binding;
    // The cast is unchecked and relies on code 8 producing a TXsdByte.
    auto* first = static_cast<TXsdByte*>(binding.NewValue(8));
    auto* second = static_cast<TXsdByte*>(binding.NewValue(8));
    auto* third = static_cast<TXsdByte*>(binding.NewValue(8));
    // With its own limit of 9 the second value rejects 77, while the first keeps the type's 255
    // and accepts it.
    second->SetMaxValue(9);
    third->SetPattern(QStringLiteral("[0-5]+"));
    // Without this handler the second value would throw and end the loop early.
    binding.CollectRejections();
    for (TXsdByte* value : {first, second, third})
        value->SetText(QStringLiteral("77"));
    EXPECT_EQ(first->GetText(), QStringLiteral("77"));
    EXPECT_EQ(second->MaxValue().GetInt64(), 9);
    EXPECT_EQ(first->MaxValue().GetInt64(), 255);
    EXPECT_EQ(third->Pattern(), QStringLiteral("[0-5]+"));
    EXPECT_TRUE(first->Pattern().isEmpty());
    EXPECT_EQ(binding.Rejected, QStringList{QStringLiteral("77")}); // the second value's own bound

    // An enumeration names its value: a value with one keeps its facets to itself.
    TXsdValue* listed = binding.NewValue(8);
    listed->AddEnumeration(3, QStringLiteral("trzy"));
    // Made after the enumeration was added, so an entry leaking into the shared facets would show
    // up here.
    EXPECT_EQ(binding.NewValue(8)->GetEnumerationCount(), 0u);
    EXPECT_EQ(listed->GetEnumerationItem(0)->FOwner, listed);
}
