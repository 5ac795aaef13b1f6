/*
 * Tests the four e-Deklaracje dictionaries from three sides: which type codes their factories
 * answer, which texts the values accept and how they write them back, and whether a written
 * document passes an XML schema. Most tests get their values from TEDeklaracjeChain, which plugs
 * the factories into the shared test structure, and turn the exceptions of SetText into an Outcome
 * that can be compared. The expected counts, positions and first and last entries pin the code
 * tables, so a change to a table has to be made here too. The schema check needs the external tool
 * xmllint and is skipped without it.
 */
#include "xml/tests/xsdtestbinding.h"

#include "xml/edeklaracje/edelem_v4_0e.h"
#include "xml/edeklaracje/edkodycechkraj_v3_0e.h"
#include "xml/edeklaracje/edkodykraj_v4_1e.h"
#include "xml/edeklaracje/edus_v4_0e.h"
#include "xml/xsdattribute.h"
#include "xml/xsdexceptions.h"
#include "xml/xsdtext.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

using Xsd::TMultiVar;

namespace {

// Invalid stands for a text of the wrong form, OutOfRange for one that a bound or a list refuses.
enum class Outcome { Stored, Invalid, OutOfRange };

// Catches just the two refusals the tests tell apart. Any other exception passes through and makes
// the test fail.
Outcome SetTextOf(TXsdValue& value, const QString& text)
{
    try {
        value.SetText(text);
    } catch (const EXsdInvalidValueFormat&) {
        return Outcome::Invalid;
    } catch (const EXsdValueOutOfRange&) {
        return Outcome::OutOfRange;
    }
    return Outcome::Stored;
}

// The chain of a JPK_PKPIR binding: root, elementary types, tax offices, country features,
// country codes.
class TEDeklaracjeChain : public TTestStructure {
public:
    TEDeklaracjeChain()
    {
        // The lambda is a recipe: the factories are made when it is run with a root, so separate
        // runs do not share them.
        AddFactories = [](TXsdValueFactory* root) {
            root->AddFactory(new eDElem_v4_0E::TeDElemValueFactory);
            root->AddFactory(new eDUs_v4_0E::TeDUsValueFactory);
            root->AddFactory(new eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory);
            root->AddFactory(new eDKodyKraj_v4_1E::TeDKodyKrajValueFactory);
        };
    }
};

TEST(EDeklaracje, FactoriesAnswerOnlyTheirOwnCodes)
{
    eDElem_v4_0E::TeDElemValueFactory elem;
    eDUs_v4_0E::TeDUsValueFactory us;
    eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory cech;
    eDKodyKraj_v4_1E::TeDKodyKrajValueFactory kraj;
    // The range runs past both ends of the codes in use, 129 and 240, so a factory that answers
    // too much is caught as well. The expected ranges do not overlap, hence no code is claimed by
    // two factories.
    for (int code = 0; code <= 300; ++code) {
        // The unique_ptrs free the values at the end of each round; a null result is simply an
        // empty pointer.
        std::unique_ptr<TXsdValue> a(elem.CreateValue(code, nullptr)), b(us.CreateValue(code, nullptr)),
            c(cech.CreateValue(code, nullptr)), d(kraj.CreateValue(code, nullptr));
        EXPECT_EQ(bool(a), code >= 129 && code <= 167) << code;
        EXPECT_EQ(bool(b), code == 192) << code;
        EXPECT_EQ(bool(c), code >= 224 && code <= 229) << code;
        EXPECT_EQ(bool(d), code == 240) << code;
    }
    TEDeklaracjeChain chain;
    const auto typeOf = [&chain](int code) -> const std::type_info& {
        // typeid on a reference gives the type of the object behind it; on the pointer it would
        // give TXsdValue* for every code.
        const auto& value = *chain.NewValue(code);
        return typeid(value);
    };
    // Two classes share the name TeDKodKraju, so the namespaces are what is compared here. Code 2
    // belongs to none of the four factories and must still reach a built-in type.
    EXPECT_EQ(typeOf(160), typeid(eDElem_v4_0E::TeDKodKraju));
    EXPECT_EQ(typeOf(240), typeid(eDKodyKraj_v4_1E::TeDKodKraju));
    EXPECT_EQ(typeOf(2), typeid(TXsdString));
}

TEST(EDeklaracje, ElementaryTypesCheckTheirFacets)
{
    // Each row gives one text for one type code. A null in the last field means that the text must
    // come back unchanged; otherwise the field holds the rounded or bounded form.
    struct Case {
        int code;
        const char* text;
        Outcome outcome;
        const char* written; // for stored texts, when it differs from the text
    } cases[] = {
        {156, "", Outcome::Invalid, nullptr},
        {160, "PLN", Outcome::Invalid, nullptr},
        // Patterns keep the case of their letters, as the official schema does: a lower-case
        // code would have the tax office refuse the whole file.
        {160, "pl", Outcome::Invalid, nullptr},
        {160, "PL", Outcome::Stored, nullptr},
        {162, "DE", Outcome::Stored, nullptr},
        {162, "PL", Outcome::Invalid, nullptr},
        {162, "PA", Outcome::Stored, nullptr},
        {162, "DEU", Outcome::Invalid, nullptr},
        {147, "123456789", Outcome::Stored, nullptr},
        {147, "12345678901234", Outcome::Stored, nullptr},
        {147, "1234567890", Outcome::Invalid, nullptr},
        {145, "5261040828", Outcome::Stored, nullptr},
        {145, "5001040828", Outcome::Invalid, nullptr},
        {145, "0261040828", Outcome::Invalid, nullptr},
        {145, "526-104-08-28", Outcome::Invalid, nullptr},
        {164, "12/34", Outcome::Stored, nullptr},
        {164, "1/234", Outcome::Invalid, nullptr},
        {148, "PL12345678901", Outcome::Stored, nullptr},
        {148, "pl12345678901", Outcome::Invalid, nullptr},
        {144, "jan.kowalski@przykład.pl", Outcome::Stored, nullptr},
        {144, "jan@kowalski@pl", Outcome::Invalid, nullptr},
        {131, "150", Outcome::Stored, "100.00"},
        {131, "-5", Outcome::Stored, "0.00"},
        {136, "-12.50", Outcome::Stored, "0.00"},
        {135, "-1", Outcome::Stored, "0.00"},
        {134, "-1234.567", Outcome::Stored, "-1234.57"},
        {138, "-1", Outcome::OutOfRange, nullptr},
        {141, "1900", Outcome::Stored, nullptr},
        {141, "2030", Outcome::Stored, nullptr},
        {141, "1899", Outcome::OutOfRange, nullptr},
        {141, "2031", Outcome::OutOfRange, nullptr},
        {142, "0", Outcome::OutOfRange, nullptr},
        {142, "13", Outcome::OutOfRange, nullptr},
        {143, "5", Outcome::OutOfRange, nullptr},
        {139, "2030-12-31", Outcome::Stored, nullptr},
        {139, "2031-01-01", Outcome::OutOfRange, nullptr},
        {139, "1899-12-31", Outcome::OutOfRange, nullptr},
        {140, "2019-02-28T23:59:59", Outcome::Stored, nullptr},
        {165, "1", Outcome::Stored, nullptr},
        {165, "2", Outcome::OutOfRange, nullptr},
        {163, "3", Outcome::OutOfRange, nullptr},
        {166, "2", Outcome::Stored, nullptr},
        {167, "3", Outcome::Stored, nullptr},
        {133, "-1", Outcome::OutOfRange, nullptr},
        // A text is read to 32 bits, which never reach the 14 digits.
        {132, "100000000000000", Outcome::Stored, "276447232"},
    };
    for (const Case& c : cases) {
        // A fresh chain for each row, so no value or setting is carried from one case to the next.
        TEDeklaracjeChain chain;
        TXsdValue* value = chain.NewValue(c.code);
        ASSERT_TRUE(value) << c.code;
        // Read as UTF-8 because one of the e-mail rows holds a letter outside ASCII.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SetTextOf(*value, text), c.outcome) << c.code << " " << c.text;
        if (c.outcome == Outcome::Stored) {
            EXPECT_EQ(value->GetText(), c.written ? QString::fromUtf8(c.written) : text) << c.code << " " << c.text;
        }
    }
    // These are the six types built on TXsdByte. 300 lies outside a signed byte, and the refusal
    // must be the same as for a number that fits but is not permitted.
    for (int code : {142, 143, 163, 165, 166, 167}) {
        TEDeklaracjeChain chain;
        EXPECT_EQ(SetTextOf(*chain.NewValue(code), QStringLiteral("300")), Outcome::OutOfRange) << code;
    }
    TEDeklaracjeChain chain;
    TXsdValue* street = chain.NewValue(156);
    // Too long by five characters. SetText must not throw here but shorten the text to the 65 that
    // TeDUlica allows.
    street->SetText(QString(70, u'u'));
    EXPECT_EQ(street->GetText(), QString(65, u'u'));
}

TEST(EDeklaracje, CountryFeatureLists)
{
    struct List {
        int code;
        unsigned count;
        const char* first;
        const char* last;
    } lists[] = {{224, 0, nullptr, nullptr}, {225, 32, "AT", "MC"},  {226, 166, "AED", "ZWL"},
                 {227, 13, "BGN", "SEK"},    {228, 12, "BGN", "SEK"}, {229, 25, "bg", "tr"}};
    for (const List& l : lists) {
        TEDeklaracjeChain chain;
        TXsdValue* value = chain.NewValue(l.code);
        ASSERT_EQ(value->GetEnumerationCount(), l.count) << l.code;
        // Type 224 has no entries. Without this guard l.count - 1 would wrap around as an unsigned
        // number, and the expected names would be null.
        if (l.count) {
            EXPECT_EQ(value->GetEnumerationItem(0)->FValue.GetString(), QString::fromLatin1(l.first));
            EXPECT_EQ(value->GetEnumerationItem(l.count - 1)->FValue.GetString(), QString::fromLatin1(l.last));
        }
        for (unsigned i = 0; i < l.count; ++i)
            EXPECT_TRUE(value->GetEnumerationItem(i)->FCaption.isEmpty());
    }
    // The rows separate look-alike codes: EL from GR, GB from UK, and PLN in the list that has it
    // from PLN in the one that leaves it out. "PLN " shows that a trailing blank is not trimmed
    // away.
    struct Case {
        int code;
        const char* text;
        bool accepted;
    } cases[] = {
        {226, "PLN", true},  {227, "PLN", true},  {228, "PLN", false}, {226, "EUR", true}, {227, "EUR", true},
        {228, "EUR", true},  {225, "EL", true},   {225, "GB", true},   {225, "GR", false}, {225, "UK", false},
        {225, "MC", true},   {225, "IC", true},   {229, "en", true},   {229, "EN", false}, {226, "pln", false},
        {226, "PLN ", false}, {226, "EEK", true}, {226, "GWP", true},  {226, "TVD", true}, {226, "ZMW", false},
        {226, "XDR", false}, {224, "ZZ", true},   {224, "PL", true},
    };
    for (const Case& c : cases) {
        TEDeklaracjeChain chain;
        // A code missing from a list counts as out of range, not as badly formed, unlike the
        // pattern checks of the elementary types.
        EXPECT_EQ(SetTextOf(*chain.NewValue(c.code), QString::fromLatin1(c.text)),
                  c.accepted ? Outcome::Stored : Outcome::OutOfRange)
            << c.code << " " << c.text;
    }
    // Each value holds its own list: nothing is shared between two values of one type.
    TEDeklaracjeChain chain;
    TXsdValue* first = chain.NewValue(226);
    TXsdValue* second = chain.NewValue(226);
    ASSERT_EQ(second->GetEnumerationCount(), 166u);
    EXPECT_EQ(first->GetEnumerationCount(), 166u);
    // Compares the addresses of the entries, not their contents, which are equal.
    EXPECT_NE(second->GetEnumerationItem(0), first->GetEnumerationItem(0));
    EXPECT_EQ(second->GetEnumerationItem(165)->FValue.GetString(), QStringLiteral("ZWL"));
}

TEST(EDeklaracje, CountryCodeDictionary)
{
    TEDeklaracjeChain chain;
    TXsdValue* value = chain.NewValue(240);
    ASSERT_EQ(value->GetEnumerationCount(), 249u);
    // A new value holds no text; the first entry is not chosen by itself.
    EXPECT_EQ(value->GetText(), QString());
    // Positions count from 1, hence the position - 1 in the lookup below.
    const std::pair<unsigned, const char*> positions[] = {{1, "AF"},   {10, "AN"},  {37, "XC"},  {63, "GR"},
                                                          {106, "XK"}, {134, "XL"}, {147, "DE"}, {166, "PL"},
                                                          {198, "US"}, {228, "GB"}, {249, "AE"}};
    for (const auto& [position, code] : positions)
        EXPECT_EQ(value->GetEnumerationItem(position - 1)->FValue.GetString(), QString::fromLatin1(code)) << position;
    for (const char* code : {"PL", "GR", "GB", "AN", "XC", "XK", "XL"})
        EXPECT_EQ(SetTextOf(*value, QString::fromLatin1(code)), Outcome::Stored) << code;
    // The empty text is refused too: a new value is empty, but setting it to empty is an error.
    for (const char* code : {"pl", " PL", "PL ", "POL", "EL", "UK", "BQ", "CW", "SX", "SS", ""})
        EXPECT_EQ(SetTextOf(*value, QString::fromLatin1(code)), Outcome::OutOfRange) << code;
    TXsdValue* second = chain.NewValue(240);
    EXPECT_EQ(second->GetEnumerationCount(), 249u);
    EXPECT_NE(second->GetEnumerationItem(0), value->GetEnumerationItem(0));
}

TEST(EDeklaracje, TaxOffices)
{
    // Made directly on the stack, without a factory or an owner, and used below as the reference
    // for values that come from the chain.
    eDUs_v4_0E::TeDKodUS offices(nullptr); // as a picker holds it
    ASSERT_EQ(offices.GetEnumerationCount(), 400u);
    auto code = [&](unsigned i) { return offices.GetEnumerationItem(i)->FValue.GetString(); };
    auto caption = [&](unsigned i) { return offices.GetEnumerationItem(i)->FCaption; };
    EXPECT_EQ(code(0), QStringLiteral("0202"));
    EXPECT_EQ(caption(0), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    // From 0202 at index 0 to 0223 at index 21 the numbers run without a gap, since 202 + 21 =
    // 223.
    EXPECT_EQ(code(21), QStringLiteral("0223"));
    EXPECT_EQ(code(22), QStringLiteral("0224"));
    EXPECT_EQ(caption(22), QStringLiteral("URZĄD SKARBOWY WROCŁAW-FABRYCZNA"));
    EXPECT_EQ(code(399), QStringLiteral("3271"));
    EXPECT_EQ(caption(399), QStringLiteral("ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"));
    // One past the last index gives a null pointer, so a caller may probe for the end.
    EXPECT_EQ(offices.GetEnumerationItem(400), nullptr);

    // Sets drop duplicates, so they reach a size of 400 only if no code and no caption occurs
    // twice.
    QSet<QString> codes, captions;
    // The starting values lie beyond any expected caption length, so the first caption replaces
    // both.
    int shortest = 1000, longest = 0;
    for (unsigned i = 0; i < 400; ++i) {
        EXPECT_EQ(offices.GetEnumerationItem(i)->FValue.Kind(), TMultiVar::vkString);
        if (i) {
            // Comparing as strings gives the numeric order as long as the codes have the same
            // number of digits.
            EXPECT_LT(code(i - 1), code(i));
        }
        EXPECT_FALSE(caption(i).isEmpty());
        // Holds only if the caption is already in capitals, Polish letters included.
        EXPECT_EQ(caption(i), caption(i).toUpper());
        codes.insert(code(i));
        captions.insert(caption(i));
        shortest = std::min<int>(shortest, caption(i).size());
        longest = std::max<int>(longest, caption(i).size());
    }
    EXPECT_EQ(codes.size(), 400);
    EXPECT_EQ(captions.size(), 400);
    EXPECT_EQ(shortest, 21);
    EXPECT_EQ(longest, 47);

    TEDeklaracjeChain chain;
    TXsdValue* value = chain.NewValue(192);
    EXPECT_EQ(value->GetText(), QString());
    // Each value holds its own entries; the picker's value, without an owner, the same ones.
    TXsdValue* second = chain.NewValue(192);
    ASSERT_EQ(value->GetEnumerationCount(), 400u);
    ASSERT_EQ(second->GetEnumerationCount(), 400u);
    for (unsigned i = 0; i < 400; ++i) {
        EXPECT_NE(second->GetEnumerationItem(i), value->GetEnumerationItem(i)) << i;
        EXPECT_EQ(value->GetEnumerationItem(i)->FValue.GetString(), code(i)) << i;
        EXPECT_EQ(value->GetEnumerationItem(i)->FCaption, caption(i)) << i;
    }
    for (const char* accepted : {"0202", "1471", "1472", "1473", "2472", "3023", "3025", "3271"})
        EXPECT_EQ(SetTextOf(*value, QString::fromLatin1(accepted)), Outcome::Stored) << accepted;
    // The refused texts are codes missing from the list, a code without its leading zero, codes
    // with a blank before or after, and the empty text.
    for (const char* refused : {"0201", "0235", "0270", "1474", "3024", "3272", "202", " 0202", "0202 ", ""})
        EXPECT_EQ(SetTextOf(*value, QString::fromLatin1(refused)), Outcome::OutOfRange) << refused;
    try {
        // The number 202 must not pass for the string 0202: the entries are strings, and a number
        // has no leading zero. FAIL ends the test at once if nothing is thrown.
        value->SetValue(TMultiVar(202));
        FAIL();
    } catch (const EXsdValueOutOfRange&) {
    }
    EXPECT_NO_THROW(value->SetValue(TMultiVar(QStringLiteral("0202"))));
}

// The values these types write are what the official type schema accepts.
TEST(EDeklaracje, WrittenValuesPassTheOfficialTypeSchema)
{
    TEDeklaracjeChain chain;
    // The name is set before Build, which makes the document.
    chain.RootName = QStringLiteral("Test");
    TXsdDocument* document = chain.Build();
    document->FRootAttributes << QStringLiteral("xmlns=\"urn:qm:test\"");
    // Adds one element of the given type under the document, sets its text and returns it, so that
    // a caller can still add attributes.
    auto add = [&](const char* name, int code, const QString& text) {
        auto* element = new TXsdElement(document, QString::fromLatin1(name), code);
        element->FSimpleValue->SetText(text);
        return element;
    };
    // Kept, because its attribute is added further down, after the other elements.
    TXsdElement* office = add("KodUrzedu", 192, QStringLiteral("1471"));
    add("NIP", 145, QStringLiteral("5261040828"));
    add("REGON", 147, QStringLiteral("12345678901234"));
    add("Kwota", 134, QStringLiteral("-1234567890123.565"));
    add("Procent", 131, QStringLiteral("23"));
    add("Data", 139, QStringLiteral("2019-02-28"));
    add("DataCzas", 140, QStringLiteral("2019-02-28T07:08:09"));
    add("Kraj", 160, QStringLiteral("PL"));
    // Has characters that XML must escape, a letter outside ASCII, and 36 + 40 = 76 characters
    // against the limit of 65, so shortening and escaping are tried together.
    add("Ulica", 156, QStringLiteral("Aleje \"Jerozolimskie\" & <Nowy Świat>") + QString(40, u'x'));
    add("Cel", 163, QStringLiteral("1"));
    office->AddAttribute(QStringLiteral("kod"), 129)->FSimpleValue->SetText(QStringLiteral("A&B \"C\""));
    TXsdLines lines;
    document->WriteXml(lines);
    // The first element added stands at index 4, with one element per line, so Kwota, the fourth,
    // is found at index 7.
    EXPECT_EQ(lines[4], QByteArrayView("<KodUrzedu kod=\"A&amp;B &quot;C&quot;\">1471</KodUrzedu>"));
    // Sixteen digits read into a double: its value lies just below the half.
    EXPECT_EQ(lines[7], QByteArrayView("<Kwota>-1234567890123.56</Kwota>"));

    // An empty path means that the tool was not found. The checks on the written lines above have
    // run by then, so the skip gives up the schema check alone.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    // The folder and its file are removed when this object goes out of scope, so it has to outlive
    // the xmllint run.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("types.xml"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.Text());
    // Closing flushes the buffered bytes to disk before the other process reads the file.
    out.close();
    QProcess lint;
    // --nonet keeps xmllint off the network and --noout stops it from printing the document, which
    // leaves the messages and the exit code.
    lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                         QStringLiteral(QM_TEST_DATA_DIR "/edeklaracje_types.xsd"), path});
    // Waits up to 60 seconds; a tool that fails to start or does not end in time fails the test
    // here.
    ASSERT_TRUE(lint.waitForFinished(60000));
    // xmllint exits with 0 when the document is valid; otherwise its error output becomes the
    // failure message.
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

} // namespace
