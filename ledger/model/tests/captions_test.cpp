/*
 * Pins the Polish captions that the store and the caption functions return for column numbers,
 * query numbers, book accounts and VAT qualification bits. The fixture loads the Polish texts
 * before a test and releases them after it, so the lookups in between answer in Polish. Expected
 * texts stand in the source as UTF-8, beside numbers that have to give an empty text. The last
 * test does not use the fixture: it reads the language files from the source tree and checks their
 * encoding.
 */
#include "ledger/model/dbstorage.h"
#include "ledger/model/enumcaptions.h"

#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"

#include "polishtexts.h"

#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace Dbstorage;

namespace {

class Captions : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so texts that fail to load show up once
    // and not as a failure per caption. TearDown still runs, so Release is also called after a
    // failed Use.
    void SetUp() override { ASSERT_TRUE(Polishtexts::Use()); }
    void TearDown() override { Polishtexts::Release(); }
    // Built with the fixture object, before SetUp loads the texts; the captions are asked for only
    // later, in the test bodies.
    TDBStorage store;
};

struct TColumnCaption {
    uint32_t Column;
    const char* Text;
};

// The numbers rise but leave gaps, and a text may serve several columns: "VAT" belongs to both 304
// and 490. A number left out, such as 239 or 484, is expected to have no caption.
const TColumnCaption ColumnCaptions[] = {
    {202, "Imię/nazwisko/nazwa"}, {203, "Adres"}, {204, "NIP"},
    {233, "L.p."}, {234, "Data zdarzenia"}, {235, "Opis zdarzenia"}, {236, "Nr dowodu"}, {237, "Kwota"},
    {238, "Kolumna"}, {240, "Uwagi"}, {241, "Dowolna kolumna"}, {242, "Kontrahent"},
    {243, "Nieokreślony kontrahent"}, {245, "Dotyczy wybranego wspólnika"}, {246, "Wspólnik"},
    {247, "Zakup inwestycyjny"}, {248, "Spis z natury"}, {249, "Rodzaj spisu z natury"},
    {286, "Sprzedaż"}, {287, "Pozostałe przychody"}, {288, "Razem przychód"}, {289, "Razem koszty"},
    {290, "Dochód"}, {291, "Ubezp. społeczne"}, {292, "Podstawa opodatkowania"}, {293, "Podatek dochodowy"},
    {294, "Ubezp. zdrowotne"}, {295, "Podatek należny"}, {296, "Zaliczka"},
    {302, "Rok"}, {303, "Miesiąc początkowy"}, {304, "VAT"}, {305, "Firma"}, {317, "Sprzedaż"},
    {318, "Pozostałe przychody"}, {319, "Razem przychód"}, {320, "Razem koszty"}, {321, "Dochód"}, {322, "M-c"},
    {482, "Nr kolejny"}, {483, "Data wystawienia"}, {485, "Kontrahent"}, {486, "Adres"}, {487, "NIP"},
    {488, "Stawka"}, {489, "Netto"}, {490, "VAT"}, {491, "Brutto"}, {492, "Suma netto"}, {493, "Suma VAT"},
    {494, "Suma brutto"}, {495, "Sprzedaż"}, {496, "KPiR"}, {498, "Data sprzedaży"}, {499, "Data rozliczenia"},
    {500, "Data otrzymania"}, {501, "Sprzedaż"},
    {662, "Rodzaj dokumentu"}, {663, "Nr kolejny"}, {664, "Data wystawienia"}, {665, "Zaksięgowany"},
    {666, "Uwagi"},
    {702, "Kwota"}, {703, "Tytułem"}, {704, "Data operacji"},
    {742, "Nazwa"}, {743, "Szablon"},
    {893, "Data rozliczenia VAT"}, {895, "Sposób rozliczenia VAT"}, {897, "Sprzedaż powiązana"},
    {1072, "Miesiąc aktualizacji"}, {1074, "Kwota"}, {1075, "Faktura / rachunek / umowa"},
    {1076, "Potwierdzenie zapłaty"},
};

TEST_F(Captions, EveryListedColumnHasItsPolishCaption)
{
    // The loop below sees only what is listed, so an entry lost from the table would go unnoticed
    // without this count. Whoever adds a column has to raise it too.
    ASSERT_EQ(std::size(ColumnCaptions), 74u);
    for (const TColumnCaption& c : ColumnCaptions)
        EXPECT_EQ(store.GetColumnAlias(c.Column), QString::fromUtf8(c.Text)) << c.Column;
}

TEST_F(Captions, ColumnsBetweenTheListedOnesHaveNone)
{
    // Zero, numbers next to a listed run such as 201 and 1077, holes inside one such as 239 and
    // 1073, and 5000, far beyond the last entry.
    for (uint32_t column : {0u, 201u, 231u, 239u, 244u, 484u, 497u, 741u, 894u, 896u, 1073u, 1077u, 5000u})
        EXPECT_TRUE(store.GetColumnAlias(column).isEmpty()) << column;
}

TEST_F(Captions, OnlyTheCustomersExchangeQueryAndNoObjectTypeHaveCaptions)
{
    // Query 24 is the one the customers' CSV exchange runs on; its neighbours 25 and 26 must stay
    // without a caption.
    EXPECT_EQ(store.GetQueryAlias(24), QStringLiteral("Kontrahenci"));
    for (int query : {0, 1, 20, 25, 26, 47})
        EXPECT_TRUE(store.GetQueryAlias(query).isEmpty()) << query;
    for (int type : {11, 16, 18, 43, 51})
        EXPECT_TRUE(store.GetTableAlias(type).isEmpty()) << type;
}

TEST_F(Captions, TheSectionAlsoHoldsKeysThatNoColumnIsBoundTo)
{
    // Neither has a column caption: column 232 (an entry's month) and 898 have none.
    EXPECT_EQ(Platform::AnsiToString(QDX_LngStr("DBALIASES", "BOOKITEM_BOOK_MONTH")), QStringLiteral("Miesiąc"));
    // Read by section and key, not by a column number, since asking for column 898 gives an empty
    // text.
    EXPECT_EQ(Platform::AnsiToString(QDX_LngStr("DBALIASES", "VATRECORD_VAT_BALANCE")), QStringLiteral("Kategoria VAT"));
    for (uint32_t column : {232u, 898u})
        EXPECT_TRUE(store.GetColumnAlias(column).isEmpty()) << column;
}

TEST_F(Captions, BookAccountsAndVatQualifications)
{
    // The account number is not the number in brackets: account 1 ends in (7), account 5 in (12)
    // and account 9 in (16). Accounts 7 and 8 are holes inside the range and give an empty text,
    // just like 0, 10 and a negative number.
    const std::pair<int, const char*> accounts[] = {
        {1, "sprzedane towary i usługi (7)"}, {2, "pozostałe przychody (8)"}, {3, "zakup tow. hadl. i mat. (10)"},
        {4, "koszty uboczne zakupu (11)"},    {5, "wynagrodzenia (12)"},      {6, "pozostałe wydatki (13)"},
        {9, "działalność bad.-rozw. (16)"},   {0, ""},                        {7, ""},
        {8, ""},                              {10, ""},                       {-1, ""},
    };
    for (const auto& [account, text] : accounts)
        EXPECT_EQ(GetBookAccountCaption(account), QString::fromUtf8(text)) << account;
    // Each caption belongs to one single bit, from 1 to 2048. A combination has none: 3 is 1 + 2
    // and 48 is 16 + 32, and both give an empty text, so a mask has to be captioned bit by bit.
    const std::pair<int, const char*> qualifications[] = {
        {1, "sprzedaż krajowa"}, {2, "sprzedaż poza krajem"}, {4, "WDT"}, {8, "eksport towarów"}, {16, "WNT"},
        {32, "import towarów"}, {64, "import usług"}, {128, "sprzedaż opodatkowana u nabywcy"},
        {256, "nabycie środków trwałych"}, {512, "nabycie opodatkowane u nabywcy"}, {1024, "nabycie pozostałe"},
        {2048, "inne"}, {0, ""}, {3, ""}, {4096, ""}, {48, ""},
    };
    for (const auto& [bit, text] : qualifications)
        EXPECT_EQ(GetVatQualificationCaption(bit), QString::fromUtf8(text)) << bit;
}

TEST(LanguageFiles, AreWholeUtf8)
{
    for (const char* name : {"10302.lng", "10002.lng", "10202.lng"}) {
        QFile file(QStringLiteral(QM_SOURCE_DIR "/resources/lang/pl/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The decoder's call only prepares the conversion; it runs when the result becomes a
        // QString. With auto in place of QString, hasError would be asked before anything was
        // decoded.
        const QString text = decoder(file.readAll());
        EXPECT_FALSE(decoder.hasError()) << name;
        // Catches what hasError cannot: a replacement character saved into the file by an earlier
        // bad conversion is itself valid UTF-8.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << name;
    }
}

} // namespace
